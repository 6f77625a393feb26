// The pointer on the page: double-clicks drill down from the year to the
// month to the day and open a person; a click on the Day page moves the
// highlight, drawing only the two rows again; dragging scrolls.

#include "core/settings/colors.h"
#include "dialogdriver.h"
#include "core/pages/hittest.h"
#include "ui/mainwindow/pageview.h"
#include "pagescreen.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

using namespace almarin;
using namespace almarin::test;

namespace {

const QColor Birthday(0, 150, 150);
const QColor Highlight(230, 130, 0);

// A font for the rows whose strokes hold pixels of exactly the text colour.
void PlainRowFont(AppState& state)
{
    state.settings.fontName[5] = QStringLiteral("DejaVu Sans");
    state.settings.fontStyle[5] = StyleBold;
    state.settings.fontColor[5] = ValueFromColor(Birthday);
    state.settings.fontColor[6] = ValueFromColor(Highlight);
}

// A double-click as the window system delivers it: press, release, the
// double-click (in place of the second press), release.
void DoubleClick(QWidget* widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// The middle of a Month page cell (horizontal weeks): a week's row begins
// half a cell below the top of its grid row.
QPoint MonthCell(const PageGeometry& g, int week, int column)
{
    return QPoint(column * g.cellWidth + g.cellWidth / 2, (week + 1) * g.cellHeight);
}

} // namespace

class TestPointer : public QObject {
    Q_OBJECT
    QTemporaryDir m_programFolder;
    QString programFolder() const { return m_programFolder.path() + "/"; }

    void startWith(Program& p, const QTemporaryDir& home, const QByteArray& persons, QDate today)
    {
        WriteFile(home.path() + "/Almarin/almarin.csv", persons);
        p.start(home.path(), programFolder(), today);
    }

private Q_SLOTS:
    // From the Year page of 2012 to November to the 5th to a person, under
    // each date format the languages use.
    void drillDown_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("MM/dd/yyyy") << "MM/dd/yyyy";
        QTest::newRow("dd.MM.yyyy") << "dd.MM.yyyy";
        QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd";
        // An order the date texts cannot be composed in still gives the date.
        QTest::newRow("dd-yyyy-MM") << "dd-yyyy-MM";
    }
    void drillDown()
    {
        QFETCH(QString, format);
        QTemporaryDir home;
        Program p;
        startWith(p, home, "03011990March\n11051980Nora\n11051985Nick\n11201990Other\n", QDate(2012, 6, 15));
        p.state.texts.dateFormat = DateFormat::fromText(format);
        p.show(QSize(1000, 700));
        ViewState& v = p.state.view;
        PageView* page = p.mainWindow->pageView();
        const PageGeometry& g = p.state.geometry;

        // Landscape "3 rows": November is in row 3, column 3.
        DoubleClick(page, QPoint(2 * g.cellWidth + 20, 2 * g.cellHeight + 20));
        QCOMPARE(v.viewMode, int(MonthView));
        QCOMPARE(v.rangeView, int(MonthPersons));
        QCOMPARE(v.pickerDate, QDate(2012, 11, 1));
        QCOMPARE(p.mainWindow->dateField()->text(), FormatShortDate(QDate(2012, 11, 1), p.state.texts.dateFormat));
        QCOMPARE(QList<int>({v.shownYear, v.shownMonth, v.shownDay}), QList<int>({2012, 11, 1}));
        QCOMPARE(QList<int>({v.visibleFirst, v.visibleCount}), QList<int>({1, 3}));
        QCOMPARE(g.cellHeight, page->height() / 6 - 5);  // the Month page was drawn
        QVERIFY(!p.state.pointer.dragging);

        // 1 November 2012 is a Thursday: the 5th is the Monday of week 1.
        QCOMPARE(v.firstWeekdayColumn, 3);
        DoubleClick(page, MonthCell(g, 0, 2));  // before the 1st: nothing
        QCOMPARE(v.viewMode, int(MonthView));
        DoubleClick(page, MonthCell(g, 1, 0));
        QCOMPARE(v.viewMode, int(DayView));
        QCOMPARE(v.rangeView, int(DayPersons));
        QCOMPARE(v.pickerDate, QDate(2012, 11, 5));
        QCOMPARE(p.mainWindow->dateField()->text(), FormatShortDate(QDate(2012, 11, 5), p.state.texts.dateFormat));
        QCOMPARE(QList<int>({v.shownYear, v.shownMonth, v.shownDay}), QList<int>({2012, 11, 5}));
        QCOMPARE(QList<int>({v.visibleFirst, v.visibleLast, v.selectedPerson}), QList<int>({1, 2, 1}));

        // A double-click on the second row: its click makes Nick current,
        // the double-click runs Edit on him.
        QSignalSpy edits(p.mainWindow->action("ActionEdit1"), &QAction::triggered);
        WhenShown(p.personDialog, [](QDialog* d) { d->reject(); });
        DoubleClick(page, QPoint(200, g.cellHeight + 3));
        QCOMPARE(v.selectedPerson, 2);
        QCOMPARE(edits.count(), 1);
        // Below the last row: nothing.
        DoubleClick(page, QPoint(200, 2 * g.cellHeight + 3));
        QCOMPARE(edits.count(), 1);
        QCOMPARE(v.selectedPerson, 2);
    }

