// The shown date, the month grid arithmetic and the visible person range.

#include "core/persons/personlist.h"
#include "core/pages/viewstate.h"
#include "testmain.h"

#include <QCoreApplication>

using namespace almarin;

// Checks the view state's start values, the month grid's column and cell arithmetic, and which
// person indices each range rule makes visible.
class TestViewState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startValues()
    {
        ViewState v;
        // DayView is set first so the check below shows that InitViewState overwrites the view
        // mode with YearView instead of keeping it.
        v.viewMode = DayView;
        InitViewState(v, QDate(2026, 12, 15));
        QCOMPARE(v.viewMode, int(YearView));
        QCOMPARE(v.rangeView, int(NoRange));
        QVERIFY(!v.previewMode);
        QCOMPARE(v.shownYear, 2026);
        QCOMPARE(v.shownMonth, 12);
        QCOMPARE(v.shownDay, 15);
        // 1 December 2026 is a Tuesday: column 1 with Monday first.
        QCOMPARE(v.firstWeekdayColumn, 1);
    }

    void firstWeekdayColumn_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("weekStart");
        QTest::addColumn<int>("column");
        // March 2026 begins on a Sunday, June 2026 on a Monday, August 2026 on a Saturday.
        QTest::newRow("Sunday, Monday first") << 2026 << 3 << 0 << 6;
        QTest::newRow("Sunday, Sunday first") << 2026 << 3 << 1 << 0;
        QTest::newRow("Monday, Monday first") << 2026 << 6 << 0 << 0;
        QTest::newRow("Monday, Sunday first") << 2026 << 6 << 1 << 1;
        QTest::newRow("Saturday, Monday first") << 2026 << 8 << 0 << 5;
        QTest::newRow("Saturday, Sunday first") << 2026 << 8 << 1 << 6;
    }
    void firstWeekdayColumn()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, weekStart);
        QFETCH(int, column);
        QCOMPARE(FirstWeekdayColumnOf(year, month, weekStart), column);
    }

    void februaryHasItsLeapDay()
    {
        ViewState v;
        InitViewState(v, QDate(2024, 2, 1));
        InitMonthTable(v);
        QCOMPARE(v.leapFlag, 1);
        const int first = FirstWeekdayColumnOf(2024, 2, 0);
        const int days = DaysInMonthOf(v, 2024, 2);
        QCOMPARE(days, 29);
        // Cells first to first + 28 hold the 29 days: first - 1 is the blank before day 1, and
        // first + 29 lies past the end.
        QVERIFY(!CellHoldsDay(first - 1, first, days));
        QVERIFY(CellHoldsDay(first + 28, first, days));
        QVERIFY(!CellHoldsDay(first + 29, first, days));
        // DaysInMonthOf takes its year as an argument, so the 2024 state answers for other years:
        // 1900 is a century year and common, while 2000 divides by 400 and is leap.
        QCOMPARE(DaysInMonthOf(v, 2023, 2), 28);
        QCOMPARE(DaysInMonthOf(v, 1900, 2), 28);
        QCOMPARE(DaysInMonthOf(v, 2000, 2), 29);
    }

    void thirtyOneDaysFromTheLastColumnFillSixWeeks()
    {
        // March 2026 begins in column 6 with Monday first: cells 6 to 36.
        QVERIFY(CellHoldsDay(36, 6, 31));
        // 6 + 31 - 1 = 36 is the last day's cell, and 36 / 7 = 5 puts it in the sixth row of seven
        // columns.
        QVERIFY(!CellHoldsDay(37, 6, 31));
    }

    void visibleRange_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("count");
        // Each line starts with MMDDYYYY and then the name. Against the shown 3 March, indices 1
        // to 3 fall in March and 1 to 2 on the day. The line with xx as its month still counts
        // under AllPersons.
        const QStringList march{"01011990A", "03031990B", "03031991C", "03071990D", "05011990E", "xx011990F"};
        QTest::newRow("all, empty list") << QStringList{} << int(AllPersons) << 0 << -1 << 0;
        QTest::newRow("month, empty list") << QStringList{} << int(MonthPersons) << -1 << -2 << 0;
        QTest::newRow("day, empty list") << QStringList{} << int(DayPersons) << -1 << -2 << 0;
        QTest::newRow("all") << march << int(AllPersons) << 0 << 5 << 6;
        QTest::newRow("month") << march << int(MonthPersons) << 1 << 3 << 3;
        QTest::newRow("day") << march << int(DayPersons) << 1 << 2 << 2;
    }
    void visibleRange()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, rule);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, count);
        PersonList persons;
        persons.assignFromLines(lines);
        ViewState v;
        InitViewState(v, QDate(2026, 3, 3));
        v.rangeView = rule;
        // No row expects 99, so equal selections afterwards show that ComputeVisibleRange resets
        // both of them to the first visible index.
        v.selectedPerson = 99;
        ComputeVisibleRange(v, persons);
        QCOMPARE(v.visibleFirst, first);
        QCOMPARE(v.visibleLast, last);
        QCOMPARE(v.visibleCount, count);
        QCOMPARE(v.selectedPerson, first);
        QCOMPARE(v.selectedPerson2, first);
    }

    // rangeView stays NoRange from InitViewState, and the range is kept even though it points past
    // the one-person list; only the selection moves to visibleFirst.
    void noRuleKeepsTheRangeAndResetsTheSelection()
    {
        PersonList persons;
        persons.assignFromLines({"01011990A"});
        ViewState v;
        InitViewState(v, QDate(2026, 3, 3));
        v.visibleFirst = 4;
        v.visibleCount = 2;
        v.visibleLast = 5;
        v.selectedPerson = 5;
        ComputeVisibleRange(v, persons);
        QCOMPARE(v.visibleFirst, 4);
        QCOMPARE(v.visibleCount, 2);
        QCOMPARE(v.selectedPerson, 4);
    }
};

ALMARIN_TEST_MAIN(TestViewState, QCoreApplication)
#include "test_viewstate.moc"
