/*
 * Builds the upcoming-birthday list as, for each day from the start date, the runs of sorted
 * persons whose birthday falls on it, with rows numbered on across the days. A row becomes a
 * person index, a date and an age only when at() is asked for it, and all() and UpcomingBirthdays
 * expand every row through at().
 */
#include "upcoming.h"

#include "core/persons/personlist.h"
#include "core/persons/personrecord.h"

#include <algorithm>

namespace almarin {

int UpcomingAge(const QString& record, int year)
{
    // "0000" is the year of a record whose birth year is not known.
    if (PersonYear(record) == QLatin1String("0000"))
        return -1;
    return AgeReached(record, year);
}

UpcomingList::UpcomingList(const PersonList& persons, QDate from, int days, int leapChoice) : m_persons(&persons)
{
    if (!from.isValid() || persons.isEmpty())
        return;
    days = std::clamp(days, MinUpcomingDays, MaxUpcomingDays);
    for (int ahead = 0; ahead < days; ++ahead) {
        const QDate date = from.addDays(ahead);
        // firstRow is the row count before this day's runs. A day that adds no rows is not kept,
        // so the kept days have strictly rising firstRow values, which at() searches.
        Day day{date, ahead, m_size, BirthdayRuns(persons, date.year(), date.month(), date.day(), leapChoice)};
        for (const PersonRun& run : std::as_const(day.runs))
            m_size += run.count;
        if (m_size > day.firstRow)
            m_days.append(std::move(day));
    }
}

UpcomingBirthday UpcomingList::at(int row) const
{
    // A list changed since (an import under way) gives no row beyond its end.
    if (row < 0 || row >= m_size || !m_persons)
        return {};
    // The last day that starts at or before the row.
    const auto day = std::prev(std::upper_bound(m_days.cbegin(), m_days.cend(), row,
                                                [](int r, const Day& d) { return r < d.firstRow; }));
    // Rows count through the day's runs in order. With runs of 2 and 3 persons, offset 3 passes
    // the first run and lands on the second run's first + 1.
    int offset = row - day->firstRow;
    for (const PersonRun& run : day->runs) {
        if (offset < run.count) {
            const int index = run.first + offset;
            if (index >= m_persons->count())
                return {};
            return {index, day->date, day->daysAway, UpcomingAge(m_persons->partAt(index, 8), day->date.year())};
        }
        offset -= run.count;
    }
    return {};
}

QList<UpcomingBirthday> UpcomingList::all() const
{
    QList<UpcomingBirthday> list;
    list.reserve(m_size);
    for (int row = 0; row < m_size; ++row)
        list.append(at(row));
    return list;
}

QList<UpcomingBirthday> UpcomingBirthdays(const PersonList& persons, QDate from, int days, int leapChoice)
{
    return UpcomingList(persons, from, days, leapChoice).all();
}

} // namespace almarin