    // In the wall calendar's style the pointer finds the blocks and cells
    // where the sheet drew them, not where the classic page has them.
    void wallStylePagesDrillDownWhereTheyAreDrawn()
    {
        QTemporaryDir home;
        Program p;
        startWith(p, home, "11051980Nora\n", QDate(2012, 6, 15));
        p.state.settings.pageStyle = PageWallCalendar;
        p.show(QSize(1000, 700));
        ViewState& v = p.state.view;
        PageView* page = p.mainWindow->pageView();
        const PageGeometry& g = p.state.geometry;
        const auto middleOf = [&g](int number) {
            for (const auto& [rect, n] : g.wallCells)
                if (n == number)
                    return rect.center();
            return QPoint(-1, -1);
        };
        QCOMPARE(g.wallCells.size(), 12);  // the Year page's month blocks
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(HitMonth(g, p.state.settings, middleOf(month)), month);

        DoubleClick(page, middleOf(11));
        QCOMPARE(v.viewMode, int(MonthView));
        QCOMPARE(v.pickerDate, QDate(2012, 11, 1));
        QCOMPARE(g.wallCells.size(), 30);  // November's days
        for (int day = 1; day <= 30; ++day)
            QCOMPARE(HitDay(g, v, p.state.settings, middleOf(day)), day);
        DoubleClick(page, middleOf(5));
        QCOMPARE(v.viewMode, int(DayView));
        QCOMPARE(v.pickerDate, QDate(2012, 11, 5));
        QVERIFY(g.wallCells.isEmpty());  // the Day page has rows
    }

    void doubleClickOutsideTheYearGridDoesNothing()
    {
        QTemporaryDir home;
        Program p;
        startWith(p, home, "", QDate(2012, 6, 15));
        p.show(QSize(1000, 700));
        const QSize size = p.mainWindow->pageView()->size();
        DoubleClick(p.mainWindow->pageView(), QPoint(size.width() - 2, size.height() - 2));
        QCOMPARE(p.state.view.viewMode, int(YearView));
        QCOMPARE(p.state.view.pickerDate, QDate(2012, 6, 15));
        QVERIFY(!p.state.pointer.dragging);
    }

    // Rows of 30 pixels, the page of March listing persons 12 to 21. A click
    // at y 95 makes person 15 current: only rows 12 and 15 are painted again,
    // 12 back in the birthday colour, 15 in the highlight colour, and the
    // screen then shows what a full redraw shows.
    void clickMovesTheHighlightDrawingTwoRows()
    {
        QTemporaryDir home;
        QByteArray persons;
        for (int i = 0; i < 12; ++i)
            persons += QString::asprintf("%02d%02d1980Early %d\n", i % 2 + 1, i + 1, i).toUtf8();
        for (int i = 0; i < 10; ++i)
            persons += QString::asprintf("03%02d1990March person %d\n", i + 1, i).toUtf8();
        Program p;
        startWith(p, home, persons, QDate(2026, 3, 3));
        ShowWithViewport(p, QSize(800, 450));
        PlainRowFont(p.state);
        p.mainWindow->showMonth();
        p.mainWindow->showDay();
        const ViewState& v = p.state.view;
        QCOMPARE(v.visibleFirst, 12);
        QCOMPARE(p.state.geometry.cellHeight, 30);
        const QRect row12(0, 0, 800, 30);
        const QRect row15(0, 90, 800, 30);

        PaintRecorder recorder(p.mainWindow->pageView());
        recorder.settle();
        QVERIFY(CountPixels(OnScreen(p, row12), Highlight) > 20);
        QCOMPARE(CountPixels(OnScreen(p, row15), Highlight), 0);

        QTest::mouseClick(p.mainWindow->pageView(), Qt::LeftButton, {}, QPoint(200, 95));
        QCOMPARE(v.selectedPerson, 15);
        QCOMPARE(v.selectedPerson2, 15);
        QTRY_VERIFY(!recorder.painted.isEmpty());
        QTest::qWait(20);
        QCOMPARE(recorder.painted, QRegion(row12) + row15);

        const QImage before = OnScreen(p, row12);
        const QImage after = OnScreen(p, row15);
        QVERIFY(CountPixels(before, Birthday) > 20);
        QCOMPARE(CountPixels(before, Highlight), 0);
        QVERIFY(CountPixels(after, Highlight) > 20);
        QCOMPARE(CountPixels(after, Birthday), 0);
        const QRect shown(QPoint(0, 0), p.mainWindow->scrollBox()->viewport()->size());
        QCOMPARE(OnScreen(p, shown), Redrawn(p, shown));

        // The same row again: nothing is drawn.
        recorder.settle();
        QTest::mouseClick(p.mainWindow->pageView(), Qt::LeftButton, {}, QPoint(300, 100));
        QTest::qWait(50);
        QCOMPARE(recorder.painted, QRegion());
        // Below the last row: nothing is selected.
        QTest::mouseClick(p.mainWindow->pageView(), Qt::LeftButton, {}, QPoint(300, 10 * 30 + 5));
        QCOMPARE(v.selectedPerson, 15);
    }

