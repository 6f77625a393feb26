// The holidays that move in the windows: their part of the holidays tab
// (added, edited, deleted, presets, Save, the file read back at start) and
// the birthday export's options about them.

#include "core/calendar/holidaypresets.h"
#include "dialogdriver.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"
#include "ui/dialogs/languagedialog.h"
#include "ui/dialogs/movingholidaydialog.h"
#include "ui/dialogs/settingsdialog.h"
#include "ui/widgets/radiogroup.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

using namespace almarin;
using namespace almarin::test;

class TestMovingTab : public QObject {
    Q_OBJECT
    QTemporaryDir m_programFolder;
    QString folder() const { return m_programFolder.path() + "/"; }

private Q_SLOTS:
    void movingRulesAreAddedEditedDeletedAndSaved()
    {
        QTemporaryDir home;
        const QString movingFile = home.path() + "/Almarin/" + MovingFileName();
        {
            Program p;
            p.start(home.path(), folder());
            MovingList& list = p.state.holidays.moving;
            QTreeWidget* view = p.settingsDialog->movingView();
            QCOMPARE(view->topLevelItemCount(), 0);

            // Germany's preset, twice: the second adds nothing.
            p.settingsDialog->addPreset(int(HolidayPreset::Germany));
            QCOMPARE(p.settingsDialog->presetResult()->text(), QString("Holidays added: 6"));
            p.settingsDialog->addPreset(int(HolidayPreset::Germany));
            QCOMPARE(p.settingsDialog->presetResult()->text(), QString("Holidays added: 0"));
            QCOMPARE(list.rules.size(), 6);
            QCOMPARE(view->topLevelItemCount(), 6);
            QCOMPARE(view->topLevelItem(1)->text(0), QString("Ostermontag"));
            QCOMPARE(view->topLevelItem(1)->text(1), QString("Easter +1"));
            QCOMPARE(view->topLevelItem(4)->text(1), MovingRuleText(list.rules[4], p.state.texts));

            // Added through the dialog, at the end.
            MovingHolidayDialog* dialog = p.settingsDialog->movingDialog();
            WhenShown(dialog, [](QDialog* d) {
                d->findChild<QLineEdit*>("MovingName")->setText("Family Sunday");
                d->findChild<QComboBox*>("MovingKind")->setCurrentIndex(2);
                d->findChild<QComboBox*>("MovingWhich")->setCurrentIndex(1);
                d->findChild<QComboBox*>("MovingWeekday")->setCurrentIndex(6);
                d->findChild<QComboBox*>("MovingMonth")->setCurrentIndex(8);
                QVERIFY(!d->findChild<QSpinBox*>("MovingDays")->isVisibleTo(d));
                d->accept();
            });
            p.settingsDialog->addMovingHoliday();
            QCOMPARE(list.rules.size(), 7);
            QVERIFY(list.rules[6].sameAs(MovingRule::Nth(2, 7, 9, "Family Sunday")));
            // Weekday and month names are the language's (here the built-in ones).
            QCOMPARE(view->topLevelItem(6)->text(1),
                     "the second " + p.state.texts.dayNames[1] + " of " + p.state.texts.monthNames[9]);
            QVERIFY(IsHoliday(p.state.holidays, QDate(2027, 9, 12)));

            // The close box adds nothing.
            WhenShown(dialog, [](QDialog* d) { d->close(); });
            p.settingsDialog->addMovingHoliday();
            QCOMPARE(list.rules.size(), 7);

            // Karfreitag edited into the Orthodox Good Friday.
            view->setCurrentItem(view->topLevelItem(0));
            WhenShown(dialog, [](QDialog* d) {
                QCOMPARE(d->findChild<QLineEdit*>("MovingName")->text(), QString("Karfreitag"));
                QCOMPARE(d->findChild<QSpinBox*>("MovingDays")->value(), -2);
                d->findChild<QComboBox*>("MovingKind")->setCurrentIndex(1);
                d->accept();
            });
            p.settingsDialog->editMovingHoliday();
            QVERIFY(list.rules[0].sameAs(MovingRule::Easter(-2, "Karfreitag", true)));
            QCOMPARE(view->topLevelItem(0)->text(1), QString("Orthodox Easter -2"));

            // Delete asks first.
            view->setCurrentItem(view->topLevelItem(6));
            p.settingsDialog->deleteMovingHoliday();
            QCOMPARE(list.rules.size(), 7);
            p.platform.confirmAnswers.push_back(true);
            p.settingsDialog->deleteMovingHoliday();
            QCOMPARE(list.rules.size(), 6);

            // Save writes their file, and leaves the fixed holidays' file alone.
            p.settingsDialog->show();
            p.settingsDialog->save();
            QVERIFY(QFile::exists(movingFile));
            QVERIFY(!QFile::exists(p.state.locations.holidayFilePath));
        }
        Program again;
        again.start(home.path(), folder());
        const MovingList& read = again.state.holidays.moving;
        QCOMPARE(read.rules.size(), 6);
        QVERIFY(read.rules[0].sameAs(MovingRule::Easter(-2, "Karfreitag", true)));
        QCOMPARE(again.settingsDialog->movingView()->topLevelItemCount(), 6);
        QVERIFY(IsHoliday(again.state.holidays, QDate(2027, 5, 6)));  // Christi Himmelfahrt
    }

