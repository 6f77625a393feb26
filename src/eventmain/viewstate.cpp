/*
 * Keeps the calendar view's derived state in step with the picked date: the shown year, month and
 * day, the column of the month's first weekday, the month lengths, and the run of persons the page
 * shows. DecodePickerDate must run after pickerDate changes and before the weekday column or the
 * visible range is computed, because both read the shown fields.
 */
#include "eventmain/viewstate.h"

#include "eventmain/persons/personlist.h"
#include "eventmain/persons/personrecord.h"

namespace almarin {

bool ViewState::hasCurrentPerson() const
{
    // There is a current person only on the Day page, only when the visible run is non-empty, and
    // only when the selection lies inside that run.
    return viewMode == DayView && visibleCount > 0 && selectedPerson >= visibleFirst
        && selectedPerson <= visibleLast;
}

void InitViewState(ViewState& state, QDate today)
{
    // Resetting first drops every earlier value. The weekday column is then computed with week
    // start 0, not with the user's setting.
    state = ViewState{};
    state.pickerDate = today;
    DecodePickerDate(state);
    state.firstWeekdayColumn = FirstWeekdayColumnOf(state.shownYear, state.shownMonth, 0);
}

void DecodePickerDate(ViewState& state)
{
    state.shownYear = state.pickerDate.year();
    state.shownMonth = state.pickerDate.month();
    state.shownDay = state.pickerDate.day();
}

void InitMonthTable(ViewState& state)
{
    state.daysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    state.leapFlag = IsLeapYear(state.shownYear) ? 1 : 0;
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int FirstWeekdayColumnOf(int year, int month, int weekStart)
{
    // Weekday number 1 = Sunday ... 7 = Saturday.
    const int dow = QDate(year, month, 1).dayOfWeek() % 7 + 1;
    if (weekStart == 0) {
        // With week start 0, weeks begin on Monday. A month starting on Monday (number 2) gets
        // column 0; one starting on Sunday (number 1) gets -1, which wraps to 6.
        const int column = dow - 2;
        return column < 0 ? column + 7 : column;
    }
    // Any other week start begins weeks on Sunday: Sunday gives column 0 and Saturday gives column
    // 6.
    return dow - 1;
}

void ComputeFirstWeekdayColumn(ViewState& state, int year, int month, int weekStart)
{
    state.firstWeekdayColumn = FirstWeekdayColumnOf(year, month, weekStart);
}

int DaysInMonthOf(const ViewState& state, int year, int month)
{
    const int leap = (month == 2 && IsLeapYear(year)) ? 1 : 0;
    // month must be 1 to 12, and the table must have been filled by InitMonthTable. Only February
    // gains the leap day: February 2024 gives 28 + 1 = 29.
    return state.daysInMonth[size_t(month - 1)] + leap;
}

void ComputeVisibleRange(ViewState& state, const PersonList& persons)
{
    switch (state.rangeView) {
    case AllPersons:
        state.visibleFirst = 0;
        state.visibleCount = persons.count();
        state.visibleLast = state.visibleCount - 1;
        break;
    case MonthPersons:
    case DayPersons: {
        // The list is sorted by MMdd..., so the matching persons form one run.
        const QString& monthDay = MonthDayPrefix(state.shownMonth, state.shownDay);
        const QString prefix = state.rangeView == DayPersons ? monthDay : monthDay.left(2);
        const auto [first, count] = persons.runWithPrefix(prefix);
        state.visibleFirst = first;
        state.visibleCount = count;
        // An empty run gives visibleLast = first - 1, so hasCurrentPerson stays false.
        state.visibleLast = first + count - 1;
        break;
    }
    default:
        break;
    }
    // Every range change moves both selections to the first visible person.
    state.selectedPerson = state.visibleFirst;
    state.selectedPerson2 = state.visibleFirst;
}

} // namespace almarin
