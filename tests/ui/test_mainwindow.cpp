// The main window: start-up and shutdown, the menus, tool bar and shortcuts,
// the page commands and the date picker.

#include "ui/mainwindow/pageview.h"
#include "ui/platform/qtplatform.h"
#include "dialogdriver.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QToolBar>

using namespace almarin;
using namespace almarin::test;

namespace {

// Lists a menu's entries by object name, with "-" for each separator, so one list comparison
// checks a menu's whole layout.
QStringList MenuEntries(QMenu* menu)
{
    QStringList names;
    for (QAction* a : menu->actions())
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return names;
}

} // namespace

// The program folder is one empty temporary folder shared by all slots. No language files are
// found there, so the built-in texts and date format apply.
class TestMainWindow : public QObject {
    Q_OBJECT
    QTemporaryDir m_programFolder;
    // The trailing slash matches how start is given program folders everywhere in these tests.
    QString programFolder() const { return m_programFolder.path() + "/"; }

private Q_SLOTS:
    // A first start creates the data folder, its "foto" folder and an empty almarin.csv. It opens
    // the year page on the start date, 15 December 2026.
    void firstStartCreatesTheDataFiles()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder());
        const QString data = home.path() + "/Almarin/";
        QCOMPARE(p.state.locations.dataFolder, data);
        QVERIFY(QFileInfo(data + "foto").isDir());
        QCOMPARE(QFileInfo(data + "almarin.csv").size(), 0);
        QVERIFY(p.state.persons.isEmpty());
        QCOMPARE(p.state.view.viewMode, int(YearView));
        QCOMPARE(p.state.view.pickerDate, QDate(2026, 12, 15));

        p.show();
        QVERIFY(p.platform.errors.isEmpty());
        QCOMPARE(p.mainWindow->dateField()->text(), QString("12/15/2026"));
        QVERIFY(!p.mainWindow->findChild<QProgressBar*>("ProgressBar1")->isVisible());
        // The page fills the scroll box's viewport exactly. With no persons, the pixel at (5,5) is
        // white.
        QCOMPARE(p.mainWindow->pageView()->size(), p.mainWindow->scrollBox()->viewport()->size());
        QCOMPARE(p.mainWindow->pageView()->image().pixel(5, 5), qRgb(255, 255, 255));
    }

    // A home path of only spaces counts as none, so the data files go into the program folder
    // itself.
    void withoutHomeTheProgramFolderHoldsTheData()
    {
        QTemporaryDir folder;
        Program p;
        p.start("   ", folder.path() + "/");
        QCOMPARE(p.state.locations.dataFolder, folder.path() + "/");
        QVERIFY(QFileInfo::exists(folder.path() + "/almarin.csv"));
        QVERIFY(QFileInfo(folder.path() + "/foto").isDir());
    }

    void closingWritesThePersonsAndTheNextStartReadsThem()
    {
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.path() + "/Almarin"));
        const QString file = home.path() + "/Almarin/almarin.csv";
        // Records are month, day, year, then the name, with CRLF line ends. "xx" is not a month.
        // The two Ann lines differ only in case and count as one: 4 lines give 3 persons.
        WriteFile(file, "05201987Bob\r\nxx011990Damaged\r\n01011990Ann\r\n01011990ANN\r\n");
        {
            Program p;
            p.start(home.path(), programFolder());
            QCOMPARE(p.state.persons.count(), 3);
            p.show();
            // The day and month pages are drawn with the damaged record present before closing.
            p.mainWindow->showDay();  // the damaged record belongs to no day
            p.mainWindow->showMonth();
            p.mainWindow->close();
        }
        // Written back sorted as text with LF line ends. The unreadable record is kept, and "Ann"
        // is the spelling that remains.
        QCOMPARE(ReadAll(file), QByteArray("01011990Ann\n05201987Bob\nxx011990Damaged\n"));
        Program again;
        again.start(home.path(), programFolder());
        QCOMPARE(again.state.persons.lines(), (QStringList{"01011990Ann", "05201987Bob", "xx011990Damaged"}));
    }

    // The persons file is replaced by a folder, so every write fails. The first question removes
    // the folder and answers Retry, so the second write succeeds and only one question is asked.
    void failedShutdownWriteAsksAndCanTryAgain()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder());
        p.state.persons.insertSorted("01011990Ann");
        const QString file = p.state.locations.personFilePath;
        // A folder where the file belongs makes every write fail.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file));
        int asked = 0;
        p.platform.onRetryOrQuit = [&](const QString& text) {
            ++asked;
            if (asked == 1) {
                // QVERIFY returns from the function it sits in, so it needs a void lambda. The
                // callback itself must return a choice.
                [&] { QVERIFY(text.contains(file)); }();
                QDir().rmdir(file);  // the user makes room and tries again
            }
            return Platform::SaveFailureChoice::Retry;
        };
        p.mainWindow->close();
        QCOMPARE(asked, 1);
        QCOMPARE(ReadAll(file), QByteArray("01011990Ann\n"));
    }

    // No answer is scripted here. The single question ends the close, and the folder standing in
    // the file's place is left as it was.
    void quittingAfterAFailedWriteLeavesTheFileAlone()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder());
        const QString file = p.state.locations.personFilePath;
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file));
        p.mainWindow->close();
        QCOMPARE(p.platform.retryQuestions.size(), 1);
        QVERIFY(QFileInfo(file).isDir());
    }

    // A folder named almarin.csv cannot be read. The start reports one error naming that path, and
    // the folder is never written over.
    void problemsAtStartAreShownAndNothingIsOverwritten()
    {
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.path() + "/Almarin/almarin.csv"));  // unreadable as a file
        Program p;
        p.start(home.path(), programFolder());
        p.show();
        QCOMPARE(p.platform.errors.size(), 1);
        QVERIFY(p.platform.errors[0].contains(home.path() + "/Almarin/almarin.csv"));
        // Nothing added: nothing to lose, closed without a question.
        p.mainWindow->close();
        // Without changes there is nothing to lose, so closing asks no question.
        QCOMPARE(p.platform.retryQuestions.size(), 0);
        QVERIFY(QFileInfo(home.path() + "/Almarin/almarin.csv").isDir());

        // A person added: the question says the file is not replaced.
        Program again;
        again.start(home.path(), programFolder());
        again.state.persons.insertSorted("01011990Ann");
        again.mainWindow->close();
        QCOMPARE(again.platform.retryQuestions.size(), 1);
        // Once a person is added, closing asks once, and the question says that the file is not
        // replaced.
        QVERIFY(again.platform.retryQuestions[0].contains("not replaced"));
        QVERIFY(QFileInfo(home.path() + "/Almarin/almarin.csv").isDir());
    }

    // Checks the menu titles, each menu's entries in order, and the tool bar's order. The bar's
    // unnamed widget entries are dropped before comparing.
    void menusCarryEveryAction()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder());
        QStringList titles;
        for (QAction* a : p.mainWindow->menuBar()->actions())
            titles << a->menu()->objectName() + "=" + a->text();
        QCOMPARE(titles, (QStringList{"MenuItem1=View", "MenuItem2=Data", "MenuItem3=Edit", "MenuItem4=Search",
                                      "MenuItem5=Print", "MenuItem6=Service", "MenuItem7=Help", "MenuItem8=Logout"}));
        auto menu = [&](const char* name) { return p.mainWindow->findChild<QMenu*>(name); };
        QCOMPARE(MenuEntries(menu("MenuItem1")),
                 (QStringList{"ActionView1", "ActionView2", "ActionView3", "-", "ActionUpcoming1"}));
        QCOMPARE(MenuEntries(menu("MenuItem2")), (QStringList{"ActionAdd1", "ActionEdit1", "ActionSave1", "ActionYearPdf1",
                                                               "ActionDel1", "-", "ActionExportIcs1"}));
        QCOMPARE(MenuEntries(menu("MenuItem3")), (QStringList{"EditUndo1", "EditRedo1", "-", "EditCut1", "EditCopy1",
                                                              "EditPaste1", "-", "EditSelectAll1"}));
        QCOMPARE(MenuEntries(menu("MenuItem4")), (QStringList{"ActionFind1"}));
        QCOMPARE(MenuEntries(menu("MenuItem5")), (QStringList{"ActionPreview1", "ActionPrintS1", "ActionPrint1", "-", "ActionYearCal1"}));
        QCOMPARE(MenuEntries(menu("MenuItem6")), (QStringList{"ActionImport1", "ActionLang1", "-", "ActionTune1"}));
        QCOMPARE(MenuEntries(menu("MenuItem7")), (QStringList{"ActionHelp1", "ActionHome1", "ActionLetter1", "-",
                                                              "ActionAbout1"}));
        QCOMPARE(MenuEntries(menu("MenuItem8")), (QStringList{"ActionExit1"}));

        QStringList tools;
        for (QAction* a : p.mainWindow->findChild<QToolBar*>("ToolBar1")->actions())
            tools << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        tools.removeAll(QString());  // the date field, the spacer and the progress bar
        QCOMPARE(tools, (QStringList{"ActionView1", "ActionView2", "ActionView3", "ActionUpcoming1", "-", "ActionAdd1", "ActionEdit1",
                                     "ActionDel1", "ActionFind1", "-", "ActionSave1", "ActionPrint1", "ActionPreview1",
                                     "-", "ActionTune1", "ActionHelp1", "-", "ActionExit1"}));
        QVERIFY(p.mainWindow->findChild<QLineEdit*>("ViewDate1"));
        QVERIFY(p.mainWindow->findChild<QScrollArea*>("ScrollBox1"));
        QVERIFY(p.mainWindow->findChild<PageView*>("PaintBox1"));
    }

    // Alt alone puts the menu bar in keyboard mode; the menu that the arrow
    // keys and Enter would open is then drawn highlighted.
    void altHighlightsTheChosenMenu()
    {
        // Pressing and releasing Alt alone gives the menu bar focus with the first menu active,
        // and changes how it is drawn. Escape gives the focus back and restores the earlier image.
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder());
        p.show();
        QMenuBar* bar = p.mainWindow->menuBar();
        const QRect first = bar->actionGeometry(bar->actions().constFirst());
        const QImage before = bar->grab(first).toImage();

        QTest::keyPress(p.mainWindow, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(p.mainWindow, Qt::Key_Alt, Qt::NoModifier);
        QVERIFY(bar->hasFocus());
        QCOMPARE(bar->activeAction(), bar->actions().constFirst());
        QVERIFY(bar->grab(first).toImage() != before);

        QTest::keyClick(bar, Qt::Key_Escape);
        QVERIFY(!bar->hasFocus());
        QCOMPARE(bar->grab(first).toImage(), before);
    }

    // Outside keyboard mode the menu bar looks as the application's style
    // draws a menu bar, also after that style changed while the program runs
    // (as a desktop's theme may change it).
    void menuBarFollowsTheApplicationStyle()
    {
        // A fresh menu bar with the same titles and size serves as the reference look. The bar is
        // compared with it under the starting style and then under "Windows".
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder());
        p.show();
        QMenuBar* bar = p.mainWindow->menuBar();
        // A bar of the same menus in the same window, on the application's style.
        const auto plainLook = [bar, &p] {
            QMenuBar plain(p.mainWindow);
            for (QAction* a : bar->actions())
                plain.addMenu(a->text());
            plain.resize(bar->size());
            return plain.grab().toImage();
        };
        const QString started = QApplication::style()->name();
        // The destructor puts the starting style back even when a QVERIFY returns early, so later
        // tests see the usual style.
        struct Restore {
            QString name;
            ~Restore() { QApplication::setStyle(name); }
        } restore{started};
        for (const QString& style : {started, QStringLiteral("Windows")}) {
            if (style != started) {
                QVERIFY(QApplication::setStyle(style));
                // Lets the style change reach the widgets before the bar is grabbed.
                QCoreApplication::processEvents();
            }
            QVERIFY2(bar->grab().toImage() == plainLook(), qPrintable(style));
        }
    }

    // The tool bar's items stand one pixel in from its edges (the bar has no
    // frame of the style's), also after a change of style.
    void toolBarItemsStandOnePixelIn()
    {
        // The bar must be exactly the tallest visible item plus 2 pixels, one above and one below,
        // and the date field must stand at x 1. This is checked before and after a style change.
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder());
        p.show();
        auto* bar = p.mainWindow->findChild<QToolBar*>("ToolBar1");
        for (const bool styleChanged : {false, true}) {
            if (styleChanged) {
                // The event is sent straight to the bar to check that its layout is applied again
                // after a style change.
                QEvent change(QEvent::StyleChange);
                QApplication::sendEvent(bar, &change);
                QCoreApplication::processEvents();
            }
            int tallest = 0;
            for (QAction* a : bar->actions())
                if (QWidget* item = bar->widgetForAction(a); item && item->isVisible())
                    tallest = std::max(tallest, item->height());
            QVERIFY(tallest > 0);
            QCOMPARE(bar->height(), tallest + 2);
            QCOMPARE(p.mainWindow->dateField()->x(), 1);
        }
    }

    // Built-in captions and shortcuts. The edit actions carry Russian captions with & marking the
    // mnemonic letter. An empty key text gives an empty sequence, meaning no shortcut.
    void shortcuts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        const auto row = [](const char* a, const char* c, const char* k) {
            QTest::newRow(a) << QString(a) << QString::fromUtf8(c) << QKeySequence(QString(k));
        };
        row("ActionView1", "Year", "F2");
        row("ActionView2", "Month", "F3");
        row("ActionView3", "Day", "F4");
        row("ActionAdd1", "Add", "Ctrl+Ins");
        row("ActionEdit1", "Edit", "Ctrl+F2");
        row("ActionSave1", "Save", "Ctrl+F3");
        row("ActionDel1", "Delete", "Ctrl+Del");
        row("ActionFind1", "Find", "F7");
        row("ActionPreview1", "Preview", "Ctrl+F6");
        row("ActionPrintS1", "Setup", "Ctrl+F7");
        row("ActionPrint1", "Type", "Ctrl+F8");
        row("ActionImport1", "Import Data", "");
        row("ActionLang1", "Language", "");
        row("ActionTune1", "Preferences", "F9");
        row("ActionHelp1", "Content", "F1");
        row("ActionHome1", "Home", "");
        row("ActionLetter1", "Letter", "");
        row("ActionAbout1", "About", "");
        row("ActionExit1", "Exit", "");
        row("EditUndo1", "Отменит&ь", "Ctrl+Z");
        row("EditRedo1", "Верну&ть", "Ctrl+Shift+Z");
        row("EditCut1", "Выре&зать", "Ctrl+X");
        row("EditCopy1", "Копиров&ать", "Ctrl+C");
        row("EditPaste1", "&Вставить", "Ctrl+V");
        row("EditSelectAll1", "Вы&брать все...", "Ctrl+A");
    }
    void shortcuts()
    {
        QFETCH(QString, action);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        // The main window alone, before any language is applied.
        QTemporaryDir home;
        AppState state;
        ScriptedPlatform platform;
        // Built straight from the state, the platform and a start environment, with no Program, so
        // no language file is ever applied.
        MainWindow event(state, platform, {programFolder(), home.path(), QDate(2026, 12, 15)});
        QAction* a = event.action(action);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut(), shortcut);
    }

    // F3, F4 and F2 switch pages. A Day page reached from the Month page lists that month's
    // persons, and the Year page lists everybody again.
    void functionKeysSwitchPagesAndPersonKeysWaitForTheDayPage()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder());
        p.show();
        // Waiting until the window is active makes the simulated keys reach it.
        QVERIFY(QTest::qWaitForWindowActive(p.mainWindow));
        QTest::keyClick(p.mainWindow, Qt::Key_F3);
        QCOMPARE(p.state.view.viewMode, int(MonthView));
        QTest::keyClick(p.mainWindow, Qt::Key_F4);
        QCOMPARE(p.state.view.viewMode, int(DayView));
        QCOMPARE(p.state.view.rangeView, int(MonthPersons));
        QTest::keyClick(p.mainWindow, Qt::Key_F2);
        QCOMPARE(p.state.view.viewMode, int(YearView));
        QCOMPARE(p.state.view.rangeView, int(AllPersons));

        const int persons = p.state.persons.count();
        // On the year page, the Edit and Delete keys neither change the page nor remove anyone,
        // and ask nothing.
        QTest::keyClick(p.mainWindow, Qt::Key_F2, Qt::ControlModifier);
        QTest::keyClick(p.mainWindow, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(p.state.view.viewMode, int(YearView));
        QCOMPARE(p.state.persons.count(), persons);
        QVERIFY(p.platform.questions.isEmpty());
    }

    void pageCommandsFollowThePickerDate()
    {
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.path() + "/Almarin"));
        // Start date 3 March 2026. A, B and C have March birthdays and D an April one, so March
        // holds three persons.
        WriteFile(home.path() + "/Almarin/almarin.csv", "03031990A\n03031991B\n03071990C\n04011990D\n");
        Program p;
        p.start(home.path(), programFolder(), QDate(2026, 3, 3));
        p.show();
        ViewState& v = p.state.view;

        // Year -> Month: the month's persons; Month again changes nothing.
        p.mainWindow->showMonth();
        QCOMPARE(v.viewMode, int(MonthView));
        QCOMPARE(v.rangeView, int(MonthPersons));
        // The second showMonth must leave this stale value untouched, proving it does not
        // recompute the page.
        v.shownMonth = 7;  // a stale value proves the second Month does not decode again
        p.mainWindow->showMonth();
        QCOMPARE(v.shownMonth, 7);

        // Day from the Month page keeps the month's persons.
        p.mainWindow->showDay();
        QCOMPARE(v.shownMonth, 3);
        // The sorted list puts A, B and C first, so March's range starts at 0 and holds 3.
        QCOMPARE(v.visibleFirst, 0);
        QCOMPARE(v.visibleCount, 3);
        p.mainWindow->showDay();
        QCOMPARE(v.visibleCount, 3);

        // Day from the Year page lists everybody.
        p.mainWindow->showYear();
        p.mainWindow->showDay();
        QCOMPARE(v.rangeView, int(AllPersons));
        // From the Year page the Day page covers all four persons and selects one of them.
        QCOMPARE(v.visibleCount, 4);
        QVERIFY(v.hasCurrentPerson());
    }

    void datePickerShowsThePickedDate()
    {
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.path() + "/Almarin"));
        // Sorted, the persons are A (March 3), D (April 1) and E (April 2).
        WriteFile(home.path() + "/Almarin/almarin.csv", "03031990A\n04011990D\n04021990E\n");
        Program p;
        p.start(home.path(), programFolder(), QDate(2026, 3, 3));
        p.show();
        p.mainWindow->showMonth();
        p.mainWindow->showDay();
        QCOMPARE(p.state.view.visibleCount, 1);

        // Cancelled: nothing changes.
        p.mainWindow->pickDate();
        QCOMPARE(p.platform.datePickerStarts, QList<QDate>{QDate(2026, 3, 3)});
        QCOMPARE(p.state.view.pickerDate, QDate(2026, 3, 3));

        // Confirmed: the date, the field, the grid column and the range follow.
        p.platform.dateAnswers.push_back(QDate(2026, 4, 2));
        p.mainWindow->pickDate();
        QCOMPARE(p.state.view.pickerDate, QDate(2026, 4, 2));
        QCOMPARE(p.state.view.shownMonth, 4);
        QCOMPARE(p.state.view.shownDay, 2);
        QCOMPARE(p.mainWindow->dateField()->text(), QString("04/02/2026"));
        QCOMPARE(p.state.view.firstWeekdayColumn, 2);  // 1 April 2026 is a Wednesday
        QCOMPARE(p.state.view.visibleFirst, 1);
        // April's persons D and E sit at positions 1 and 2 of the sorted list, so the range starts
        // at 1 and holds 2.
        QCOMPARE(p.state.view.visibleCount, 2);
        QCOMPARE(p.state.view.viewMode, int(DayView));

        // A click into the date field opens the picker.
        p.platform.dateAnswers.push_back(QDate(2027, 1, 1));
        QTest::mouseClick(p.mainWindow->dateField(), Qt::LeftButton);
        QCOMPARE(p.state.view.pickerDate, QDate(2027, 1, 1));

        // The keys that open a combo box open it too, and it is given the
        // language's date format and the settings' first weekday. F4 stays
        // the Day page's key in the main window.
        p.state.settings.weekStart = 1;
        const struct { Qt::Key key; Qt::KeyboardModifiers mods; QDate answer; } keys[] = {
            {Qt::Key_Down, Qt::AltModifier, QDate(2027, 2, 1)},
            {Qt::Key_Space, Qt::NoModifier, QDate(2027, 4, 1)},
        };
        for (const auto& k : keys) {
            p.platform.dateAnswers.push_back(k.answer);
            QTest::keyClick(p.mainWindow->dateField(), k.key, k.mods);
            QCOMPARE(p.state.view.pickerDate, k.answer);
        }
        QCOMPARE(p.platform.datePickerFirstDays.last(), Qt::Sunday);
        QCOMPARE(p.platform.datePickerFormats.last(), p.state.texts.dateFormat.text);
        // Five openings so far: the cancelled one, the confirmed one, the click and the two keys.
        QCOMPARE(p.platform.datePickerStarts.size(), 5);
        QTest::keyClick(p.mainWindow->dateField(), Qt::Key_Down);  // Down alone does not open it
        QCOMPARE(p.platform.datePickerStarts.size(), 5);

        // Tab reaches the field; the window's keys keep working there.
        QApplication::setActiveWindow(p.mainWindow);
        p.mainWindow->showMonth();
        QTest::keyClick(p.mainWindow, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p.mainWindow->dateField());
        // F4 in the field switches to the Day page and does not open the picker, so the count
        // stays 5.
        QTest::keyClick(p.mainWindow->dateField(), Qt::Key_F4);
        QCOMPARE(p.state.view.viewMode, int(DayView));
        QCOMPARE(p.platform.datePickerStarts.size(), 5);
        bool added = false;
        // Ctrl+Insert is Copy in a text field, but here it still runs the window's Add action. The
        // handler closes the person dialog so the test can go on.
        WhenShown(p.personDialog, [&added](QDialog* d) {
            added = true;
            d->reject();
        });
        QTest::keyClick(p.mainWindow->dateField(), Qt::Key_Insert, Qt::ControlModifier);  // a field's Copy key
        QVERIFY(added);
    }

    // Questions carry the window language's captions on their buttons.
    void questionsAreCaptionedInTheWindowLanguage()
    {
        // QtPlatform shows a real message box. The timer fires once confirm's modal loop runs,
        // records both button texts, and clicks Cancel so confirm returns false.
        QtPlatform platform;
        QStringList captions;
        QTimer::singleShot(0, [&captions] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            captions << box->button(QMessageBox::Ok)->text() << box->button(QMessageBox::Cancel)->text();
            box->button(QMessageBox::Cancel)->click();
        });
        QVERIFY(!platform.confirm(nullptr, QStringLiteral("Удалить?"), QStringLiteral("Иванов Иван"),
                                  QStringLiteral("ОК"), QStringLiteral("Отмена")));
        QCOMPARE(captions, (QStringList{QStringLiteral("ОК"), QStringLiteral("Отмена")}));
    }

    // A 3000-pixel-high image in a 600×400 window makes the page scrollable. With rows 40 pixels
    // high, two Downs reach 80 and an Up goes back to 40.
    void upAndDownScrollByARow()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder());
        p.show(QSize(600, 400));
        p.mainWindow->pageView()->showImage(QImage(600, 3000, QImage::Format_RGB32));
        p.state.geometry.cellHeight = 40;
        QCoreApplication::processEvents();
        QScrollBar* bar = p.mainWindow->scrollBox()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QTest::keyClick(p.mainWindow, Qt::Key_Down);
        QTest::keyClick(p.mainWindow, Qt::Key_Down);
        QCOMPARE(bar->value(), 80);
        QTest::keyClick(p.mainWindow, Qt::Key_Up);
        QCOMPARE(bar->value(), 40);

        // Page Down and Page Up by a screenful, End and Home to the ends.
        const int screen = bar->pageStep();
        // The screen step must differ from a row step, or the Page Down check could not tell them
        // apart.
        QVERIFY(screen > 40);
        QTest::keyClick(p.mainWindow, Qt::Key_PageDown);
        QCOMPARE(bar->value(), 40 + screen);
        QTest::keyClick(p.mainWindow, Qt::Key_PageUp);
        QCOMPARE(bar->value(), 40);
        QTest::keyClick(p.mainWindow, Qt::Key_End);
        QCOMPARE(bar->value(), bar->maximum());
        QTest::keyClick(p.mainWindow, Qt::Key_Home);
        QCOMPARE(bar->value(), 0);
    }

    // The page is drawn again whenever what it shows changes: the view, the
    // date, the window's size, the settings.
    void pageFollowsEveryChange()
    {
        // 200 persons whose months run 1 to 12 and days 1 to 28, so every date is valid.
        QTemporaryDir home;
        QStringList family;
        for (int i = 0; i < 200; ++i)
            family << QString::asprintf("%02d%02d1990Person %d", i % 12 + 1, i % 28 + 1, i);
        WriteFile(home.path() + "/Almarin/almarin.csv", family.join('\n').toUtf8());
        Program p;
        p.start(home.path(), programFolder(), QDate(2026, 3, 3));
        p.show(QSize(900, 600));
        PageView* page = p.mainWindow->pageView();
        const QSize box = p.mainWindow->scrollBox()->viewport()->size();
        QCOMPARE(page->size(), box);
        const QImage year = page->image();
        QCOMPARE(year.size(), box);
        // The year page must show more than a plain white page.
        QVERIFY(year != [&] { QImage white(box, QImage::Format_RGB32); white.fill(Qt::white); return white; }());
        QCOMPARE(p.state.geometry.gridRows, 3);

        p.mainWindow->showMonth();
        QVERIFY(page->image() != year);
        // Six rows of cells share the viewport height, less 5 pixels each. A 600-pixel viewport
        // would give 600/6 - 5 = 95.
        QCOMPARE(p.state.geometry.cellHeight, box.height() / 6 - 5);

        // The Day page of everybody is taller than the screen and painted as shown.
        p.mainWindow->showYear();
        p.mainWindow->showDay();
        // This page is not held as an image but painted as it is shown. Its height is one row per
        // person: 200 rows.
        QVERIFY(page->image().isNull());
        QCOMPARE(page->height(), p.state.geometry.cellHeight * 200);
        // The scroll bar's range is set by a later layout pass, so the test waits for it.
        QTRY_VERIFY(p.mainWindow->scrollBox()->verticalScrollBar()->maximum() > 0);

        // A larger window, a larger page.
        p.mainWindow->showYear();
        p.mainWindow->resize(1100, 800);
        // The page follows the resize only after layout, so the size is polled.
        QTRY_COMPARE(page->size(), p.mainWindow->scrollBox()->viewport()->size());

        // Settings applied with OK: a portrait year page, twice as high as wide.
        WhenShown(p.settingsDialog, [&](QDialog*) {
            p.settingsDialog->findChild<QComboBox*>("TypeList1")->setCurrentIndex(1);
            p.settingsDialog->confirm();
        });
        p.mainWindow->editSettings();
        // After the change, the page's width is twice the viewport's height and its height twice
        // the viewport's width.
        QTRY_COMPARE(page->size(), QSize(2 * p.mainWindow->scrollBox()->viewport()->height(),
                                         2 * p.mainWindow->scrollBox()->viewport()->width()));
    }

    // The edit actions stay disabled until a text field has the focus, and each is enabled only
    // when it can act.
    void editActionsWaitForATextField()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder());
        p.show();
        // With no text field focused, none of the edit actions can be used.
        for (const char* name : {"EditUndo1", "EditCut1", "EditCopy1", "EditPaste1", "EditSelectAll1"})
            QVERIFY2(!p.mainWindow->action(name)->isEnabled(), name);

        // A text field with a selection enables cut, copy and select all.
        QLineEdit field(p.mainWindow);
        field.setText("Ann");
        field.show();
        field.setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &field);
        field.selectAll();
        QVERIFY(p.mainWindow->action("EditCut1")->isEnabled());
        QVERIFY(p.mainWindow->action("EditCopy1")->isEnabled());
        QVERIFY(p.mainWindow->action("EditSelectAll1")->isEnabled());
        QVERIFY(!p.mainWindow->action("EditUndo1")->isEnabled());
        // Cut empties the field, which enables Undo. The clipboard now holds "Ann", which enables
        // Paste and lets it put the text back.
        p.mainWindow->action("EditCut1")->trigger();
        QCOMPARE(field.text(), QString());
        QVERIFY(p.mainWindow->action("EditUndo1")->isEnabled());
        QVERIFY(p.mainWindow->action("EditPaste1")->isEnabled());
        p.mainWindow->action("EditPaste1")->trigger();
        QCOMPARE(field.text(), QString("Ann"));
    }
};

ALMARIN_TEST_MAIN(TestMainWindow, QApplication)
#include "test_mainwindow.moc"