    // The lines of the file the program does not know stay as they were when
    // a preset is added and saved; a file that could not be read is named at
    // start and not written over.
    // The count of a country's added holidays squeezes no caption, button or
    // list of the holidays tab, in each shipped language.
    void presetCountSqueezesNothing()
    {
        const QString shipped = QStringLiteral(ALMARIN_SOURCE_DIR "/data/program/");
        for (int language = 0; language < 3; ++language) {
            QTemporaryDir home;
            Program p;
            p.start(home.path(), shipped);
            p.languageDialog->show();
            p.languageDialog->radio()->setItemIndex(language);
            p.languageDialog->confirm();
            SettingsDialog* dialog = p.settingsDialog;
            dialog->show();
            auto* box = dialog->findChild<QWidget*>("MovingBox1");
            dialog->tabs()->setCurrentWidget(dialog->tabs()->widget(dialog->tabs()->indexOf(box->parentWidget())));
            dialog->addPreset(int(HolidayPreset::Germany));
            QCoreApplication::processEvents();
            QVERIFY(box->isVisible());
            QVERIFY(!dialog->presetResult()->text().isEmpty());
            for (const char* row : {"MovingButtonBar", "PresetBar"})
                for (QWidget* w : box->findChild<QWidget*>(row)->findChildren<QWidget*>()) {
                    const QString what = QString("%1 %2 in language %3").arg(row, w->objectName()).arg(language);
                    QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(what));
                }
            dialog->hide();
        }
    }

    void fileKeepsItsLinesAndAnUnreadFileIsNotWritten()
    {
        QTemporaryDir home;
        const QString movingFile = home.path() + "/Almarin/" + MovingFileName();
        const QByteArray mine = "# my holidays\nweekday 6 7 3 Father's Day\nbirthday-of 42 a later rule\n";
        WriteFile(movingFile, mine);
        {
            Program p;
            p.start(home.path(), folder());
            QCOMPARE(p.state.holidays.moving.rules.size(), 1);
            p.settingsDialog->addPreset(int(HolidayPreset::UnitedStates));
            QCOMPARE(p.state.holidays.moving.rules.size(), 8);  // its Father's Day was there
            p.settingsDialog->show();
            p.settingsDialog->save();
            const QByteArray saved = ReadAll(movingFile);
            QVERIFY(saved.startsWith("# my holidays\nweekday 6 7 3 Father's Day\n"));
            QVERIFY(saved.contains("weekday 11 4 4 Thanksgiving Day\n"));
            QVERIFY(saved.endsWith("birthday-of 42 a later rule\n"));
        }

        QTemporaryDir other;
        QVERIFY(QDir().mkpath(other.path() + "/Almarin/" + MovingFileName()));  // a folder: not readable as a file
        Program p;
        p.start(other.path(), folder());
        QVERIFY(!p.state.holidays.moving.notRead.isEmpty());
        QCOMPARE(p.state.startupProblems.size(), 1);
        QVERIFY(p.state.startupProblems[0](p.state.texts).startsWith("The file of holidays that move"));
        p.settingsDialog->addPreset(int(HolidayPreset::Russia));
        p.settingsDialog->show();
        p.settingsDialog->save();
        QCOMPARE(p.platform.errors.size(), 1);
        QVERIFY(p.platform.errors[0].startsWith("The holidays that move could not be written to"));
        QVERIFY(p.settingsDialog->isVisible());
        p.settingsDialog->cancel();
    }

    // With holidays that move, the export's options ask whether the file
    // holds them and for which years (the last answer offered again); each
    // day becomes an all-day event of its own.
    void exportHoldsTheChosenYearsHolidays()
    {
        QTemporaryDir home;
        QTemporaryDir files;
        WriteFile(home.path() + "/Almarin/almarin.csv", "05011990Ann Smith\n");
        Program p;
        p.start(home.path(), folder());
        p.show();
        QAction* exportIcs = p.mainWindow->action("ActionExportIcs1");
        const int year = p.state.view.shownYear;

        // No rules: the holidays are not asked.
        const QString plain = files.filePath("plain.ics");
        p.platform.saveFileAnswers.push_back(plain);
        exportIcs->trigger();
        QCOMPARE(ReadAll(plain).count("BEGIN:VEVENT"), 1);
        QCOMPARE(p.platform.exportQuestions.size(), 1);
        QVERIFY(!p.platform.exportQuestions[0].askHolidays);

        p.settingsDialog->addPreset(int(HolidayPreset::UnitedKingdom));
        const QString path = files.filePath("with.ics");
        p.platform.saveFileAnswers.push_back(path);
        p.platform.exportAnswers.push_back(BirthdayExportChoice{0, true, 2026, 2027});
        exportIcs->trigger();
        QCOMPARE(p.platform.exportQuestions.size(), 2);
        const ExportQuestion asked = p.platform.exportQuestions[1];
        QVERIFY(asked.askHolidays);
        QCOMPARE(asked.proposed.holidays, false);
        QCOMPARE(asked.proposed.fromYear, year);
        QCOMPARE(asked.proposed.toYear, year + 4);
        const QByteArray ics = ReadAll(path);
        QCOMPARE(ics.count("BEGIN:VEVENT"), 1 + 2 * 7);
        QCOMPARE(ics.count("SUMMARY:Spring bank holiday\r\n"), 2);
        QVERIFY(ics.contains("DTSTART;VALUE=DATE:20260525\r\n"));
        QVERIFY(ics.contains("DTSTART;VALUE=DATE:20270531\r\n"));
        QVERIFY(ics.contains("DTEND;VALUE=DATE:20270601\r\n"));
        QVERIFY(ics.contains(HolidayUid("Good Friday", QDate(2027, 3, 26)).toUtf8()));

        // Cancelling the options writes nothing and asks for no file; the
        // answer before stays the one offered.
        p.platform.exportAnswers.push_back(std::nullopt);
        const int asks = p.platform.questions.size();
        exportIcs->trigger();
        QCOMPARE(p.platform.questions.size(), asks + 1);
        QCOMPARE(p.platform.questions.last(), QString("birthday export"));

        // Offered again as last answered; left out, the file holds the
        // birthdays alone.
        const QString without = files.filePath("without.ics");
        p.platform.saveFileAnswers.push_back(without);
        p.platform.exportAnswers.push_back(BirthdayExportChoice{0, false, 2026, 2027});
        exportIcs->trigger();
        const ExportQuestion again = p.platform.exportQuestions.last();
        QVERIFY(again.askHolidays);
        QCOMPARE(again.proposed.holidays, true);
        QCOMPARE(again.proposed.fromYear, 2026);
        QCOMPARE(again.proposed.toYear, 2027);
        QCOMPARE(ReadAll(without).count("BEGIN:VEVENT"), 1);
        QVERIFY(p.platform.saveFileAnswers.empty());
    }
};

ALMARIN_TEST_MAIN(TestMovingTab, QApplication)
#include "test_movingtab.moc"
