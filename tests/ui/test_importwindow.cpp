// Import Data through the scripted platform: the file dialog and the
// question, the progress bar, the summary at the foot of the window, the
// commands held off while the import runs, and closing the window during it.

#include "ui/mainwindow/finddialog.h"
#include "ui/mainwindow/importsummary.h"
#include "ui/mainwindow/pageview.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

using namespace almarin;
using namespace almarin::test;

namespace {

// The commands held off while an import runs: every one that opens a window
// or could change the person list.
const char* const HeldOff[] = {"ActionImport1",  "ActionAdd1",     "ActionEdit1",      "ActionDel1",
                               "ActionTune1",    "ActionLang1",    "ActionSave1",      "ActionPrint1",
                               "ActionYearCal1", "ActionYearPdf1", "ActionExportIcs1", "ActionPrintS1",
                               "ActionFind1",    "ActionAbout1",   "ActionHelp1",      "ActionHome1",
                               "ActionLetter1",  "ActionUpcoming1"};
// Those that stay as they were: they change only what the page shows, or end
// the program (asking first). The text field's own edit actions follow the
// focus.
const char* const StayAvailable[] = {"ActionView1",    "ActionView2",   "ActionView3",    "ActionPreview1",
                                     "ActionZoomFit1", "ActionZoomIn1", "ActionZoomOut1", "ActionZoom100",
                                     "ActionExit1"};
const char* const TextActions[] = {"EditUndo1", "EditRedo1", "EditCut1", "EditCopy1", "EditPaste1", "EditSelectAll1"};

bool Listed(const QString& name, const auto& list)
{
    return std::any_of(std::begin(list), std::end(list), [&](const char* n) { return name == QLatin1String(n); });
}

// A program started on a person file, and an export beside it.
struct Setup {
    QTemporaryDir home;
    QTemporaryDir exportDir;
    Program p;

    Setup(const QString& programFolder, const QByteArray& persons)
    {
        WriteFile(home.path() + "/Almarin/almarin.csv", persons);
        p.start(home.path(), programFolder, QDate(2026, 12, 15));
        p.show();
    }

    QString exportFile() const { return exportDir.filePath("Genolith.csv"); }
    QString photoFolder() const { return home.path() + "/Almarin/foto"; }
    QString personFile() const { return home.path() + "/Almarin/almarin.csv"; }
    QProgressBar* progressBar() const { return p.mainWindow->findChild<QProgressBar*>("ProgressBar1"); }

    void writeExport(const QByteArray& bytes, const QStringList& photos = {}) const
    {
        WriteFile(exportFile(), bytes);
        QDir().mkpath(exportDir.filePath("foto"));
        for (const QString& name : photos) {
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(Qt::magenta);
            QVERIFY(image.save(exportDir.filePath("foto/" + name), "JPEG"));
        }
    }

    // An export of `count` persons born on 15 December.
    void writeLongExport(int count) const
    {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += QString("12/15/19%1;x;Person %2;y\n").arg(50 + i % 50).arg(i).toUtf8();
        writeExport(bytes);
    }

    // Runs `during` once from inside the import's event processing; whether
    // it ran is `ranDuring`.
    bool ranDuring = false;
    bool importWhile(const std::function<void()>& during)
    {
        ranDuring = false;
        QTimer::singleShot(0, p.mainWindow, [this, during] {
            ranDuring = true;
            during();
        });
        return p.mainWindow->importFile(exportFile());
    }
};

} // namespace

