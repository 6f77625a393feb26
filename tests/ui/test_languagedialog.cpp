// The language chooser and applying a language to every window.

#include "dialogdriver.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"
#include "core/settings/inifile.h"
#include "core/settings/settingsfile.h"
#include "ui/widgets/radiogroup.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

using namespace almarin;
using namespace almarin::test;

namespace {

const QString Shipped = QStringLiteral(ALMARIN_SOURCE_DIR "/data/program/");

} // namespace

class TestLanguageDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsInRussianWithoutSettings()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), Shipped);
        QCOMPARE(p.state.language.current, QString("Russian"));
        QCOMPARE(p.lang->radio()->items(), (QStringList{"Русский", "English", "Deutsch"}));
        QCOMPARE(p.lang->radio()->itemIndex(), 0);
        QCOMPARE(p.event->windowTitle(), QString("Almarin — календарь дней рождения"));
        QCOMPARE(p.event->findChild<QMenu*>("MenuItem1")->title(), QString("Вид"));
        QCOMPARE(p.event->action("ActionView2")->text(), QString("Месяц"));
        QCOMPARE(p.event->action("ActionView2")->toolTip(), QString("Календарь на месяц"));
        QCOMPARE(p.tune->windowTitle(), QString("Настройки"));
        QCOMPARE(p.tune->tabs()->tabText(5), QString("Праздники"));
        QCOMPARE(p.holiday->findChild<QLabel*>("Label1")->text(), QString("Праздник"));
        QCOMPARE(p.state.texts.monthNames[3], QString("Март"));
        QCOMPARE(p.state.texts.dayNames[1], QString("Воскресенье"));
        QCOMPARE(p.state.texts.dateFormat.text, QString("dd.MM.yyyy"));
        p.show();
        QCOMPARE(p.event->dateField()->text(), QString("15.12.2026"));
    }

    void okSwitchesUntilTheEnd()
    {
        QTemporaryDir home;
        {
            Program p;
            p.start(home.path(), Shipped);
            p.show();
            auto* horz = p.tune->findChild<QComboBox*>("HorzLines1");
            horz->setCurrentIndex(4);
            auto* months = p.holiday->findChild<QComboBox*>("ComboBox2");
            months->setCurrentIndex(5);
            WhenShown(p.lang, [&](QDialog*) {
                p.lang->radio()->setItemIndex(1);
                p.lang->BitBtnOKClick();
            });
            p.event->ActionLang1Execute();
            QCOMPARE(p.state.language.current, QString("English"));
            QCOMPARE(p.event->action("ActionView2")->text(), QString("Month"));
            QCOMPARE(p.tune->findChild<QLabel*>("LabelFont3")->text(), QString("Font"));
            QCOMPARE(p.tune->findChild<QTreeWidget*>("ListView1")->headerItem()->text(2), QString("Day"));
            QCOMPARE(p.tune->findChild<RadioGroup*>("TitleInput1")->items().at(1), QString("Custom"));
            // The selected entry survives, in the new language.
            QCOMPARE(horz->currentIndex(), 4);
            QCOMPARE(horz->currentText(), QString("2 rows at the bottom"));
            // The holiday dialog's month list starts over in the new language.
            QCOMPARE(months->itemText(2), QString("March"));
            QCOMPARE(months->currentIndex(), 0);
            QCOMPARE(months->currentText(), QString("January"));
            QCOMPARE(p.event->dateField()->text(), QString("12/15/2026"));
            QVERIFY(!QFile::exists(p.state.locations.settingsFilePath()));
        }
        Program again;
        again.start(home.path(), Shipped);
        QCOMPARE(again.state.language.current, QString("Russian"));
    }

    void saveMakesTheChoiceLast()
    {
        QTemporaryDir home;
        WriteFile(home.path() + "/Almarin/almarin.ini", "[MINE]\nX=1\n");
        {
            Program p;
            p.start(home.path(), Shipped);
            p.lang->show();
            p.lang->radio()->setItemIndex(2);
            p.lang->BitBtnSaveClick();
            QVERIFY(!p.lang->isVisible());
            QCOMPARE(p.event->action("ActionTune1")->text(), QString("Einstellungen"));
        }
        IniDocument ini;
        QVERIFY(ini.load(home.path() + "/Almarin/almarin.ini").ok);
        QCOMPARE(ReadRememberedLanguage(ini), QString("German"));
        QCOMPARE(ini.value("MINE", "X"), std::optional<QString>("1"));
        Program again;
        again.start(home.path(), Shipped);
        QCOMPARE(again.lang->radio()->itemIndex(), 2);
        QCOMPARE(again.state.texts.monthNames[3], QString("März"));
    }

    void cancelReturnsToTheLanguageInUse()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), Shipped);
        p.lang->show();
        p.lang->radio()->setItemIndex(1);
        p.lang->BitBtnCancelClick();
        QCOMPARE(p.lang->radio()->itemIndex(), 0);
        QCOMPARE(p.state.language.current, QString("Russian"));
        QCOMPARE(p.event->action("ActionView2")->text(), QString("Месяц"));
    }

    void rememberedLanguageIsMatchedWithoutCase()
    {
        QTemporaryDir home;
        QTemporaryDir program;
        WriteFile(program.filePath("almarin.lng"), "Русский;Russian;RUSSIAN_CHARSET\nEnglish;English;ANSI\n");
        WriteFile(program.filePath("English.ini"), "[MAIN]\nCaption=From English\n");
        WriteFile(home.path() + "/Almarin/almarin.ini", "[LANGUAGES]\nLANGUAGE=english\n");
        Program p;
        p.start(home.path(), program.path() + "/");
        QCOMPARE(p.lang->radio()->itemIndex(), 1);
        QCOMPARE(p.event->windowTitle(), QString("From English"));
        // Russian.ini is missing there: choosing it gives the built-in texts.
        p.lang->radio()->setItemIndex(0);
        p.lang->BitBtnOKClick();
        QCOMPARE(p.event->windowTitle(), QString("Almarin"));
        QCOMPARE(p.event->action("ActionView2")->text(), QString("View Month"));
    }

    void missingListOffersTheBuiltInLanguage()
    {
        QTemporaryDir home;
        QTemporaryDir program;
        Program p;
        p.start(home.path(), program.path() + "/");
        QCOMPARE(p.lang->radio()->items(), QStringList{"Русский"});
        QCOMPARE(p.state.language.list, QStringList{"Russian;RUSSIAN_CHARSET"});
        QCOMPARE(p.state.language.current, QString("Russian"));
        QCOMPARE(p.event->windowTitle(), QString("Almarin"));
    }

    void savedTitleIsNotReplacedByTheLanguage()
    {
        QTemporaryDir home;
        WriteFile(home.path() + "/Almarin/almarin.ini", "[TITLE]\nEDIT=Our family\n");
        Program p;
        p.start(home.path(), Shipped);
        QCOMPARE(p.tune->findChild<QLineEdit*>("TitleEdit1")->text(), QString("Our family"));
        p.lang->radio()->setItemIndex(1);
        p.lang->BitBtnOKClick();
        QCOMPARE(p.tune->findChild<QLineEdit*>("TitleEdit1")->text(), QString("Our family"));

        QTemporaryDir fresh;
        Program q;
        q.start(fresh.path(), Shipped);
        QCOMPARE(q.tune->findChild<QLineEdit*>("TitleEdit1")->text(), QString("Календарь"));
        q.lang->radio()->setItemIndex(1);
        q.lang->BitBtnOKClick();
        QCOMPARE(q.tune->findChild<QLineEdit*>("TitleEdit1")->text(), QString("Calendar"));
    }
};

ALMARIN_TEST_MAIN(TestLanguageDialog, QApplication)
#include "test_languagedialog.moc"
