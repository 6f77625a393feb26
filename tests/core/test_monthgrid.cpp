// The month grids of the Month page and of the Year page's blocks: every day
// of every month in its cell, in the right text and font slot, and the
// weekday heads over the right columns, under both first days of the week and
// both week orientations. The expected cells come from the calendar itself
// (QDate), not from the program's own month table.

#include "pagerecorder.h"
#include "testmain.h"

#include <QGuiApplication>

#include <set>

using namespace almarin;
using namespace almarin::test;

namespace {

// Weekday names that cannot be mistaken for each other, indexed 1 = Sunday.
const QStringList LongNames{"", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const QStringList ShortNames{"", "Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

// The weekday (1 = Sunday .. 7 = Saturday) standing in each column.
const int MondayFirst[7] = {2, 3, 4, 5, 6, 7, 1};
const int SundayFirst[7] = {1, 2, 3, 4, 5, 6, 7};

// Holidays at the ends of months (and one on a leap day).
const QList<std::pair<int, int>> MonthEndHolidays{{1, 31}, {2, 29}, {3, 31}, {4, 30}, {8, 31}, {12, 31}};

int ColumnOf(QDate date, int weekStart)
{
    const int isoDay = date.dayOfWeek();  // 1 Monday .. 7 Sunday
    return weekStart == 0 ? isoDay - 1 : isoDay % 7;
}

bool IsWeekend(QDate date)
{
    return date.dayOfWeek() >= 6;
}

QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

QString NumberText(int day)
{
    return day < 10 ? QStringLiteral("  %1").arg(day) : QString::number(day);
}

void PrepareWorld(PageWorld& w, int weekStart, int weekOrientation)
{
    w.settings.weekStart = weekStart;
    w.settings.weekOrientation = weekOrientation;
    for (int i = 1; i <= 7; ++i) {
        w.texts.dayNames[size_t(i)] = LongNames[i];
        w.texts.dayShortNames[size_t(i)] = ShortNames[i];
    }
    w.holidays.rows.clear();
    for (const auto& [month, day] : MonthEndHolidays)
        w.holidays.rows << HolidayList::Make(QStringLiteral("end"), month, day);
}

// Every day of the month, where it belongs: `place` turns a (week, column)
// cell into the number's top-left corner.
template <typename Place>
QStringList ExpectedNumbers(int year, int month, int weekStart, Place place)
{
    QStringList out;
    const QDate first(year, month, 1);
    const int firstColumn = ColumnOf(first, weekStart);
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const QDate date(year, month, day);
        const int column = ColumnOf(date, weekStart);
        const int week = (day - 1 + firstColumn) / 7;
        const bool holiday = MonthEndHolidays.contains({month, day});
        out << PageRecording::Describe(NumberText(day), place(week, column), IsWeekend(date) || holiday ? 4 : 3);
    }
    return out;
}

// The landscape "3 rows" style puts month m in row (m - 1) / 4 and column (m - 1) % 4.
QPoint YearBlockCorner(int month, int cellWidth, int cellHeight)
{
    return QPoint((month - 1) % 4 * cellWidth, (month - 1) / 4 * cellHeight);
}

const QSize MonthPage(700, 600);
const QSize YearPage(1000, 600);

} // namespace

class TestMonthGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The Year page's twelve blocks (landscape "3 rows") show exactly each
    // month's days: no 31 September, no 30 February, the 29th only in a leap
    // year; one-digit days with two blanks in front; weekends and holidays
    // (the 31st included) in slot 4, other days in slot 3.
    void everyDayInItsYearBlock_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("weekStart");
        QTest::addColumn<int>("weekOrientation");
        QTest::newRow("common year, Monday first, horizontal") << 2023 << 0 << 0;
        QTest::newRow("common year, Sunday first, vertical") << 2023 << 1 << 1;
        QTest::newRow("leap year, Monday first, vertical") << 2024 << 0 << 1;
        QTest::newRow("leap year, Sunday first, horizontal") << 2024 << 1 << 0;
        QTest::newRow("1900, not a leap year") << 1900 << 0 << 0;
        QTest::newRow("2000, a leap year") << 2000 << 1 << 1;
    }
    void everyDayInItsYearBlock()
    {
        QFETCH(int, year);
        QFETCH(int, weekStart);
        QFETCH(int, weekOrientation);
        const bool horizontal = weekOrientation == 0;
        PageWorld w(QDate(year, 6, 15));
        PrepareWorld(w, weekStart, weekOrientation);
        const PageRecording page = RecordYearPage(w, YearPage);
        const int ch = YearPage.height() / 3 - 5;
        const int cw = YearPage.width() / 4 - 5;
        const int rowHeight = horizontal ? ch / 7 : ch / 8;
        const int colWidth = horizontal ? cw / 8 : cw / 7;
        QStringList expected;
        for (int month = 1; month <= 12; ++month) {
            const QPoint corner = YearBlockCorner(month, cw, ch);
            expected << ExpectedNumbers(year, month, weekStart, [&](int week, int column) {
                return corner
                    + (horizontal ? QPoint((column + 1) * colWidth, (week + 2) * rowHeight)
                                  : QPoint((week + 1) * colWidth + colWidth / 2, (column + 1) * rowHeight));
            });
        }
        QCOMPARE(page.textsOfSize(std::min(ch, cw) / 15, {3, 4}), Sorted(expected));
    }

    // The same on the Month page of each month.
    void everyDayInItsCell_data() { everyDayInItsYearBlock_data(); }
    void everyDayInItsCell()
    {
        QFETCH(int, year);
        QFETCH(int, weekStart);
        QFETCH(int, weekOrientation);
        const bool horizontal = weekOrientation == 0;
        PageWorld w(QDate(year, 1, 1));
        PrepareWorld(w, weekStart, weekOrientation);
        const int ch = MonthPage.height() / (horizontal ? 6 : 7) - 5;
        const int cw = MonthPage.width() / (horizontal ? 7 : 6) - 5;
        for (int month = 1; month <= 12; ++month) {
            w.view.shownMonth = month;
            const PageRecording page = RecordMonthPage(w, MonthPage);
            QCOMPARE(w.geometry.cellHeight, ch);
            QCOMPARE(w.geometry.cellWidth, cw);
            const QStringList expected = ExpectedNumbers(year, month, weekStart, [&](int week, int column) {
                return horizontal ? QPoint(cw * column + cw / 24, ch * week + ch / 2)
                                  : QPoint(cw * (week + 1), ch * column - ch / 8);
            });
            QCOMPARE(page.textsOfSize(ch - ch / 3, {3, 4}), Sorted(expected));
        }
    }

    void weekdayHeads_data()
    {
        QTest::addColumn<int>("weekStart");
        QTest::addColumn<int>("weekOrientation");
        QTest::newRow("Monday first, horizontal weeks") << 0 << 0;
        QTest::newRow("Monday first, vertical weeks") << 0 << 1;
        QTest::newRow("Sunday first, horizontal weeks") << 1 << 0;
        QTest::newRow("Sunday first, vertical weeks") << 1 << 1;
    }

    // Which name heads which column (or row, with vertical weeks), and which
    // heads are drawn as weekend: Saturday and Sunday, wherever they stand.
    // The Month page writes the long names across and the short names down;
    // the Year page's blocks the short names.
    void weekdayHeads()
    {
        QFETCH(int, weekStart);
        QFETCH(int, weekOrientation);
        const bool horizontal = weekOrientation == 0;
        const int* order = weekStart == 0 ? MondayFirst : SundayFirst;
        const auto slotOf = [](int weekday) { return weekday == 1 || weekday == 7 ? 4 : 3; };

        PageWorld w(QDate(2026, 11, 1));
        PrepareWorld(w, weekStart, weekOrientation);
        const PageRecording month = RecordMonthPage(w, MonthPage);
        const int ch = w.geometry.cellHeight;
        const int cw = w.geometry.cellWidth;
        QStringList expected;
        for (int c = 0; c < 7; ++c)
            expected << (horizontal
                             ? PageRecording::Describe(LongNames[order[c]], QPoint(cw * c, ch / 4), slotOf(order[c]))
                             : PageRecording::Describe(ShortNames[order[c]], QPoint(cw / 4, ch * c + ch / 8),
                                                       slotOf(order[c])));
        QCOMPARE(month.textsOfSize(horizontal ? ch / 7 : ch / 2, {3, 4}), Sorted(expected));

        const PageRecording year = RecordYearPage(w, YearPage);
        const int bh = w.geometry.cellHeight;
        const int bw = w.geometry.cellWidth;
        const int rowHeight = horizontal ? bh / 7 : bh / 8;
        const int colWidth = horizontal ? bw / 8 : bw / 7;
        expected.clear();
        for (int m = 1; m <= 12; ++m) {
            const QPoint corner = YearBlockCorner(m, bw, bh);
            for (int c = 0; c < 7; ++c) {
                const QPoint at = horizontal ? QPoint((c + 1) * colWidth, rowHeight)
                                             : QPoint(colWidth / 2, (c + 1) * rowHeight);
                expected << PageRecording::Describe(ShortNames[order[c]], corner + at, slotOf(order[c]));
            }
        }
        QCOMPARE(year.textsOfSize(std::min(bh, bw) / 16, {3, 4}), Sorted(expected));
    }

    // A birthday on the last day of a month is listed; one on a day the month
    // does not have (a hand-edited 31 September, a 29 February in a common
    // year) is not, on either page.
    void birthdaysAtMonthEnds()
    {
        for (int year : {2023, 2024}) {
            PageWorld w(QDate(year, 2, 1));
            w.setPersons({"02292000Leap", "09302000Thirty", "09312000Never", "12312000Last"});
            const PageRecording yearPage = RecordYearPage(w, YearPage);
            QStringList names;
            for (const RecordedText& t : yearPage.texts)
                if (PageRecording::SlotOf(t.color) == 5)
                    names << t.text;
            names.sort();
            QStringList expected{"Last", "Thirty"};
            if (year == 2024)
                expected = QStringList{"Last", "Leap", "Thirty"};
            QCOMPARE(names, expected);

            QStringList monthNames;
            for (int month : {2, 9, 12}) {
                w.view.shownMonth = month;
                for (const RecordedText& t : RecordMonthPage(w, MonthPage).texts)
                    if (PageRecording::SlotOf(t.color) == 5)
                        monthNames << t.text;
            }
            monthNames.sort();
            QCOMPARE(monthNames, expected);
        }
    }
};

ALMARIN_TEST_MAIN(TestMonthGrid, QGuiApplication)
#include "test_monthgrid.moc"
