// Start-up with files too large for their kind: the user is told which file
// and how large, the program opens without it, and the file is never written
// over. Long texts from the settings file survive the settings dialog.

#include "ui/dialogs/holidaydialog.h"
#include "dialogdriver.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

using namespace almarin;
using namespace almarin::test;

namespace {

enum class Folder { Data, Program };

// A sparse file above its limit: zero bytes after `start`.
void MakeSparse(const QString& path, qint64 size, const QByteArray& start)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(start);
    QVERIFY(f.resize(size));
}

QByteArray Head(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(64) : QByteArray();
}

} // namespace

class TestStartFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tooLargeFilesAreReportedAndKept_data()
    {
        QTest::addColumn<int>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("persons") << int(Folder::Data) << QString("almarin.csv") << FileLimit::Persons
                                 << QByteArray("01011990Ann\n");
        QTest::newRow("settings") << int(Folder::Data) << QString("almarin.ini") << FileLimit::Settings
                                  << QByteArray("[COMMON]\nTYPELIST=1\n");
        QTest::newRow("holidays") << int(Folder::Data) << QString("holiday.ini") << FileLimit::Holidays
                                  << QByteArray("LVF\x00\x00", 5);
        QTest::newRow("language file") << int(Folder::Program) << QString("Russian.ini") << FileLimit::Language
                                       << QByteArray("[MAIN]\nCaption=Huge\n\n");
        QTest::newRow("language list") << int(Folder::Program) << QString("almarin.lng") << (qint64(2) << 30)
                                       << QByteArray("English;English;ANSI\n");
    }
    void tooLargeFilesAreReportedAndKept()
    {
        QFETCH(int, folder);
        QFETCH(QString, name);
        QFETCH(qint64, limit);
        QFETCH(QByteArray, start);
        QTemporaryDir home;
        QTemporaryDir program;
        const QString path = (folder == int(Folder::Data) ? home.path() + "/Almarin/" : program.path() + "/") + name;
        const qint64 size = limit + 1;
        MakeSparse(path, size, start);
        const QDateTime written = QFileInfo(path).lastModified();
        {
            Program p;
            p.start(home.path(), program.path() + "/");
            p.show();
            // One message names the file and its size.
            QCOMPARE(p.platform.errors.size(), 1);
            const QString message = QDir::cleanPath(p.platform.errors[0]);
            QVERIFY2(message.contains(QDir::cleanPath(path)), qPrintable(message));
            QVERIFY2(message.contains(QLocale::c().toString(size) + " bytes"), qPrintable(message));
            // The program runs without it: built-in texts, no persons.
            QCOMPARE(p.mainWindow->windowTitle(), QString("Almarin"));
            QCOMPARE(p.state.persons.count(), 0);
            QCOMPARE(p.state.settings, Settings{});

            // Saving what it would overwrite is refused.
            p.platform.errors.clear();
            p.settingsDialog->show();
            WhenShown(p.holidayDialog, [](QDialog* d) { d->accept(); });
            p.settingsDialog->addHoliday();
            p.settingsDialog->save();
            const bool refused = name == "almarin.ini" || name == "holiday.ini";
            QCOMPARE(p.platform.errors.size(), refused ? 1 : 0);
            if (refused)
                QVERIFY2(QDir::cleanPath(p.platform.errors[0]).contains(QDir::cleanPath(path)),
                         qPrintable(p.platform.errors[0]));
            p.settingsDialog->hide();
        }
        // Closed: the file is as it was.
        QCOMPARE(QFileInfo(path).size(), size);
        QCOMPARE(QFileInfo(path).lastModified(), written);
        QCOMPARE(Head(path), start + QByteArray(64 - start.size(), '\0'));
    }

    // The reason a file is refused is worded in the window's language, with
    // its size and the limit, for too many bytes and for too many lines.
    void refusedFileIsNamedInTheWindowLanguage_data()
    {
        QTest::addColumn<bool>("lines");
        QTest::addColumn<QString>("reason");
        QTest::newRow("bytes") << false << QString::fromUtf8("которые программа читает для файла такого рода");
        QTest::newRow("lines") << true << QString::fromUtf8("строк, больше, чем программа читает");
    }
    void refusedFileIsNamedInTheWindowLanguage()
    {
        QFETCH(bool, lines);
        QFETCH(QString, reason);
        QTemporaryDir home;
        const QString path = home.path() + "/Almarin/almarin.csv";
        if (lines) {
            QByteArray file;
            for (qint64 i = 0; i <= FileLimit::PersonLines; ++i)
                file += "01011990A" + QByteArray::number(i) + '\n';
            QVERIFY(QDir().mkpath(home.path() + "/Almarin"));
            WriteFile(path, file);
        } else
            MakeSparse(path, FileLimit::Persons + 1, "01011990Ann\n");
        Program p;
        p.start(home.path(), QStringLiteral(ALMARIN_SOURCE_DIR "/data/program/"));
        p.show();
        QCOMPARE(p.platform.errors.size(), 1);
        const QString& message = p.platform.errors[0];
        QVERIFY2(message.contains(reason), qPrintable(message));
        const qint64 most = lines ? FileLimit::PersonLines : FileLimit::Persons;
        QVERIFY2(message.contains(QLocale::c().toString(most)), qPrintable(message));
        QVERIFY2(!message.contains("bytes"), qPrintable(message));
    }

    // Texts longer than a line edit's usual 32767 characters stay whole in
    // the settings dialog, and a Save that changes nothing keeps them.
    void longTextsSurviveTheDialog()
    {
        QTemporaryDir home;
        QTemporaryDir program;
        const QString title = QString(40000, 't') + "end";
        const QString font = QString(33000, 'f');
        const QString background = "/pictures/" + QString(50000, 'b') + ".jpg";
        const QString path = home.path() + "/Almarin/almarin.ini";
        WriteFile(path, QString("[BACKGROUND]\nYEAR=%1\n[FONT]\nFONT1=%2\n[TITLE]\nINPUT=1\nEDIT=%3\n")
                            .arg(background, font, title)
                            .toUtf8());
        Program p;
        p.start(home.path(), program.path() + "/");
        QCOMPARE(p.state.settings.titleText, title);
        QCOMPARE(p.state.settings.fontName[1], font);
        QCOMPARE(p.state.settings.backgroundFile[0], background);
        p.settingsDialog->show();
        QVERIFY(p.settingsDialog->findChild<QLineEdit*>("TitleEdit1")->text() == title);
        p.settingsDialog->save();
        IniDocument ini;
        QVERIFY(ini.load(path).ok);
        QCOMPARE(ini.value("TITLE", "EDIT").value_or(QString()), title);
        QCOMPARE(ini.value("FONT", "FONT1").value_or(QString()), font);
        QCOMPARE(ini.value("BACKGROUND", "YEAR").value_or(QString()), background);
        QCOMPARE(p.state.settings.titleText, title);
    }

    // The settings file is read once at start: the language chooser takes the
    // remembered language from that reading, and the copy is let go.
    void settingsFileIsReadOnceAtStart()
    {
        QTemporaryDir home;
        QTemporaryDir program;
        WriteFile(home.path() + "/Almarin/almarin.ini", "[LANGUAGES]\nLANGUAGE=english\n");
        WriteFile(program.path() + "/almarin.lng", "Русский;Russian;RUSSIAN_CHARSET\nEnglish;English;ANSI_CHARSET\n");
        WriteFile(program.path() + "/English.ini", "[MAIN]\nCaption=English title\n");
        Program p;
        p.start(home.path(), program.path() + "/");
        QCOMPARE(p.state.language.current, QString("English"));
        QCOMPARE(p.mainWindow->windowTitle(), QString("English title"));
        QVERIFY(!p.state.startSettingsRead);
        QVERIFY(p.state.startSettings.bytes().isEmpty());
    }
};

ALMARIN_TEST_MAIN(TestStartFiles, QApplication)
#include "test_startfiles.moc"
