// GEDCOM and vCard files through Import Data, and Data > Export birthdays:
// the question that names the kind of file, the persons and photographs, the
// summary's figures of the records left out, the export's options and the
// calendar file written.

#include "ui/mainwindow/importsummary.h"
#include "ui/platform/exchangedialogs.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>

using namespace almarin;
using namespace almarin::test;

namespace {

struct Setup {
    QTemporaryDir home;
    QTemporaryDir files;
    Program p;

    Setup(const QString& programFolder, const QByteArray& persons)
    {
        WriteFile(home.path() + "/Almarin/almarin.csv", persons);
        p.start(home.path(), programFolder, QDate(2026, 12, 15));
        p.show();
    }
    QString photoFolder() const { return home.path() + "/Almarin/foto"; }
    QString personFile() const { return home.path() + "/Almarin/almarin.csv"; }

    // Chooses the file in the dialog and answers the question with OK.
    void import(const QString& path)
    {
        p.platform.openFileAnswers.push_back(path);
        p.platform.confirmAnswers.push_back(true);
        p.mainWindow->action("ActionImport1")->trigger();
    }
};

} // namespace

class TestExchangeWindow : public QObject {
    Q_OBJECT
    QTemporaryDir m_programFolder;
    QString programFolder() const { return m_programFolder.path() + "/"; }

private Q_SLOTS:
    void importGedcom()
    {
        Setup s(programFolder(), "06021991Bob\n");
        QDir().mkpath(s.files.filePath("tree/media"));
        QImage photo(30, 40, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        QVERIFY(photo.save(s.files.filePath("tree/media/ann.png")));
        const QString path = s.files.filePath("tree/family.ged");
        WriteFile(path, "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n"
                        "0 @I1@ INDI\n1 NAME Ann /Smith/\n1 BIRT\n2 DATE 1 MAY 1990\n1 OBJE\n2 FILE media/ann.png\n"
                        "0 @I2@ INDI\n1 NAME Bob\n1 BIRT\n2 DATE 2 JUN 1991\n"
                        "0 @I3@ INDI\n1 NAME Cid /Old/\n1 BIRT\n2 DATE ABT 1850\n"
                        "0 @I4@ INDI\n1 NAME Dee /Gone/\n1 DEAT\n2 DATE 1 JAN 1900\n"
                        "0 TRLR\n");
        s.import(path);

        QCOMPARE(s.p.platform.questions, (QStringList{"Import?", "Import?|Read the persons of this GEDCOM file?"}));
        QVERIFY(s.p.platform.errors.isEmpty());
        QCOMPARE(s.p.state.persons.lines(), (QStringList{"05011990Ann Smith", "06021991Bob"}));
        QCOMPARE(QImageReader(s.photoFolder() + "/Ann Smith.jpg").format(), QByteArray("jpeg"));
        ImportSummaryBar* summary = s.p.mainWindow->importSummary();
        QVERIFY(summary && summary->isVisible());
        QCOMPARE(summary->text(),
                 QString("family.ged: Added: 1 · already present: 1 · without a birth date: 1 · "
                         "dates not exact (a year, a month, about, before, after, a range), skipped: 1 · "
                         "photographs copied: 1"));
        QVERIFY(summary->details().startsWith("family.ged (GEDCOM 5.5.1, UTF-8)\n"));
        QVERIFY(summary->details().contains("without a birth date: 1\n    Dee Gone (#19)"));
        QVERIFY(summary->details().contains("skipped: 1\n    Cid Old (#15)"));
        QVERIFY(!summary->showButton()->isVisible());
        QVERIFY(!s.p.mainWindow->windowState().importRunning);
    }

    void importVCard()
    {
        Setup s(programFolder(), "");
        const QString path = s.files.filePath("contacts.vcf");
        WriteFile(path, "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann Smith\r\nBDAY:19900501\r\nEND:VCARD\r\n"
                        "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Bob\r\nBDAY:--0602\r\nEND:VCARD\r\n");
        s.import(path);
        QCOMPARE(s.p.platform.questions.value(1), QString("Import?|Read the persons of this vCard file?"));
        // A birthday without a year is imported with the year "0000".
        QCOMPARE(s.p.state.persons.lines(), (QStringList{"05011990Ann Smith", "06020000Bob"}));
        QCOMPARE(s.p.mainWindow->importSummary()->text(), QString("contacts.vcf: Added: 2 · already present: 0"));
    }

    // A file that cannot be read is named with the reason; the list stays.
    void unreadableFile()
    {
        Setup s(programFolder(), "06021991Bob\n");
        const QString path = s.files.filePath("odd.ged");
        WriteFile(path, "0 HEAD\n1 CHAR KLINGON\n0 @I1@ INDI\n1 NAME \xE9\xE9\n1 BIRT\n2 DATE 1 MAY 1990\n0 TRLR\n");
        s.import(path);
        QCOMPARE(s.p.platform.errors.size(), 1);
        QVERIFY(s.p.platform.errors[0].contains("KLINGON"));
        QCOMPARE(s.p.state.persons.lines(), QStringList{"06021991Bob"});
        QVERIFY(!s.p.mainWindow->windowState().importRunning);
    }

    // Data > Export birthdays writes the calendar the user names, and says
    // how many birthdays it holds; a cancelled dialog writes nothing, a
    // failure is named.
    void exportBirthdays()
    {
        Setup s(programFolder(), "05011990Ann Smith\n06021991Bob\n12301899Never Read\n");
        QAction* exportIcs = s.p.mainWindow->action("ActionExportIcs1");
        QVERIFY(exportIcs);
        QCOMPARE(exportIcs->text(), QString("Export birthdays (.ics)…"));
        QMenu* data = nullptr;
        for (QAction* a : s.p.mainWindow->menuBar()->actions())
            if (a->menu() && a->menu()->objectName() == "MenuItem2")
                data = a->menu();
        QVERIFY(data && data->actions().contains(exportIcs));

        exportIcs->trigger();  // the options as proposed, the file dialog cancelled
        QCOMPARE(s.p.platform.questions, (QStringList{"birthday export", "Export birthdays"}));
        QCOMPARE(s.p.platform.proposedSaveNames, QStringList{"birthdays.ics"});
        QCOMPARE(s.p.platform.exportQuestions.size(), 1);
        QCOMPARE(s.p.platform.exportQuestions[0].proposed.reminderDays, 0);  // the reminder starts off
        QVERIFY(!s.p.platform.exportQuestions[0].askHolidays);  // no holidays that move
        QVERIFY(QDir(s.files.path()).isEmpty());

        // The events' titles in the window's language, and the reminder asked for.
        const QString path = s.files.filePath("birthdays.ics");
        s.p.platform.saveFileAnswers.push_back(path);
        s.p.platform.exportAnswers.push_back(BirthdayExportChoice{2});
        s.p.state.texts.exchange.eventTitle = QString::fromUtf8("День рождения: %1");
        exportIcs->trigger();
        const QByteArray ics = ReadAll(path);
        QCOMPARE(ics.count("BEGIN:VEVENT"), 2);
        QVERIFY(ics.contains(QString::fromUtf8("SUMMARY:День рождения: Ann Smith\r\n").toUtf8()));
        QCOMPARE(ics.count("BEGIN:VALARM"), 2);
        QCOMPARE(ics.count("TRIGGER:-P1DT15H"), 2);
        // No reminder: no alarms; the reminder is not offered as last chosen.
        QVERIFY(QFile::remove(path));
        s.p.platform.saveFileAnswers.push_back(path);
        exportIcs->trigger();
        QCOMPARE(s.p.platform.exportQuestions.last().proposed.reminderDays, 0);
        QCOMPARE(ReadAll(path).count("BEGIN:VEVENT"), 2);
        QVERIFY(!ReadAll(path).contains("VALARM"));
        // The proposed name in the window's language, kept a plain file name.
        const std::pair<const char*, const char*> names[] = {
            {"geburtstage", "geburtstage.ics"}, {"../../x", "x.ics"}, {"", "birthdays.ics"}};
        for (const auto& [text, proposed] : names) {
            s.p.state.texts.exchange.exportFile = text;
            s.p.platform.exportAnswers.push_back(BirthdayExportChoice{0});
            exportIcs->trigger();
            QCOMPARE(s.p.platform.proposedSaveNames.last(), QString(proposed));
        }
        // Cancelled at the options: no file is asked for, nothing is written.
        QVERIFY(QFile::remove(path));
        s.p.platform.exportAnswers.push_back(std::nullopt);
        const int asks = s.p.platform.questions.size();
        exportIcs->trigger();
        QCOMPARE(s.p.platform.questions.size(), asks + 1);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(s.p.mainWindow->statusBar()->currentMessage(), QString("Birthdays written to the calendar file: 2"));

        s.p.platform.saveFileAnswers.push_back(s.files.filePath("missing/folder/b.ics"));
        exportIcs->trigger();
        QCOMPARE(s.p.platform.errors.size(), 1);
        QVERIFY(s.p.platform.errors[0].startsWith("The birthdays could not be written to " +
                                                  s.files.filePath("missing/folder/b.ics")));
    }

    // The options window itself: the reminder's days only when it is on, the
    // holidays' part only when asked, shown as proposed and read back.
    void exportOptionsWindow()
    {
        Texts texts;
        ExportQuestion question;
        question.proposed = {0, true, 2026, 2030};
        {
            BirthdayExportDialog dialog(nullptr, question, texts);
            QVERIFY(!dialog.findChild<QCheckBox*>("ExportHolidays1"));
            auto* days = dialog.findChild<QSpinBox*>("ReminderDays");
            QVERIFY(!days->isEnabled());
            dialog.findChild<QCheckBox*>("Remind")->setChecked(true);
            QVERIFY(days->isEnabled());
            days->setValue(3);
            const BirthdayExportChoice choice = dialog.choice();
            QCOMPARE(choice.reminderDays, 3);
            QCOMPARE(choice.holidays, false);  // not asked: left out
        }
        question.askHolidays = true;
        BirthdayExportDialog dialog(nullptr, question, texts);
        auto* holidays = dialog.findChild<QCheckBox*>("ExportHolidays1");
        auto* from = dialog.findChild<QSpinBox*>("ExportFrom1");
        auto* to = dialog.findChild<QSpinBox*>("ExportTo1");
        QVERIFY(holidays && from && to);
        QCOMPARE(holidays->text(), texts.moving.exportHolidays);
        QVERIFY(holidays->isChecked() && from->isEnabled());
        QCOMPARE(from->value(), 2026);
        QCOMPARE(to->value(), 2030);
        from->setValue(2032);  // the range never turns round
        QCOMPARE(to->value(), 2032);
        const BirthdayExportChoice chosen = dialog.choice();
        QCOMPARE(chosen.reminderDays, 0);
        QVERIFY(chosen.holidays);
        QCOMPARE(chosen.fromYear, 2032);
        QCOMPARE(chosen.toYear, 2032);
        holidays->setChecked(false);
        QVERIFY(!from->isEnabled());
        QVERIFY(!dialog.choice().holidays);
    }
};

ALMARIN_TEST_MAIN(TestExchangeWindow, QApplication)
#include "test_exchangewindow.moc"
