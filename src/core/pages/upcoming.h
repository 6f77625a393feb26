#pragma once
// The birthdays coming up from a day: each person whose birthday falls in
// the next N days (the first day included), in date order, with the age
// reached on that birthday. Birthdays of 29 February show in a common year
// where the pages show them (the leap choice of the birthday options).

#include "birthdays.h"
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

// The list as runs of the sorted person list, a few a day: made with one
// search a day, whatever the number of persons; a row's person and age are
// read only when the row is asked for.
class UpcomingList {
public:
    UpcomingList() = default;
    // `days` is clamped to MinUpcomingDays .. MaxUpcomingDays; the persons
    // must outlive the list and stay unchanged while it is used.
    UpcomingList(const PersonList& persons, QDate from, int days, int leapChoice);

    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    UpcomingBirthday at(int row) const;
    QList<UpcomingBirthday> all() const;

private:
    struct Day {
        QDate date;
        int daysAway = 0;
        int firstRow = 0;
        QList<PersonRun> runs;
    };
    const PersonList* m_persons = nullptr;
    QList<Day> m_days;  // the days with birthdays only
    int m_size = 0;
};

// The whole list at once.
QList<UpcomingBirthday> UpcomingBirthdays(const PersonList& persons, QDate from, int days, int leapChoice);

// The age a record reaches in `year`; -1 for a record without a birth year
// (the year "0000", or not a number) or one not yet born.
int UpcomingAge(const QString& record, int year);

} // namespace almarin
