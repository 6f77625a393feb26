#pragma once
// The birthdays coming up from a day: each person whose birthday falls in
// the next N days (the first day included), in date order, with the age
// reached on that birthday. Birthdays of 29 February show in a common year
// where the pages show them (the leap choice of the birthday options).

#include "core/settings/settings.h"

#include <QDate>
#include <QList>

namespace almarin {

class PersonList;

struct UpcomingBirthday {
    int index = -1;    // the person in the person list
    QDate date;        // the day the birthday is celebrated
    int daysAway = 0;  // 0 on the first day, 1 on the next ...
    int age = -1;      // the age reached on `date`; -1 without a birth year

    friend bool operator==(const UpcomingBirthday&, const UpcomingBirthday&) = default;
};

// The birthdays of `days` days from `from` (clamped to MinUpcomingDays ..
// MaxUpcomingDays), in date order and on one day in list order. A day's
// persons are a run of the sorted list, so the cost is one search a day
// plus the persons found.
QList<UpcomingBirthday> UpcomingBirthdays(const PersonList& persons, QDate from, int days, int leapChoice);

// The age a record reaches in `year`; -1 for a record without a birth year
// (the year "0000", or not a number) or one not yet born.
int UpcomingAge(const QString& record, int year);

} // namespace almarin
