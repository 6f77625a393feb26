// The settings dialog: loading, OK, Save, Cancel and the opening snapshot,
// backgrounds, and the holidays tab.

#include "dialogdriver.h"
#include "core/settings/backgrounds.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"
#include "core/settings/inifile.h"
#include "ui/widgets/colorbutton.h"
#include "ui/widgets/filenameedit.h"
#include "ui/widgets/radiogroup.h"

#include <QToolButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

using namespace almarin;
using namespace almarin::test;

namespace {

// Writes an 8×8 picture filled with one colour and returns the same path, so one call both makes
// the file and names it; calling it again on an existing path changes the content but not the
// name, which the background test relies on.
QString SavePicture(const QString& path, QColor color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    // QImage::save without a format takes it from the file name's suffix, so "red.png" is written
    // as PNG.
    image.save(path);
    return path;
}

// A settings value with every control away from its default.
Settings Changed()
{
    // Starts from the defaults, so any field left untouched below still equals Settings{}, and
    // comparing against Changed() shows whether the dialog's values were applied.
    Settings s;
    // Orientation 1 makes the vertical panel the visible one after a restart, while the default 0
    // shows the horizontal panel.
    s.pageOrientation = 1;
    s.landscapeStyle = 4;
    s.portraitStyle = 9;
    s.weekOrientation = 1;
    s.weekStart = 1;
    s.collage = true;
    // Names a file that does not exist; after Save and a restart the settings still equal
    // Changed(), so a background name is kept even when its picture cannot be read.
    s.backgroundFile[5] = "/nowhere/may.jpg";
    // Index 4 names a family that is not installed; after a restart the Edit1Font4 combo still
    // shows "NoSuchFont" as its text.
    s.fontName = {"", "DejaVu Serif", "DejaVu Sans Mono", "Liberation Sans", "NoSuchFont", "DejaVu Sans"};
    // Seven entries, indices 0 to 6; index 6 is the one ColorButton6 sets in
    // colourButtonsAskThePlatform.
    s.fontColor = {0, 1, 2, 3, 4, 5, 6};
    s.fontStyle = {0, 1, 2, 8, 3, 11};
    s.titleMode = 2;
    s.titleText = "Family";
    s.titleVertical = 1;
    s.titleHorizontal = 2;
    s.titleTransparent = 1;
    s.photoInsert = 1;
    return s;
}

} // namespace

