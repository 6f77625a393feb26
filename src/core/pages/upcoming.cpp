#include "upcoming.h"

#include "birthdays.h"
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

QList<UpcomingBirthday> UpcomingBirthdays(const PersonList& persons, QDate from, int days, int leapChoice)
{
    QList<UpcomingBirthday> list;
    if (!from.isValid() || persons.isEmpty())
        return list;
    days = std::clamp(days, MinUpcomingDays, MaxUpcomingDays);
    for (int ahead = 0; ahead < days; ++ahead) {
        const QDate date = from.addDays(ahead);
        const QList<PersonRun> runs = BirthdayRuns(persons, date.year(), date.month(), date.day(), leapChoice);
        for (const PersonRun& run : runs)
            for (int i = run.first; i < run.end(); ++i)
                list.append({i, date, ahead, UpcomingAge(persons.partAt(i, 8), date.year())});
    }
    return list;
}

} // namespace almarin
