/*
 * Holds what the view shows: the shown date taken from the picker date, month lengths and weekday
 * columns, and which persons of the sorted list are visible. The visible persons span visibleFirst
 * to visibleLast, possibly with a hidden gap between two runs. PersonAtRow and RowOfPerson map
 * view rows to list indexes and back across that gap, and ComputeVisibleRange resets both
 * selections to the first visible person.
 */
#include "viewstate.h"

#include "birthdays.h"
#include "core/persons/personlist.h"
#include "core/persons/personrecord.h"
#include "core/settings/settings.h"

namespace almarin {

bool ViewState::hasCurrentPerson() const
{
    // A selection that lies in the hidden gap or outside the range counts as no current person.
    return viewMode == DayView && visibleCount > 0 && RowOfPerson(*this, selectedPerson) >= 0;
}

void InitViewState(ViewState& state, QDate today)
{
    state = ViewState{};
    state.pickerDate = today;
    DecodePickerDate(state);
    // Computed as for weeks that begin on Monday (weekStart 0).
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
    // February is stored with 28 days; DaysInMonthOf adds the leap day from the year it is given,
    // not from leapFlag.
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
    // QDate counts Monday 1 to Sunday 7, so % 7 + 1 makes Sunday 1 and Monday 2. With weekStart 0,
    // Monday is column 0 and Sunday wraps from -1 to 6; otherwise Sunday is column 0.
    if (weekStart == 0) {
        const int column = dow - 2;
        return column < 0 ? column + 7 : column;
    }
    return dow - 1;
}

void ComputeFirstWeekdayColumn(ViewState& state, int year, int month, int weekStart)
{
    state.firstWeekdayColumn = FirstWeekdayColumnOf(year, month, weekStart);
}

int DaysInMonthOf(const ViewState& state, int year, int month)
{
    const int leap = (month == 2 && IsLeapYear(year)) ? 1 : 0;
    return state.daysInMonth[size_t(month - 1)] + leap;
}

namespace {

// The range of one or two runs in list order: from the first's start to the
// second's end, with what lies between them hidden.
void SetRange(ViewState& state, const QList<PersonRun>& runs)
{
    state.hiddenFirst = 0;
    state.hiddenCount = 0;
    if (runs.isEmpty()) {
        state.visibleFirst = -1;
        state.visibleCount = 0;
        state.visibleLast = -2;
        return;
    }
    const PersonRun& first = runs.first();
    const PersonRun& last = runs.last();
    state.visibleFirst = first.first;
    state.visibleLast = last.end() - 1;
    state.visibleCount = 0;
    for (const PersonRun& run : runs)
        state.visibleCount += run.count;
    // A gap exists only when the last run starts past the first one's end. For example, runs 3..5
    // and 9..10 give visibleFirst 3, visibleLast 10, count 5, and persons 6..8 hidden.
    if (runs.size() > 1 && last.first > first.end()) {
        state.hiddenFirst = first.end();
        state.hiddenCount = last.first - first.end();
    }
}

} // namespace

void ComputeVisibleRange(ViewState& state, const PersonList& persons, int leapChoice)
{
    switch (state.rangeView) {
    case AllPersons:
        state.visibleFirst = 0;
        state.visibleCount = persons.count();
        state.visibleLast = state.visibleCount - 1;
        state.hiddenFirst = 0;
        state.hiddenCount = 0;
        break;
    case MonthPersons:
        // The list is sorted by MMdd..., so the persons of a month, and of a
        // day, form one run.
        SetRange(state, MonthRuns(persons, state.shownYear, state.shownMonth, leapChoice));
        break;
    case DayPersons:
        SetRange(state, BirthdayRuns(persons, state.shownYear, state.shownMonth, state.shownDay, leapChoice));
        break;
    default:
        break;
    }
    state.selectedPerson = state.visibleFirst;
    state.selectedPerson2 = state.visibleFirst;
}

void ComputeVisibleRange(ViewState& state, const PersonList& persons)
{
    ComputeVisibleRange(state, persons, LeapNotShown);
}

int PersonAtRow(const ViewState& state, int row)
{
    if (row < 0 || row >= state.visibleCount)
        return -1;
    const int person = state.visibleFirst + row;
    // Rows at or past the gap skip it: with the runs above, row 3 is person 6 + 3 = 9.
    return state.hiddenCount > 0 && person >= state.hiddenFirst ? person + state.hiddenCount : person;
}

int RowOfPerson(const ViewState& state, int person)
{
    if (person < state.visibleFirst || person > state.visibleLast || state.visibleCount <= 0)
        return -1;
    if (state.hiddenCount > 0 && person >= state.hiddenFirst) {
        if (person < state.hiddenFirst + state.hiddenCount)
            return -1;
        return person - state.visibleFirst - state.hiddenCount;
    }
    return person - state.visibleFirst;
}

} // namespace almarin
