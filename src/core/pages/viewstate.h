#pragma once
// Which page and which date the main window shows, and which persons belong to
// the shown page.

#include <QDate>

#include <array>
#include <cstdint>

namespace almarin {

class PersonList;

enum ViewModeValue { YearView = 1, MonthView = 2, DayView = 3 };
enum RangeRule { NoRange = 0, AllPersons = 1, MonthPersons = 2, DayPersons = 3 };

struct ViewState {
    QDate pickerDate;  // the date picker's date: the master copy of the shown date
    int shownYear = 0;
    int shownMonth = 1;
    int shownDay = 1;
    int firstWeekdayColumn = 0;
    int leapFlag = 0;
    std::array<std::uint8_t, 12> daysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int viewMode = YearView;
    int rangeView = NoRange;
    int visibleFirst = 0;
    int visibleLast = 0;
    int visibleCount = 0;  // the rows of the Day page: the range less its hidden block
    // A block of list indexes inside the range that the Day page leaves out:
    // when the range joins two runs that do not touch (the 29 February
    // persons moved to 1 March, with damaged records between) or takes one
    // out of the middle of another. hiddenCount 0: none.
    int hiddenFirst = 0;
    int hiddenCount = 0;
    int selectedPerson = 0;
    int selectedPerson2 = 0;
    bool windowActivated = false;
    bool previewMode = false;

    // Whether the Day page shows and its current person lies in its range.
    bool hasCurrentPerson() const;
};

// Start values: the Year page, no range rule, preview off, the shown date and
// the picker on `today`, the first weekday column computed with weeks that
// begin on Monday.
void InitViewState(ViewState& state, QDate today);

// Decodes the picker's date into the shown year, month and day.
void DecodePickerDate(ViewState& state);

// Fills the month lengths and the leap flag of the shown year.
void InitMonthTable(ViewState& state);

bool IsLeapYear(int year);

// Grid column (0..6) of the first day of the month: weekStart 0 puts Monday in
// column 0, any other value Sunday.
int FirstWeekdayColumnOf(int year, int month, int weekStart);
void ComputeFirstWeekdayColumn(ViewState& state, int year, int month, int weekStart);

// Number of days of the month in the given year.
int DaysInMonthOf(const ViewState& state, int year, int month);

// Whether grid cell `index` (week * 7 + column) holds a day of the month whose
// first day stands in `firstColumn`; the day is index - firstColumn + 1.
inline bool CellHoldsDay(int index, int firstColumn, int monthDays)
{
    return firstColumn <= index && index < monthDays + firstColumn;
}

// Recomputes the visible person range by the range rule and puts both
// selections on its first index. In a common year the leap choice
// (LeapBirthdays) adds the 29 February persons to the range of the day or
// month that shows their birthdays, and takes them from February's; without
// it the range is that of the day or the month alone.
void ComputeVisibleRange(ViewState& state, const PersonList& persons, int leapChoice);
void ComputeVisibleRange(ViewState& state, const PersonList& persons);

// The person (a list index) on row `row` of the Day page; -1 for no row.
int PersonAtRow(const ViewState& state, int row);
// The Day page row of a person; -1 when the page does not list the person.
int RowOfPerson(const ViewState& state, int person);

} // namespace almarin