class TestImportWindow : public QObject {
    Q_OBJECT
    QTemporaryDir m_programFolder;
    QString programFolder() const { return m_programFolder.path() + "/"; }

private Q_SLOTS:
    // A whole import is one step: undo takes its persons out and gives the
    // photographs it wrote over back byte for byte (and removes those it
    // added); redo brings all of it back.
    void undoAndRedoOfAnImport()
    {
        Setup s(programFolder(), "06021991Bob\n");
        QDir().mkpath(s.photoFolder());
        QImage green(64, 48, QImage::Format_RGB32);
        green.fill(Qt::green);
        QVERIFY(green.save(s.photoFolder() + "/Ann Smith.jpg", "JPEG"));
        const auto photos = [&] {
            QMap<QString, QByteArray> found;
            for (const QString& file : QDir(s.photoFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name))
                found.insert(file, ReadAll(s.photoFolder() + "/" + file));
            return found;
        };
        const auto before = photos();
        s.writeExport("05/01/1990;x;Ann Smith;y\n06/02/1991;x;Bob;y\n07/03/1992;x;Cid;y\n",
                      {"Ann Smith.jpg", "Bob.jpg", "Cid.jpg"});
        QVERIFY(s.p.mainWindow->importFile(s.exportFile()));
        const QStringList imported{"05011990Ann Smith", "06021991Bob", "07031992Cid"};
        QCOMPARE(s.p.state.persons.lines(), imported);
        const auto after = photos();
        QCOMPARE(after.keys(), (QStringList{"Ann Smith.jpg", "Bob.jpg", "Cid.jpg"}));
        QVERIFY(after.value("Ann Smith.jpg") != before.value("Ann Smith.jpg"));

        QAction* undo = s.p.mainWindow->action("EditUndo1");
        QAction* redo = s.p.mainWindow->action("EditRedo1");
        QStatusBar* summaryLine = s.p.mainWindow->statusBar();
        QVERIFY(!summaryLine->isHidden());
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QCOMPARE(s.p.state.persons.lines(), QStringList{"06021991Bob"});
        QCOMPARE(photos(), before);
        QVERIFY(!undo->isEnabled());
        QVERIFY(summaryLine->isHidden());  // it told of persons no longer there
        redo->trigger();
        QCOMPARE(s.p.state.persons.lines(), imported);
        QCOMPARE(photos(), after);
        QVERIFY(summaryLine->isHidden());

        // No undo while an import runs.
        undo->trigger();
        bool enabledDuring = true;
        QStringList linesDuring;
        QVERIFY(s.importWhile([&] {
            enabledDuring = undo->isEnabled() || redo->isEnabled();
            s.p.mainWindow->undoPersonChange();
            s.p.mainWindow->redoPersonChange();
            linesDuring = s.p.state.persons.lines();
        }));
        QVERIFY(s.ranDuring);
        QVERIFY(!enabledDuring);
        QCOMPARE(linesDuring, QStringList{"06021991Bob"});
        QCOMPARE(s.p.state.persons.lines(), imported);
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());  // the new import took the place of the undone one