    // A click on the Year or Month page only ends the drag.
    void clickOffTheDayPageChangesNothing()
    {
        QTemporaryDir home;
        Program p;
        startWith(p, home, "03011990Ann\n03021990Bob\n", QDate(2026, 3, 3));
        p.show();
        for (auto view : {&MainWindow::showYear, &MainWindow::showMonth}) {
            (p.mainWindow->*view)();
            QTest::mouseClick(p.mainWindow->pageView(), Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(p.state.view.selectedPerson, 0);
            QVERIFY(!p.state.pointer.dragging);
        }
    }

    // A portrait Year page is larger than the scroll box both ways: each move
    // scrolls by one step of each scroll bar, in the pointer's direction.
    void dragScrollsOneStepPerMove()
    {
        QTemporaryDir home;
        Program p;
        startWith(p, home, "", QDate(2026, 3, 3));
        p.show(QSize(800, 600));
        p.state.settings.pageOrientation = 1;
        p.mainWindow->redrawPage();
        QScrollBar* h = p.mainWindow->scrollBox()->horizontalScrollBar();
        QScrollBar* v = p.mainWindow->scrollBox()->verticalScrollBar();
        QTRY_VERIFY(h->maximum() > 0 && v->maximum() > 0);
        v->setValue(100);
        const int hs = h->singleStep();
        const int vs = v->singleStep();
        QVERIFY(hs > 0 && vs > 0);
        PageView* page = p.mainWindow->pageView();

        struct Move {
            QPoint to;
            int h, v;
        };
        QTest::mousePress(page, Qt::LeftButton, {}, QPoint(300, 300));
        for (const Move& m : {Move{{350, 300}, hs, 100}, Move{{600, 300}, 2 * hs, 100},
                              Move{{550, 420}, hs, 100 + vs}, Move{{550, 100}, hs, 100},
                              Move{{550, 100}, hs, 100}}) {
            QTest::mouseMove(page, m.to);
            QCOMPARE(QList<int>({h->value(), v->value()}), QList<int>({m.h, m.v}));
        }
        // The view stops at the page's edge.
        for (int i = 0; i < 5; ++i)
            QTest::mouseMove(page, QPoint(500 - i, 100));
        QCOMPARE(h->value(), 0);
        QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(495, 100));
        QVERIFY(!p.state.pointer.dragging);
        p.mainWindow->dragTo(QPoint(900, 900));
        QCOMPARE(QList<int>({h->value(), v->value()}), QList<int>({0, 100}));

        // The right button does not drag.
        QTest::mousePress(page, Qt::RightButton, {}, QPoint(300, 300));
        p.mainWindow->dragTo(QPoint(400, 400));
        QCOMPARE(QList<int>({h->value(), v->value()}), QList<int>({0, 100}));
        QTest::mouseRelease(page, Qt::RightButton, {}, QPoint(400, 400));
    }

    // A press, a drag down and a release on a tall Day page: the view
    // scrolls, and the release's click picks the row under the last move.
    void dragThenReleaseSelectsTheLastRow()
    {
        QTemporaryDir home;
        QByteArray persons;
        for (int i = 0; i < 40; ++i)
            persons += QString::asprintf("05%02d1990Person %d\n", i % 28 + 1, i).toUtf8();
        Program p;
        startWith(p, home, persons, QDate(2026, 5, 5));
        ShowWithViewport(p, QSize(800, 450));
        p.mainWindow->showDay();  // from the Year page: everybody
        QCOMPARE(p.state.geometry.cellHeight, 30);
        QScrollBar* v = p.mainWindow->scrollBox()->verticalScrollBar();
        QTRY_VERIFY(v->maximum() > 0);
        PageView* page = p.mainWindow->pageView();
        QTest::mousePress(page, Qt::LeftButton, {}, QPoint(200, 65));
        QTest::mouseMove(page, QPoint(200, 130));
        QCOMPARE(v->value(), v->singleStep());
        QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(200, 130));
        QCOMPARE(p.state.view.selectedPerson, 4);
        QCOMPARE(p.state.view.selectedPerson2, 4);
    }
};

ALMARIN_TEST_MAIN(TestPointer, QApplication)
#include "test_pointer.moc"
