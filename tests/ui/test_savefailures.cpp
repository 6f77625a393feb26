// Saves whose last step fails, the new file going to disk or being swapped
// in: the user is told, nothing is taken as saved, and the old file is whole.

#include "filesizelimit.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"
#include "ui/widgets/radiogroup.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

using namespace almarin;
using namespace almarin::test;

namespace {

const QString Shipped = QStringLiteral(ALMARIN_SOURCE_DIR "/data/program/");

enum class Fault { DiskFullAtTheEnd, FolderGoneBeforeTheSwap };

// The data folder moved away just before a file named g_target is swapped in.
QString g_target;
void MoveTheDataFolderAway(const QString& path)
{
    const QFileInfo file(QDir::cleanPath(path));
    if (file.fileName() != g_target)
        return;
    const QString folder = file.path();
    QVERIFY(QDir().rename(folder, folder + ".away"));
    WriteFile(folder, "a file where the folder was");
}

// Makes the write of the file named `target` fail at its last step while it lives.
class InjectedFault {
public:
    InjectedFault(Fault fault, const QString& dataFolder, const QString& target, rlim_t limit)
        : m_fault(fault), m_folder(QDir::cleanPath(dataFolder))
    {
        if (fault == Fault::DiskFullAtTheEnd) {
            m_limit.emplace(limit);
        } else {
            g_target = target;
            SetBeforeCommitHook(MoveTheDataFolderAway);
        }
    }
    ~InjectedFault()
    {
        m_limit.reset();
        SetBeforeCommitHook(nullptr);
        if (m_fault == Fault::FolderGoneBeforeTheSwap && QFileInfo(m_folder + ".away").isDir()) {
            QFile::remove(m_folder);
            QDir().rename(m_folder + ".away", m_folder);
        }
    }

private:
    Fault m_fault;
    QString m_folder;
    std::optional<FileSizeLimit> m_limit;
};

// A settings file the user already has, and a name for a file of the data folder.
const QByteArray OldSettings("[COMMON]\nHORZLINES=3\n\n[LANGUAGES]\nLANGUAGE=Russian\n");

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestSaveFailures : public QObject {
    Q_OBJECT

    void faults()
    {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("disk full at the end") << Fault::DiskFullAtTheEnd;
        QTest::newRow("folder gone before the swap") << Fault::FolderGoneBeforeTheSwap;
    }

private Q_SLOTS:
    void settingsSave_data() { faults(); }
    void settingsSave()
    {
        QFETCH(Fault, fault);
        QTemporaryDir home;
        WriteFile(home.path() + "/Almarin/almarin.ini", OldSettings);
        Program p;
        p.start(home.path(), Shipped);
        const QString file = p.state.locations.settingsFilePath();
        const Settings before = p.state.settings;
        p.settingsDialog->show();
        p.settingsDialog->findChild<QComboBox*>("HorzLines1")->setCurrentIndex(7);
        {
            InjectedFault injected(fault, p.state.locations.dataFolder, "almarin.ini", 200);
            p.settingsDialog->save();
        }
        QCOMPARE(p.platform.errors.size(), 1);
        QVERIFY(p.platform.errors[0].contains(file));
        QVERIFY(p.settingsDialog->isVisible());
        QVERIFY(p.state.settings == before);
        QCOMPARE(ReadAll(file), OldSettings);
        p.settingsDialog->hide();
    }

    // The settings are written, the holidays are not: the user is told and
    // nothing is applied; the old holiday file is whole.
    void holidaySave_data() { faults(); }
    void holidaySave()
    {
        QFETCH(Fault, fault);
        QTemporaryDir home;
        const QString file = home.path() + "/Almarin/holiday.ini";
        HolidayList old;
        old.rows = {HolidayList::Make("Old day", 4, 4)};
        QDir().mkpath(home.path() + "/Almarin");
        QVERIFY(WriteHolidayFile(file, old).ok);
        const QByteArray oldBytes = ReadAll(file);
        Program p;
        p.start(home.path(), Shipped);
        for (int i = 0; i < 200; ++i)
            p.state.holidays.rows << HolidayList::Make(QStringLiteral("Holiday %1").arg(i), i % 12 + 1, i % 28 + 1);
        p.state.holidays.changed = true;
        p.settingsDialog->show();
        p.settingsDialog->findChild<QComboBox*>("HorzLines1")->setCurrentIndex(7);
        {
            InjectedFault injected(fault, p.state.locations.dataFolder, "holiday.ini", 4000);
            p.settingsDialog->save();
        }
        QCOMPARE(p.platform.errors.size(), 1);
        QVERIFY(p.platform.errors[0].contains(file));
        QVERIFY(p.settingsDialog->isVisible());
        QCOMPARE(p.state.settings.landscapeStyle, 0);
        QCOMPARE(ReadAll(file), oldBytes);
        p.settingsDialog->hide();
    }

    void languageSave_data() { faults(); }
    void languageSave()
    {
        QFETCH(Fault, fault);
        QTemporaryDir home;
        WriteFile(home.path() + "/Almarin/almarin.ini", OldSettings);
        Program p;
        p.start(home.path(), Shipped);
        const QString file = p.state.locations.settingsFilePath();
        p.languageDialog->show();
        p.languageDialog->radio()->setItemIndex(1);
        {
            InjectedFault injected(fault, p.state.locations.dataFolder, "almarin.ini", 30);
            p.languageDialog->save();
        }
        QCOMPARE(p.platform.errors.size(), 1);
        QVERIFY(p.platform.errors[0].contains(file));
        QVERIFY(p.languageDialog->isVisible());
        QCOMPARE(ReadAll(file), OldSettings);
        p.languageDialog->hide();
    }

    // Closing the main window writes the persons; when that fails the user is
    // asked (and here quits), and the old file is whole.
    void personFileAtClose_data() { faults(); }
    void personFileAtClose()
    {
        QFETCH(Fault, fault);
        QTemporaryDir home;
        const QString file = home.path() + "/Almarin/almarin.csv";
        const QByteArray old("01011990Ann\n");
        WriteFile(file, old);
        Program p;
        p.start(home.path(), Shipped);
        for (int i = 0; i < 200; ++i)
            p.state.persons.insertSorted(QString::asprintf("%02d%02d1990Person %d", i % 12 + 1, i % 28 + 1, i));
        {
            InjectedFault injected(fault, p.state.locations.dataFolder, "almarin.csv", 1000);
            p.mainWindow->close();
        }
        QCOMPARE(p.platform.retryQuestions.size(), 1);
        QVERIFY(p.platform.retryQuestions[0].contains(file));
        QCOMPARE(ReadAll(file), old);
    }
};

ALMARIN_TEST_MAIN(TestSaveFailures, QApplication)
#include "test_savefailures.moc"
