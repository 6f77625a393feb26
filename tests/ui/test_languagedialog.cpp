// The language chooser and applying a language to every window.

#include "dialogdriver.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"
#include "core/settings/inifile.h"
#include "core/settings/settingsfile.h"
#include "ui/mainwindow/pageview.h"
#include "ui/widgets/radiogroup.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace almarin;
using namespace almarin::test;

namespace {

// Folder of the shipped language files. It ends in a slash, as every program folder passed to
// start in these tests does.
const QString Shipped = QStringLiteral(ALMARIN_SOURCE_DIR "/data/program/");

} // namespace

// Each slot makes its own temporary home folder, so a settings file written by one test never
// reaches another.
class TestLanguageDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With no settings file, start picks Russian, the first entry of the shipped list, and fills
    // every window's texts from it.
    void startsInRussianWithoutSettings()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), Shipped);
        QCOMPARE(p.state.language.current, QString("Russian"));
        // Each language is named in its own script, in list order, so index 0 is the Russian
        // entry.
        QCOMPARE(p.languageDialog->radio()->items(), (QStringList{"Русский", "English", "Deutsch"}));
        QCOMPARE(p.languageDialog->radio()->itemIndex(), 0);
        QCOMPARE(p.mainWindow->windowTitle(), QString("Almarin — календарь дней рождения"));
        QCOMPARE(p.mainWindow->findChild<QMenu*>("MenuItem1")->title(), QString("Вид"));
        QCOMPARE(p.mainWindow->action("ActionView2")->text(), QString("Месяц"));
        QCOMPARE(p.mainWindow->action("ActionView2")->toolTip(), QString("Календарь на месяц"));
        QCOMPARE(p.settingsDialog->windowTitle(), QString("Настройки"));
        QCOMPARE(p.languageDialog->windowTitle(), QString("Язык"));
        QCOMPARE(p.settingsDialog->tabs()->tabText(5), QString("Праздники"));
        QCOMPARE(p.holidayDialog->findChild<QLabel*>("Label1")->text(), QString("Праздник"));
        // Month names count from 1, so index 3 is March; day names start with Sunday at index 1.
        QCOMPARE(p.state.texts.monthNames[3], QString("Март"));
        QCOMPARE(p.state.texts.dayNames[1], QString("Воскресенье"));
        QCOMPARE(p.state.texts.dateFormat.text, QString("dd.MM.yyyy"));
        p.show();
        // The start date, 15 December 2026, written with the dd.MM.yyyy format checked above.
        QCOMPARE(p.mainWindow->dateField()->text(), QString("15.12.2026"));
    }

    // OK applies the choice for the rest of the run but writes nothing. A second Program in the
    // same home starts in Russian again.
    void okSwitchesUntilTheEnd()
    {
        QTemporaryDir home;
        {
            Program p;
            p.start(home.path(), Shipped);
            p.show();
            auto* horz = p.settingsDialog->findChild<QComboBox*>("HorzLines1");
            // A selection made before the switch, so the test can see whether it survives the new
            // item texts.
            horz->setCurrentIndex(4);
            auto* months = p.holidayDialog->findChild<QComboBox*>("ComboBox2");
            // A non-zero month, so the reset to index 0 after the switch can be seen.
            months->setCurrentIndex(5);
            // Taken before the switch so the page drawn afterwards can be told apart from it.
            const QImage russianPage = p.mainWindow->pageView()->image();
            // The handler is registered before chooseLanguage so that it runs when that call shows
            // the dialog.
            WhenShown(p.languageDialog, [&](QDialog*) {
                p.languageDialog->radio()->setItemIndex(1);
                p.languageDialog->confirm();
            });
            p.mainWindow->chooseLanguage();
            QCOMPARE(p.state.language.current, QString("English"));
            QCOMPARE(p.mainWindow->action("ActionView2")->text(), QString("Month"));
            QCOMPARE(p.settingsDialog->findChild<QLabel*>("LabelFont3")->text(), QString("Font"));
            QCOMPARE(p.settingsDialog->findChild<QTreeWidget*>("ListView1")->headerItem()->text(2), QString("Day"));
            QCOMPARE(p.settingsDialog->findChild<RadioGroup*>("TitleInput1")->items().at(1), QString("Custom"));
            // The selected entry survives, in the new language.
            QCOMPARE(horz->currentIndex(), 4);
            QCOMPARE(horz->currentText(), QString("2 rows at the bottom"));
            // The holiday dialog's month list starts over in the new language.
            QCOMPARE(months->itemText(2), QString("March"));
            QCOMPARE(months->currentIndex(), 0);
            QCOMPARE(months->currentText(), QString("January"));
            // The same 15 December 2026, now in the English month/day/year order.
            QCOMPARE(p.mainWindow->dateField()->text(), QString("12/15/2026"));
            // The page shown is already drawn in the new language.
            const QImage shown = p.mainWindow->pageView()->image();
            QVERIFY(shown != russianPage);
            // Drawing again must give the same image. This proves the switch drew the final page
            // and did not leave an old one.
            p.mainWindow->redrawPage();
            QCOMPARE(p.mainWindow->pageView()->image(), shown);
            // OK alone must not create the settings file.
            QVERIFY(!QFile::exists(p.state.locations.settingsFilePath()));
        }
        // The inner scope has already destroyed p, so this start reads only what is on disk.
        Program again;
        again.start(home.path(), Shipped);
        QCOMPARE(again.state.language.current, QString("Russian"));
    }

    // Save applies German (index 2) and stores it, so the next start in the same home uses it.
    void saveMakesTheChoiceLast()
    {
        QTemporaryDir home;
        // An unrelated section already in the file shows that saving keeps what it does not own.
        WriteFile(home.path() + "/Almarin/almarin.ini", "[MINE]\nX=1\n");
        {
            Program p;
            p.start(home.path(), Shipped);
            p.show();
            const QImage russianPage = p.mainWindow->pageView()->image();
            p.languageDialog->show();
            p.languageDialog->radio()->setItemIndex(2);
            // Save also hides the dialog, as checked on the next line.
            p.languageDialog->save();
            QVERIFY(!p.languageDialog->isVisible());
            QCOMPARE(p.mainWindow->action("ActionTune1")->text(), QString("Einstellungen"));
            // The page shown is drawn in the saved language too.
            const QImage shown = p.mainWindow->pageView()->image();
            QVERIFY(shown != russianPage);
            p.mainWindow->redrawPage();
            QCOMPARE(p.mainWindow->pageView()->image(), shown);
        }
        IniDocument ini;
        QVERIFY(ini.load(home.path() + "/Almarin/almarin.ini").ok);
        QCOMPARE(ReadRememberedLanguage(ini), QString("German"));
        // The foreign [MINE] entry is still there after the language was written.
        QCOMPARE(ini.value("MINE", "X"), std::optional<QString>("1"));
        Program again;
        again.start(home.path(), Shipped);
        // The next start selects the stored German, and its month names follow: index 3 is März.
        QCOMPARE(again.languageDialog->radio()->itemIndex(), 2);
        QCOMPARE(again.state.texts.monthNames[3], QString("März"));
    }

    // Cancel puts the radio group back on the language in use (index 0) and changes no text.
    void cancelReturnsToTheLanguageInUse()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), Shipped);
        p.languageDialog->show();
        p.languageDialog->radio()->setItemIndex(1);
        p.languageDialog->cancel();
        QCOMPARE(p.languageDialog->radio()->itemIndex(), 0);
        QCOMPARE(p.state.language.current, QString("Russian"));
        QCOMPARE(p.mainWindow->action("ActionView2")->text(), QString("Месяц"));
    }

    // The window opens with the focus on the language in use, also after it
    // was closed with the focus on a button.
    void opensOnTheLanguageInUse()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), Shipped);
        // Two rounds, each leaving the focus on a different button before closing. Each show must
        // still put the focus back on the checked radio button.
        for (const char* left : {"BitBtnCancel", "BitBtnSave"}) {
            p.languageDialog->show();
            const auto* focused = qobject_cast<QRadioButton*>(p.languageDialog->focusWidget());
            QVERIFY(focused);
            QVERIFY(focused->isChecked());
            QCOMPARE(focused->text(), QString("Русский"));
            p.languageDialog->findChild<QPushButton*>(left)->setFocus();
            p.languageDialog->cancel();
        }
    }

    void rememberedLanguageIsMatchedWithoutCase()
    {
        QTemporaryDir home;
        QTemporaryDir program;
        // Each list line reads "own name;English name;charset". Only English has a texts file
        // here.
        WriteFile(program.filePath("almarin.lng"), "Русский;Russian;RUSSIAN_CHARSET\nEnglish;English;ANSI\n");
        WriteFile(program.filePath("English.ini"), "[MAIN]\nCaption=From English\n");
        // A remembered language in lower case must still match the list entry "English", which is
        // index 1.
        WriteFile(home.path() + "/Almarin/almarin.ini", "[LANGUAGES]\nLANGUAGE=english\n");
        Program p;
        p.start(home.path(), program.path() + "/");
        QCOMPARE(p.languageDialog->radio()->itemIndex(), 1);
        QCOMPARE(p.mainWindow->windowTitle(), QString("From English"));
        // Russian.ini is missing there: choosing it gives the built-in texts.
        p.languageDialog->radio()->setItemIndex(0);
        p.languageDialog->confirm();
        // Without Russian.ini the built-in texts apply: the title "Almarin" and "View Month"
        // rather than the shipped texts.
        QCOMPARE(p.mainWindow->windowTitle(), QString("Almarin"));
        QCOMPARE(p.mainWindow->action("ActionView2")->text(), QString("View Month"));
    }

    // An empty program folder has no language list. The single built-in Russian entry stands in
    // for it, and the built-in title applies.
    void missingListOffersTheBuiltInLanguage()
    {
        QTemporaryDir home;
        QTemporaryDir program;
        Program p;
        p.start(home.path(), program.path() + "/");
        QCOMPARE(p.languageDialog->radio()->items(), QStringList{"Русский"});
        QCOMPARE(p.state.language.list, QStringList{"Russian;RUSSIAN_CHARSET"});
        QCOMPARE(p.state.language.current, QString("Russian"));
        QCOMPARE(p.mainWindow->windowTitle(), QString("Almarin"));
    }

    // A title stored in the settings file is the user's and stays through a language change.
    // Without one, the title follows the language until the settings are saved.
    void savedTitleIsNotReplacedByTheLanguage()
    {
        QTemporaryDir home;
        WriteFile(home.path() + "/Almarin/almarin.ini", "[TITLE]\nEDIT=Our family\n");
        Program p;
        p.start(home.path(), Shipped);
        QCOMPARE(p.settingsDialog->findChild<QLineEdit*>("TitleEdit1")->text(), QString("Our family"));
        p.languageDialog->radio()->setItemIndex(1);
        p.languageDialog->confirm();
        QCOMPARE(p.settingsDialog->findChild<QLineEdit*>("TitleEdit1")->text(), QString("Our family"));

        // A second program in a fresh home, with no stored title, shows each language's default
        // title.
        QTemporaryDir fresh;
        Program q;
        q.start(fresh.path(), Shipped);
        QCOMPARE(q.settingsDialog->findChild<QLineEdit*>("TitleEdit1")->text(), QString("Календарь"));
        q.languageDialog->radio()->setItemIndex(1);
        q.languageDialog->confirm();
        QCOMPARE(q.settingsDialog->findChild<QLineEdit*>("TitleEdit1")->text(), QString("Calendar"));
        // Once saved, the title is the user's.
        q.settingsDialog->save();
        q.languageDialog->radio()->setItemIndex(2);
        q.languageDialog->confirm();
        QCOMPARE(q.state.language.current, QString("German"));
        QCOMPARE(q.settingsDialog->findChild<QLineEdit*>("TitleEdit1")->text(), QString("Calendar"));
    }

    // The settings dialog is made when first opened: made after a change of
    // language, it shows that language as one made at start would, and a
    // title saved in the settings file stays.
    void settingsDialogMadeAfterALanguageChange_data()
    {
        // Each row gives the settings file's contents and the title expected after switching to
        // English.
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("title");
        QTest::newRow("no title of the user's") << QByteArray() << "Calendar";
        QTest::newRow("a saved title") << QByteArray("[TITLE]\nEDIT=Our family\n") << "Our family";
    }
    void settingsDialogMadeAfterALanguageChange()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, title);
        QTemporaryDir home;
        // An empty row writes no file at all, so the start has no settings to read.
        if (!settings.isEmpty())
            WriteFile(home.path() + "/Almarin/almarin.ini", settings);
        // ProgramWindows is built directly, without Program, so no window is shown and the
        // settings dialog is not made at start.
        AppState state;
        ScriptedPlatform platform;
        ProgramWindows windows(state, platform, StartEnvironment{Shipped, home.path(), QDate(2026, 12, 15)});
        windows.languageDialog().radio()->setItemIndex(1);
        windows.languageDialog().confirm();
        // No settings dialog exists yet; it is made by the settingsDialog call below.
        QVERIFY(!windows.mainWindow().findChild<SettingsDialog*>());
        SettingsDialog& dialog = windows.settingsDialog();
        QCOMPARE(dialog.windowTitle(), QString("Preferences"));
        QCOMPARE(dialog.tabs()->tabText(0), QString("Common"));
        QCOMPARE(dialog.findChild<QLineEdit*>("TitleEdit1")->text(), title);
        // Even the first entry of the weekday-start list is already in English.
        QCOMPARE(dialog.findChild<QComboBox*>("Localizat1")->itemText(0), QString("Monday (Europe)"));
    }
};

ALMARIN_TEST_MAIN(TestLanguageDialog, QApplication)
#include "test_languagedialog.moc"