        // Undoing a later change leaves the line; undoing the import takes it.
        QVERIFY(!summaryLine->isHidden());
        s.p.mainWindow->showBirthdayDay(QDate(2026, 7, 3), s.p.state.persons.indexOf("07031992Cid"));
        QVERIFY(s.p.mainWindow->deleteCurrentPerson());
        undo->trigger();
        QCOMPARE(s.p.state.persons.lines(), imported);
        QVERIFY(!summaryLine->isHidden());
        undo->trigger();
        QCOMPARE(s.p.state.persons.lines(), QStringList{"06021991Bob"});
        QVERIFY(summaryLine->isHidden());
    }

    // The line stays while its import is done, also once later changes have
    // pushed the import out of the steps kept for undo.
    void summaryLineOutlivesTheKeptSteps()
    {
        Setup s(programFolder(), "");
        QByteArray rows;
        for (int i = 0; i < 101; ++i)
            rows += QString("05/01/1990;x;Person %1;y\n").arg(i, 3, 10, QChar('0')).toUtf8();
        s.writeExport(rows);
        QVERIFY(s.p.mainWindow->importFile(s.exportFile()));
        QCOMPARE(s.p.state.persons.count(), 101);
        QStatusBar* summaryLine = s.p.mainWindow->statusBar();
        QUndoStack& steps = s.p.mainWindow->personHistory().stack();
        const int limit = steps.undoLimit();
        QVERIFY(limit > 0 && limit < 101);
        const QUndoCommand* import = steps.command(0);
        for (int i = 0; i < limit; ++i) {
            s.p.mainWindow->showBirthdayDay(QDate(2026, 5, 1), 0);
            QVERIFY(s.p.mainWindow->deleteCurrentPerson());
            QVERIFY2(!summaryLine->isHidden(), qPrintable(QString("after %1 deletions").arg(i + 1)));
        }
        QVERIFY(steps.command(0) != import);  // the import can no longer be undone
        QCOMPARE(steps.count(), limit);
        s.p.mainWindow->undoPersonChange();
        QVERIFY(!summaryLine->isHidden());
        QCOMPARE(s.p.state.persons.count(), 101 - limit + 1);
    }

    // The user chooses the export and confirms; the persons and photographs
    // arrive, and the summary shows without a click and leads to the persons
    // whose dates were not read.
    // The export is read once, when it is chosen: what the question asks
    // about is what is imported, even if the file changes meanwhile.
    void exportIsReadOnceWhenChosen()
    {
        Setup s(programFolder(), "");
        s.writeExport("05/01/1990;x;Ann Smith;y\n", {});
        s.p.platform.openFileAnswers.push_back(s.exportFile());
        s.p.platform.confirmAnswers.push_back(true);
        s.p.platform.whileConfirming = [&] { QVERIFY(QFile::remove(s.exportFile())); };
        s.p.mainWindow->importPersons();

        QVERIFY2(s.p.platform.errors.isEmpty(), qPrintable(s.p.platform.errors.join('\n')));
        QCOMPARE(s.p.state.persons.lines(), QStringList{"05011990Ann Smith"});
    }

    // A GEDCOM's question offers the living only and leaving out the
    // private; the choices reach the reader and are remembered in the
    // settings file for the next import. A vCard's question has neither.
    void gedcomChoicesRemembered()
    {
        Setup s(programFolder(), "");
        const QString tree = s.exportDir.filePath("tree.ged");
        WriteFile(tree, "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Liv /Ing/\n1 BIRT\n2 DATE 10 SEP\n"
                        "0 @I2@ INDI\n1 NAME Gone /Now/\n1 BIRT\n2 DATE 1 MAY 1950\n1 DEAT Y\n0 TRLR\n");
        ImportOptions living;
        living.livingOnly = true;
        s.p.platform.openFileAnswers = {tree, tree, s.exportDir.filePath("c.vcf")};
        s.p.platform.confirmAnswers = {true, false, false};
        s.p.platform.importAnswers = {living};
        WriteFile(s.exportDir.filePath("c.vcf"), "BEGIN:VCARD\r\nFN:A\r\nEND:VCARD\r\n");
        for (int i = 0; i < 3; ++i)
            s.p.mainWindow->importPersons();

        QCOMPARE(s.p.state.persons.lines(), QStringList{"09100000Liv Ing"});
        const QList<ImportQuestion>& asked = s.p.platform.importQuestions;
        QCOMPARE(asked.size(), 3);
        QVERIFY(asked[0].personOptions && !asked[0].options.livingOnly);
        QVERIFY(asked[1].options.livingOnly && !asked[1].options.leaveOutPrivate);
        QVERIFY(!asked[2].personOptions);
        const QByteArray settings = ReadAll(s.home.path() + "/Almarin/almarin.ini");
        QVERIFY2(settings.contains("[IMPORT]") && settings.contains("LIVING=1"), settings.constData());
    }

    void importThroughTheMenu()
    {
        Setup s(programFolder(), "06021991Bob\n");
        s.writeExport("05/01/1990;x;Ann Smith;y\n"
                      "1901;x;Year Only;y\n"
                      "06/02/1991;x;Bob;y\n"
                      "someday;x;Cid;y\n",
                      {"Ann Smith.jpg"});
        s.p.platform.openFileAnswers.push_back(s.exportFile());
        s.p.platform.confirmAnswers.push_back(true);
        s.p.mainWindow->action("ActionImport1")->trigger();

        QCOMPARE(s.p.platform.questions, (QStringList{"Import?", "Import?|Data from Genolith"}));
        QVERIFY(s.p.platform.errors.isEmpty());
        QCOMPARE(s.p.state.persons.lines(), (QStringList{"05011990Ann Smith", "06021991Bob", "12301899Cid"}));
        QCOMPARE(QImageReader(s.photoFolder() + "/Ann Smith.jpg").format(), QByteArray("jpeg"));
        QTRY_VERIFY(!s.progressBar()->isVisible());  // the tool bar lays itself out later
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!s.p.mainWindow->windowState().importRunning);
        for (const char* name : HeldOff)
            QVERIFY2(s.p.mainWindow->action(name)->isEnabled(), name);

        ImportSummaryBar* summary = s.p.mainWindow->importSummary();
        QVERIFY(summary && summary->isVisible());
        QCOMPARE(summary->text(), QString("Genolith.csv: Added: 2 · already present: 1 · lines skipped: 1 · "
                                          "dates not read, imported as 30 December 1899: 1 · "
                                          "photographs copied: 1"));
        QVERIFY(summary->details().contains("lines skipped: 1\n    2\n"));
        QVERIFY(summary->details().contains("imported as 30 December 1899: 1\n    Cid"));
        QVERIFY(summary->showButton()->isVisible());
        QCOMPARE(summary->showButton()->text(), QString("Show them"));

        // "Show them": the Day page of 30 December 1899, Cid its current person.
        QTest::mouseClick(summary->showButton(), Qt::LeftButton);
        QCOMPARE(s.p.state.view.viewMode, int(DayView));
        QCOMPARE(s.p.state.view.pickerDate, QDate(1899, 12, 30));
        QCOMPARE(s.p.state.view.visibleCount, 1);
        QCOMPARE(s.p.state.persons.at(s.p.state.view.selectedPerson), QString("12301899Cid"));
        QCOMPARE(s.p.mainWindow->dateField()->text(), QString("12/30/1899"));

        // The summary stays until it is closed.
        QTest::mouseClick(summary->closeButton(), Qt::LeftButton);
        QVERIFY(!summary->isVisible());
        QVERIFY(!s.p.mainWindow->statusBar()->isVisible());

        s.p.mainWindow->close();
        QCOMPARE(ReadAll(s.personFile()), QByteArray("05011990Ann Smith\n06021991Bob\n12301899Cid\n"));
    }

    // Importing again: the file dialog proposes the export where it was
    // chosen, and the last summary is gone while the new import runs.
    void importingAgain()
    {
        Setup s(programFolder(), "");
        s.writeExport("05/01/1990;x;Ann;y\n", {"Ann.jpg"});
        for (int i = 0; i < 2; ++i) {
            s.p.platform.openFileAnswers.push_back(s.exportFile());
            s.p.platform.confirmAnswers.push_back(true);
        }
        s.p.mainWindow->importPersons();
        QTRY_VERIFY(s.p.mainWindow->statusBar()->isVisible());

        bool summaryShownDuring = true;
        QTimer::singleShot(0, s.p.mainWindow, [&] { summaryShownDuring = s.p.mainWindow->statusBar()->isVisible(); });
        s.p.mainWindow->importPersons();
        QVERIFY(!summaryShownDuring);
        QCOMPARE(s.p.platform.proposedFiles,
                 (QStringList{"Genolith.csv", QFileInfo(s.exportFile()).absolutePath() + "/Genolith.csv"}));
        QVERIFY(s.p.mainWindow->statusBar()->isVisible());
        QVERIFY(s.p.mainWindow->importSummary()->text().startsWith("Genolith.csv: Added: 0 · already present: 1 · "));
    }

    void cancellingChangesNothing_data()
    {
        QTest::addColumn<bool>("chooseFile");
        QTest::newRow("file dialog cancelled") << false;
        QTest::newRow("question cancelled") << true;
    }
    void cancellingChangesNothing()
    {
        QFETCH(bool, chooseFile);
        Setup s(programFolder(), "06021991Bob\n");
        s.writeExport("05/01/1990;x;Ann;y\n");
        if (chooseFile)
            s.p.platform.openFileAnswers.push_back(s.exportFile());
        s.p.platform.confirmAnswers.push_back(false);
        s.p.mainWindow->importPersons();
        QCOMPARE(s.p.platform.questions.size(), chooseFile ? 2 : 1);
        QCOMPARE(s.p.state.persons.lines(), QStringList{"06021991Bob"});
        QVERIFY(!s.p.mainWindow->importSummary());
    }

    // An export that cannot be read is named with the reason; nothing is
    // imported and every command works again.
    void unreadableExportIsNamed()
    {
        Setup s(programFolder(), "06021991Bob\n");
        const QString missing = s.exportDir.filePath("Gone.csv");
        QVERIFY(!s.p.mainWindow->importFile(missing));
        QCOMPARE(s.p.platform.errors.size(), 1);
        QVERIFY(s.p.platform.errors[0].contains(missing));
        QVERIFY(s.p.platform.errors[0].contains("does not exist"));
        QCOMPARE(s.p.state.persons.lines(), QStringList{"06021991Bob"});
        QVERIFY(!s.p.mainWindow->importSummary());
        QVERIFY(!s.p.mainWindow->windowState().importRunning);
        QVERIFY(!QApplication::overrideCursor());
        QTRY_VERIFY(!s.progressBar()->isVisible());
        for (const char* name : HeldOff)
            QVERIFY2(s.p.mainWindow->action(name)->isEnabled(), name);
    }

    // While the import runs, the window repaints and the progress bar shows,
    // but nothing can change the person list or open a dialog on it.
    void commandsAreHeldOffDuringTheImport()
    {
        Setup s(programFolder(), "12151990Ann\n");
        s.p.mainWindow->resize(800, 600);  // the program's own size: the progress bar still shows
        s.p.mainWindow->showDay();  // the Day page, Ann its current person
        QVERIFY(s.p.state.view.hasCurrentPerson());
        // A page saved before uses the progress bar as well and hides it after.
        QVERIFY(s.p.mainWindow->savePage(s.exportDir.filePath("Day.png")));
        s.writeLongExport(200);
        QHash<QString, bool> enabledBefore;
        for (QAction* a : s.p.mainWindow->actions())
            enabledBefore.insert(a->objectName(), a->isEnabled());
        QVERIFY(enabledBefore.value("ActionView1"));
        // The find dialog is open, with a text that every imported person has.
        FindDialog* findDialog = s.p.mainWindow->findDialog();
        s.p.mainWindow->showFindDialog();
        findDialog->field()->setText("Person");

        // A dialog that shows although it should not is recorded and closed.
        QStringList dialogsShown;
        QTimer watchdog;
        watchdog.setInterval(10);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            for (QDialog* d : {static_cast<QDialog*>(s.p.personDialog), static_cast<QDialog*>(s.p.settingsDialog),
                               static_cast<QDialog*>(s.p.languageDialog), static_cast<QDialog*>(s.p.aboutWindow)})
                if (d->isVisible()) {
                    dialogsShown << d->objectName();
                    d->reject();
                }
        });
        watchdog.start();

        QStringList seen;
        QVERIFY(s.importWhile([&] {
            // The tool bar shows the bar once it has laid itself out.
            QVERIFY(QTest::qWaitFor([&] { return s.progressBar()->isVisible(); }));
            seen << QString("running %1").arg(s.p.mainWindow->windowState().importRunning)
                 << QString("progress %1 of %2").arg(s.progressBar()->isVisible()).arg(s.progressBar()->maximum())
                 << QString("busy %1").arg(QApplication::overrideCursor() != nullptr);
            // Every command of the window is either held off or listed as
            // staying; one added later without a decision shows here.
            for (QAction* a : s.p.mainWindow->actions()) {
                const QString name = a->objectName();
                if (Listed(name, TextActions))
                    continue;
                if (!Listed(name, HeldOff) && !Listed(name, StayAvailable))
                    seen << name + " unknown";
                else if (a->isEnabled() != (Listed(name, StayAvailable) && enabledBefore.value(name)))
                    seen << name + (a->isEnabled() ? " enabled" : " disabled");
            }
            seen << QString("find dialog enabled %1").arg(findDialog->isEnabled());
            s.p.platform.openFileAnswers.push_back(s.exportFile());
            s.p.platform.confirmAnswers.push_back(true);
            s.p.mainWindow->importPersons();
            s.p.mainWindow->addPerson();
            s.p.mainWindow->editPerson();
            s.p.mainWindow->deletePerson();
            seen << QString("deleted %1").arg(s.p.mainWindow->deleteCurrentPerson());
            s.p.mainWindow->editSettings();
            s.p.mainWindow->chooseLanguage();
            s.p.mainWindow->saveYearPdf();
            const int current = s.p.state.view.selectedPerson;
            s.p.mainWindow->showFindDialog();
            s.p.mainWindow->findNext();
            if (s.p.state.view.selectedPerson != current || !findDialog->answer()->text().isEmpty())
                seen << "searched";
            s.p.mainWindow->setUpPrinter();
            s.p.mainWindow->showAbout();
            s.p.mainWindow->pickDate();
            s.p.mainWindow->savePageAs();
            s.p.mainWindow->print();
            seen << QString("second import %1").arg(s.p.mainWindow->importFile(s.exportFile()));
        }));
        QVERIFY(s.ranDuring);
        QCOMPARE(seen, (QStringList{"running 1", "progress 1 of 199", "busy 1", "find dialog enabled 0", "deleted 0",
                                    "second import 0"}));
        QCOMPARE(dialogsShown, QStringList{});
        QCOMPARE(s.p.platform.questions, QStringList{});
        QCOMPARE(s.p.platform.yearCalendarStarts.size(), 0);
        QCOMPARE(s.p.platform.printerSetups, 0);
        QCOMPARE(s.p.platform.printDialogs, 0);
        QCOMPARE(s.p.platform.datePickerStarts.size(), 0);
        // The find dialog left open searched nothing while the list changed,
        // and is there again afterwards.
        QVERIFY(findDialog->isVisible());
        QVERIFY(findDialog->isEnabled());
        QCOMPARE(s.p.state.persons.count(), 201);
        QVERIFY(s.p.state.persons.lines().contains("12151990Ann"));
        for (QAction* a : s.p.mainWindow->actions())
            if (!Listed(a->objectName(), TextActions))
                QVERIFY2(a->isEnabled() == enabledBefore.value(a->objectName()), qPrintable(a->objectName()));
    }

    // Closing the window while the import runs asks; the window closes once
    // the import has stopped, and the persons are written. The session's end
    // stops it without asking.
    void closingDuringTheImport_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close, keep importing") << "keep";
        QTest::newRow("close, stop") << "stop";
        QTest::newRow("session ends") << "session";
    }
    void closingDuringTheImport()
    {
        QFETCH(QString, how);
        Setup s(programFolder(), "06021991Bob\n");
        s.writeLongExport(300);
        s.p.platform.confirmAnswers.push_back(how == "stop");
        s.importWhile([&] {
            if (how == "session")
                s.p.mainWindow->endSession();
            else
                s.p.mainWindow->close();
            // Still open while the import runs, and the list is untouched.
            QVERIFY(s.p.mainWindow->isVisible());
            QCOMPARE(s.p.state.persons.count(), 1);
        });
        QVERIFY(s.ranDuring);
        QCOMPARE(s.p.platform.questions.size(), how == "session" ? 0 : 1);
        if (how != "session")
            QCOMPARE(s.p.platform.questions[0], s.p.mainWindow->windowTitle() + "|" + s.p.state.texts.importRunning);
        QVERIFY(!s.p.mainWindow->windowState().importRunning);
        if (how == "keep") {
            QVERIFY(s.p.mainWindow->isVisible());
            QCOMPARE(s.p.state.persons.count(), 301);
            return;
        }
        QVERIFY(!s.p.mainWindow->isVisible());
        QVERIFY(s.p.state.persons.count() < 301);
        QByteArray written;
        for (int i = 0; i < s.p.state.persons.count(); ++i)
            written += s.p.state.persons.at(i).toUtf8() + "\n";
        QCOMPARE(ReadAll(s.personFile()), written);
        QVERIFY(written.contains("06021991Bob\n"));
    }

    // In a narrow window the summary breaks between its figures, and the
    // status bar is as tall as its lines.
    void summaryBreaksInANarrowWindow()
    {
        Setup s(programFolder(), "");
        s.p.mainWindow->resize(420, 500);
        s.writeExport("05/01/1990;x;Ann;y\n1901;x;Bob;y\nsomeday;x;Cid;y\n");
        QVERIFY(s.p.mainWindow->importFile(s.exportFile()));
        auto* label = s.p.mainWindow->importSummary()->findChild<QLabel*>("ImportSummaryText1");
        QTRY_VERIFY(label->text().count('\n') >= 2);
        QCOMPARE(QString(label->text()).replace('\n', " · "), s.p.mainWindow->importSummary()->text());
        const int lines = int(label->text().count('\n')) + 1;
        const int tallest = lines * label->fontMetrics().lineSpacing() + 16;
        QTRY_VERIFY2(s.p.mainWindow->statusBar()->height() <= tallest,
                     qPrintable(QString("%1 > %2").arg(s.p.mainWindow->statusBar()->height()).arg(tallest)));
        for (const QString& line : label->text().split('\n'))
            QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width()
                         || !line.contains(" · "),
                     qPrintable(line));
    }

    // The summary's texts come from the text table, and follow a language
    // applied later.
    void summaryFollowsTheLanguage()
    {
        Setup s(programFolder(), "");
        s.p.state.texts.importAdded = "Neu: %1";
        s.writeExport("05/01/1990;x;Ann;y\n12/15/1990;x;Bob;y\n");
        QVERIFY(s.p.mainWindow->importFile(s.exportFile()));
        QVERIFY(s.p.mainWindow->importSummary()->text().startsWith("Genolith.csv: Neu: 2 · "));
        QVERIFY(!s.p.mainWindow->importSummary()->showButton()->isVisible());  // every date was read

        s.p.state.texts.importAdded = "Hinzugefügt: %1";
        s.p.mainWindow->languageApplied();
        QVERIFY(s.p.mainWindow->importSummary()->text().startsWith("Genolith.csv: Hinzugefügt: 2 · "));
    }
};

ALMARIN_TEST_MAIN(TestImportWindow, QApplication)
#include "test_importwindow.moc"