// Each test makes its own Program against a fresh temporary home, so no state carries between
// tests. The program folder is one temporary directory shared by all of them, and no test writes
// into it.
class TestSettingsDialog : public QObject {
    Q_OBJECT
    QTemporaryDir m_programFolder;
    // Returns the folder with a trailing slash, the form every start call here passes as the
    // program folder.
    QString folder() const { return m_programFolder.path() + "/"; }

private Q_SLOTS:
    void defaultsWithoutASettingsFile()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), folder());
        // The title field shows the language's title; the record keeps its own.
        Settings shown;
        shown.titleText = "Calendar";
        QVERIFY(p.settingsDialog->controlValues() == shown);
        QVERIFY(p.state.settings == Settings{});
        // The built-in holiday list has eight rows; deletingAloneIsSaved deletes one and then
        // expects seven.
        QCOMPARE(p.settingsDialog->findChild<QTreeWidget*>("ListView1")->topLevelItemCount(), 8);
        QVERIFY(p.settingsDialog->findChild<QFrame*>("PanelH")->isVisibleTo(p.settingsDialog));
        QVERIFY(!p.settingsDialog->findChild<QFrame*>("PanelV")->isVisibleTo(p.settingsDialog));
    }

    void okAppliesTheControls()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), folder());
        p.show();
        // WhenShown registers the action before the dialog opens, because editSettings returns
        // only after the dialog has closed, and the checks below read the result.
        WhenShown(p.settingsDialog, [&](QDialog*) {
            p.settingsDialog->setControlValues(Changed());
            p.settingsDialog->confirm();
        });
        p.mainWindow->editSettings();
        QVERIFY(p.state.settings == Changed());
        // OK applies the values to the state but writes no settings file.
        QVERIFY(!QFile::exists(p.state.locations.settingsFilePath()));
    }

    void saveWritesTheFileAndARestartReadsIt()
    {
        QTemporaryDir home;
        {
            Program p;
            p.start(home.path(), folder());
            p.settingsDialog->setControlValues(Changed());
            // Save both applies and writes, and it closes the dialog as Accepted even though the
            // dialog was never shown.
            p.settingsDialog->save();
            QCOMPARE(p.settingsDialog->result(), int(QDialog::Accepted));
            QVERIFY(p.state.settings == Changed());
            // The holidays were not touched, so Save writes no holiday file.
            QVERIFY(!QFile::exists(p.state.locations.holidayFilePath));  // holidays unchanged
        }
        // The first Program is gone by this point, so this one reads only what the first wrote to
        // the shared home.
        Program again;
        again.start(home.path(), folder());
        QVERIFY(again.state.settings == Changed());
        QCOMPARE(again.settingsDialog->findChild<QComboBox*>("Edit1Font4")->currentText(), QString("NoSuchFont"));
        QVERIFY(again.settingsDialog->findChild<QFrame*>("PanelV")->isVisibleTo(again.settingsDialog));
    }

    void cancelRestoresTheOpeningValues()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), folder());
        p.show();
        // The snapshot is taken before the dialog opens; Cancel must bring the controls back to
        // exactly these values.
        const Settings opening = p.settingsDialog->controlValues();
        WhenShown(p.settingsDialog, [&](QDialog*) {
            p.settingsDialog->setControlValues(Changed());
            // Opening and closing the holiday dialog takes no new snapshot.
            WhenShown(p.holidayDialog, [](QDialog* d) { d->reject(); });
            p.settingsDialog->addHoliday();
            p.settingsDialog->cancel();
        });
        p.mainWindow->editSettings();
        QVERIFY(p.settingsDialog->controlValues() == opening);
        QVERIFY(p.state.settings == Settings{});
        QVERIFY(p.settingsDialog->findChild<QFrame*>("PanelH")->isVisibleTo(p.settingsDialog));

        // The close box keeps the edits for the next opening, unapplied.
        WhenShown(p.settingsDialog, [&](QDialog*) {
            p.settingsDialog->findChild<QLineEdit*>("TitleEdit1")->setText("kept");
            // close() is the close box: unlike cancel() it does not restore the snapshot, and like
            // cancel() it applies nothing to the state.
            p.settingsDialog->close();
        });
        p.mainWindow->editSettings();
        QCOMPARE(p.settingsDialog->controlValues().titleText, QString("kept"));
        QCOMPARE(p.state.settings.titleText, Settings{}.titleText);
    }

    void longTitleSurvivesCancel()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), folder());
        const QString title = QString(200, QChar(0x0416));  // 400 bytes in UTF-8
        p.settingsDialog->findChild<QLineEdit*>("TitleEdit1")->setText(title);
        p.settingsDialog->show();
        // The snapshot is taken when the dialog is shown, after the title was set, so Cancel
        // restores the full 200-character title rather than a shortened one.
        p.settingsDialog->cancel();
        QCOMPARE(p.settingsDialog->findChild<QLineEdit*>("TitleEdit1")->text(), title);
    }

    void orientationSwitchShowsItsListAndPreview()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), folder());
        auto* typeList = p.settingsDialog->findChild<QComboBox*>("TypeList1");
        auto* horz = p.settingsDialog->findChild<QComboBox*>("HorzLines1");
        auto* vert = p.settingsDialog->findChild<QComboBox*>("VertLines1");
        // Both line lists are set before the orientation switch. This shows that the hidden
        // horizontal list keeps index 6 while the vertical one is in view.
        horz->setCurrentIndex(6);
        vert->setCurrentIndex(3);
        typeList->setCurrentIndex(1);
        QVERIFY(vert->isVisibleTo(p.settingsDialog));
        QVERIFY(!horz->isVisibleTo(p.settingsDialog));
        QVERIFY(p.settingsDialog->findChild<QLabel*>("LabelOrient4")->isVisibleTo(p.settingsDialog));
        // The previews are swapped shapes: the vertical one is 90 wide by 150 high, the horizontal
        // one 150 by 90.
        QCOMPARE(p.settingsDialog->findChild<QLabel*>("ImageV")->pixmap().size(), QSize(90, 150));
        typeList->setCurrentIndex(0);
        QVERIFY(horz->isVisibleTo(p.settingsDialog));
        QCOMPARE(horz->currentIndex(), 6);
        QCOMPARE(p.settingsDialog->findChild<QLabel*>("ImageH")->pixmap().size(), QSize(150, 90));
    }

    void backgroundsFollowChangedNamesOnly()
    {
        QTemporaryDir home;
        QTemporaryDir pictures;
        const QString red = SavePicture(pictures.filePath("red.png"), Qt::red);
        const QString bad = pictures.filePath("broken.jpg");
        WriteFile(bad, "not a picture");
        WriteFile(home.path() + "/Almarin/almarin.ini",
                  QString("[BACKGROUND]\nYEAR=%1\nMONTH2=%2\nMONTH4=/no/such/file.png\n").arg(red, bad).toUtf8());
        Program p;
        p.start(home.path(), folder());
        QCOMPARE(p.state.backgrounds.pictures[0].path, red);
        QCOMPARE(DecodePicture(p.state.backgrounds.pictures[0]).pixelColor(0, 0), QColor(Qt::red));
        // The undecodable file leaves its slot empty and is reported as a start-up problem, which
        // is worded in the program's texts below.
        QVERIFY(p.state.backgrounds.pictures[2].isNull());
        QVERIFY(p.state.backgrounds.pictures[4].isNull());
        // The missing file's slot is empty too, but its name stays in the control.
        QCOMPARE(p.settingsDialog->findChild<FileNameEdit*>("FileNameEdit4")->fileName(), QString("/no/such/file.png"));
        QStringList worded;
        for (const WordedProblem& problem : std::as_const(p.state.startupProblems))
            worded << problem(p.state.texts);
        QVERIFY(worded.join('\n').contains(bad));
        p.show();
        QCOMPARE(p.platform.errors.size(), 1);

        // The same name stays chosen; the pages see the file's new content.
        SavePicture(red, Qt::blue);
        p.settingsDialog->show();
        p.settingsDialog->confirm();
        QCOMPARE(p.state.backgrounds.pictures[0].path, red);
        // Confirming with unchanged names keeps the slot's path, and Current on that slot decodes
        // blue, the file's new content.
        QCOMPARE(DecodePicture(Current(p.state.backgrounds.pictures[0])).pixelColor(0, 0), QColor(Qt::blue));

        // A changed name is read; a cleared one empties the slot; a bad one is told.
        p.settingsDialog->show();
        // The controls map to slots: FileNameEdit1 to slot 1, FileNameEditY to slot 0 (cleared
        // here, so emptied) and FileNameEditD to slot 13 (given the broken file).
        p.settingsDialog->findChild<FileNameEdit*>("FileNameEdit1")->setFileName(red);
        p.settingsDialog->findChild<FileNameEdit*>("FileNameEditY")->setFileName("");
        p.settingsDialog->findChild<FileNameEdit*>("FileNameEditD")->setFileName(bad);
        p.settingsDialog->confirm();
        QCOMPARE(DecodePicture(p.state.backgrounds.pictures[1]).pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY(p.state.backgrounds.pictures[0].isNull());

        // The file dialog's types are named in the window's language.
        p.state.texts.program.pictures = "Bilder";
        p.state.texts.program.allFiles = "Alle Dateien";
        p.settingsDialog->show();
        // Queues the path that the platform's open-file dialog will answer with on the next
        // request.
        p.platform.openFileAnswers.push_back(red);
        p.settingsDialog->findChild<FileNameEdit*>("FileNameEdit3")->findChild<QToolButton*>()->click();
        QCOMPARE(p.settingsDialog->findChild<FileNameEdit*>("FileNameEdit3")->fileName(), red);
        QCOMPARE(p.platform.fileFilters.size(), 1);
        QVERIFY2(p.platform.fileFilters[0].startsWith("Bilder (*.bmp ")
                     && p.platform.fileFilters[0].endsWith(";;Alle Dateien (*)"),
                 qPrintable(p.platform.fileFilters[0]));
        p.settingsDialog->cancel();
        // Slot 13 stays empty and its bad name stays in the settings. By now two errors have been
        // shown, and the second names broken.jpg.
        QVERIFY(p.state.backgrounds.pictures[13].isNull());
        QCOMPARE(p.platform.errors.size(), 2);
        QVERIFY(p.platform.errors.last().contains(bad));
        QCOMPARE(p.state.settings.backgroundFile[13], bad);
    }

    void failedSaveAppliesNothingAndStaysOpen()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), folder());
        // A directory at the settings file's path makes writing that file fail.
        QVERIFY(QDir().mkpath(p.state.locations.settingsFilePath()));  // a folder in the file's place
        p.settingsDialog->show();
        p.settingsDialog->setControlValues(Changed());
        p.settingsDialog->save();
        // After the failed write the dialog stays open and the state keeps its defaults; the
        // single error names the path that could not be written.
        QVERIFY(p.settingsDialog->isVisible());
        QVERIFY(p.state.settings == Settings{});
        QCOMPARE(p.platform.errors.size(), 1);
        QVERIFY(p.platform.errors[0].contains(p.state.locations.settingsFilePath()));
        // Hides the dialog that the test showed directly.
        p.settingsDialog->hide();
    }

    void holidayRowsAreAddedEditedAndDeleted()
    {
        QTemporaryDir home;
        {
            Program p;
            p.start(home.path(), folder());
            auto* view = p.settingsDialog->findChild<QTreeWidget*>("ListView1");
            HolidayList& list = p.state.holidays;

            // Add before the selected third row.
            view->setCurrentItem(view->topLevelItem(2));
            WhenShown(p.holidayDialog, [](QDialog* d) {
                d->findChild<QLineEdit*>("Edit1")->setText("Family day");
                // Combo indices start at 0: day index 14 gives day 15 and month index 6 gives
                // month 7, which matches Make("Family day", 7, 15) with the month before the day.
                d->findChild<QComboBox*>("ComboBox1")->setCurrentIndex(14);
                d->findChild<QComboBox*>("ComboBox2")->setCurrentIndex(6);
                d->accept();
            });
            p.settingsDialog->addHoliday();
            QCOMPARE(list.rows.size(), 9);
            QCOMPARE(list.rows[2], HolidayList::Make("Family day", 7, 15));
            QCOMPARE(list.rows[3].name, QString("День защитника отечества"));
            // IsHoliday takes the month and then the day, as Make does.
            QVERIFY(IsHoliday(list, 7, 15));
            QVERIFY(list.changed);

            // The close box right after adds nothing.
            WhenShown(p.holidayDialog, [](QDialog* d) { d->close(); });
            p.settingsDialog->addHoliday();
            QCOMPARE(list.rows.size(), 9);

            // Edit the first row to 31 December.
            view->setCurrentItem(view->topLevelItem(0));
            WhenShown(p.holidayDialog, [](QDialog* d) {
                QCOMPARE(d->findChild<QLineEdit*>("Edit1")->text(), QStringLiteral("Новый Год"));
                // Index 30 gives day 31 and index 11 gives month 12; the row's columns store the
                // month first, as {"12", "31"}.
                d->findChild<QComboBox*>("ComboBox1")->setCurrentIndex(30);
                d->findChild<QComboBox*>("ComboBox2")->setCurrentIndex(11);
                d->accept();
            });
            p.settingsDialog->editHoliday();
            QCOMPARE(list.rows[0].columns, (QStringList{"12", "31"}));

            // Delete asks first; Cancel keeps the row.
            view->setCurrentItem(view->topLevelItem(1));
            // No answer is queued, so the question is declined and the row stays; the question's
            // text is still recorded.
            p.settingsDialog->deleteHoliday();
            QCOMPARE(list.rows.size(), 9);
            QCOMPARE(p.platform.questions.last(), QString(" |Delete?"));
            p.platform.confirmAnswers.push_back(true);
            p.settingsDialog->deleteHoliday();
            QCOMPARE(list.rows.size(), 8);
            // Row 1 was 7 January; it had not moved, because the new row went in after it.
            QVERIFY(!IsHoliday(list, 1, 7));

            // Cancel of the settings dialog does not undo them; Save writes them.
            p.settingsDialog->show();
            // Holiday edits are made on the state directly, so cancelling the settings dialog
            // leaves all eight rows.
            p.settingsDialog->cancel();
            QCOMPARE(list.rows.size(), 8);
            p.settingsDialog->save();
            QVERIFY(QFile::exists(p.state.locations.holidayFilePath));
        }
        Program again;
        again.start(home.path(), folder());
        QCOMPARE(again.state.holidays.rows.size(), 8);
        // With the old row 1 deleted, the added row moved up from index 2 to index 1, and it
        // survives the restart.
        QCOMPARE(again.state.holidays.rows[1].name, QString("Family day"));
    }

    // A deletion alone is a change: Save writes the holidays without the row.
    void deletingAloneIsSaved()
    {
        QTemporaryDir home;
        {
            Program p;
            p.start(home.path(), folder());
            auto* view = p.settingsDialog->findChild<QTreeWidget*>("ListView1");
            p.settingsDialog->show();
            view->setCurrentItem(view->topLevelItem(2));  // 23 February
            p.platform.confirmAnswers.push_back(true);
            p.settingsDialog->deleteHoliday();
            p.settingsDialog->save();
            QCOMPARE(p.settingsDialog->result(), int(QDialog::Accepted));
        }
        HolidayList saved;
        // Emptied first, so only the rows read from the file are compared.
        saved.rows.clear();
        QVERIFY(LoadHolidayFile(home.path() + "/Almarin/holiday.ini", saved).ok);
        QList<HolidayRow> expected = HolidayList::BuiltIn();
        // The expected rows are the built-in list without 23 February, at index 2.
        expected.removeAt(2);
        QCOMPARE(saved.rows, expected);
        Program again;
        again.start(home.path(), folder());
        QVERIFY(!IsHoliday(again.state.holidays, 2, 23));
        // The view is built from the saved rows, so seven rows are shown instead of eight.
        QCOMPARE(again.settingsDialog->findChild<QTreeWidget*>("ListView1")->topLevelItemCount(), 7);
    }

    // A holiday whose day and month differ opens on its own day and month;
    // confirmed unchanged, it keeps them.
    void editingOpensOnTheRowsDayAndMonth()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), folder());
        auto* view = p.settingsDialog->findChild<QTreeWidget*>("ListView1");
        view->setCurrentItem(view->topLevelItem(2));
        int day = -1, month = -1;
        QString name;
        WhenShown(p.holidayDialog, [&](QDialog* d) {
            name = d->findChild<QLineEdit*>("Edit1")->text();
            // The day is read from the combo's text and the month from its zero-based index plus
            // one, so a row with 2 and 23 shows day 23 in February, not the reverse.
            day = d->findChild<QComboBox*>("ComboBox1")->currentText().toInt();
            month = d->findChild<QComboBox*>("ComboBox2")->currentIndex() + 1;
            d->accept();
        });
        p.settingsDialog->editHoliday();
        QCOMPARE(name, QStringLiteral("День защитника отечества"));
        QCOMPARE(day, 23);
        QCOMPARE(month, 2);
        // Accepting without changes stores the same month and day again.
        QCOMPARE(p.state.holidays.rows[2], HolidayList::Make(QStringLiteral("День защитника отечества"), 2, 23));
    }

    // Blanks around a value in the settings file are not part of it.
    void valuesAreShownWithoutSurroundingBlanks()
    {
        QTemporaryDir home;
        WriteFile(home.path() + "/Almarin/almarin.ini",
                  "[COMMON]\nLOCALIZAT = 1 \nCOLLAG =  1\n\n[FONT]\nFONT3 =  Liberation Sans  \n\n"
                  "[TITLE]\nEDIT =  Our family  \n");
        Program p;
        p.start(home.path(), folder());
        QCOMPARE(p.settingsDialog->findChild<QComboBox*>("Edit1Font3")->currentText(), QString("Liberation Sans"));
        // " 1 " is read as 1 once the blanks are trimmed, and that selects index 1.
        QCOMPARE(p.settingsDialog->findChild<QComboBox*>("Localizat1")->currentIndex(), 1);
        QVERIFY(p.settingsDialog->findChild<QCheckBox*>("CheckCollag1")->isChecked());
        QCOMPARE(p.settingsDialog->findChild<QLineEdit*>("TitleEdit1")->text(), QString("Our family"));
        QCOMPARE(p.state.settings.fontName[3], QString("Liberation Sans"));
        QCOMPARE(p.state.settings.titleText, QString("Our family"));
        QVERIFY(p.state.settings.collage);
    }

    // The settings are read at start without their dialog, which is made when
    // first opened: what its controls then hold is what the pages used, odd
    // and out-of-range values in the file included.
    void startSettingsAreWhatTheControlsHold()
    {
        QTemporaryDir home;
        WriteFile(home.path() + "/Almarin/almarin.ini",
                  "[COMMON]\nTYPELIST=7\nHORZLINES=11\nVERTLINES=-3\nTYPEWEEK=1\nLOCALIZAT=x\nCOLLAG=1\n\n"
                  "[FONT]\nFONT1=No Such Font Family\nCOLOR2=123456\nCOLOR6=-5\nBOLD3=1\n\n"
                  "[TITLE]\nINPUT=2\nEDIT=Our family\nVERT=9\nHORZ=2\nTRNSP=1\n\n[FOTO]\nINSERT=1\n");
        // Builds the windows directly instead of through Program, so the test can check that no
        // settings dialog exists yet after start-up.
        AppState state;
        ScriptedPlatform platform;
        ProgramWindows windows(state, platform, StartEnvironment{folder(), home.path(), QDate(2026, 12, 15)});
        QVERIFY(!windows.mainWindow().findChild<SettingsDialog*>());
        QCOMPARE(state.settings.fontName[1], QString("No Such Font Family"));
        // HORZLINES=11 is kept as read, although it is outside the list's range.
        QCOMPARE(state.settings.landscapeStyle, 11);
        const Settings started = state.settings;
        // The first call to settingsDialog() creates the dialog; its controls must hold exactly
        // the values read at start, the odd ones included.
        QCOMPARE(windows.settingsDialog().controlValues(), started);
        QCOMPARE(windows.mainWindow().findChildren<SettingsDialog*>().size(), 1);
        // The dialog is created once and parented to the main window, so the accessor and the
        // child lookup give the same object.
        QCOMPARE(&windows.settingsDialog(), windows.mainWindow().findChild<SettingsDialog*>());
    }

    void damagedHolidayRowsCanBeEdited()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), folder());
        HolidayRow odd;
        odd.name = "odd";
        // A damaged row with one column that is not a number.
        odd.columns = {"x"};
        p.state.holidays.rows = {odd};
        // Rebuilds the view from the replaced rows, so the view shows the damaged row.
        p.settingsDialog->showHolidays();
        auto* view = p.settingsDialog->findChild<QTreeWidget*>("ListView1");
        view->setCurrentItem(view->topLevelItem(0));
        WhenShown(p.holidayDialog, [](QDialog* d) {
            // Day and month that cannot be read fall back to index 0, so accepting stores day 1
            // and month 1, as {"1", "1"}.
            QCOMPARE(d->findChild<QComboBox*>("ComboBox1")->currentIndex(), 0);
            QCOMPARE(d->findChild<QComboBox*>("ComboBox2")->currentIndex(), 0);
            d->accept();
        });
        p.settingsDialog->editHoliday();
        QCOMPARE(p.state.holidays.rows[0].columns, (QStringList{"1", "1"}));

        // With nothing selected Edit does nothing and Delete removes nothing.
        view->clearSelection();
        p.settingsDialog->editHoliday();
        p.platform.confirmAnswers.push_back(true);
        p.settingsDialog->deleteHoliday();
        QCOMPARE(p.state.holidays.rows.size(), 1);
    }

    void underTicksStrikeOut()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), folder());
        p.settingsDialog->findChild<QCheckBox*>("CheckGroup2_2")->setChecked(true);
        // The tick turns on the strike-out style in entry 2 of the font styles.
        QCOMPARE(p.settingsDialog->controlValues().fontStyle[2], int(StyleStrikeOut));
    }

    void colourButtonsAskThePlatform()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), folder());
        p.platform.colorAnswers.push_back(QColor(0x11, 0x22, 0x33));
        p.settingsDialog->findChild<ColorButton*>("ColorButton6")->click();
        // The chosen colour is stored with red in the low byte and blue in the high one, so red
        // 0x11, green 0x22 and blue 0x33 give 0x332211.
        QCOMPARE(p.settingsDialog->controlValues().fontColor[6], 0x332211);
        // No answer is queued, so the colour dialog counts as cancelled and the earlier value
        // stays.
        p.settingsDialog->findChild<ColorButton*>("ColorButton6")->click();  // cancelled
        QCOMPARE(p.settingsDialog->controlValues().fontColor[6], 0x332211);
    }
};

// These tests create widgets, so they need a QApplication, while the session test runs on a
// QCoreApplication.
ALMARIN_TEST_MAIN(TestSettingsDialog, QApplication)
#include "test_settingsdialog.moc"
