#pragma once
// The persons' birthdays as an iCalendar (RFC 5545) file, written with
// libical: a yearly all-day event per person whose UID comes from the record,
// so a second export updates the first. Its title names the person, its
// description the birth year and the age the next birthday brings; its
// category is "Birthday"; a reminder is optional. 29 February recurs as the
// pages show it in common years: on February's last day, or on 1 March.

#include "core/files/fileresult.h"
#include "holidayexport.h"
#include "core/persons/personlist.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace almarin {

// The UID of a record's event.
QString BirthdayUid(const QString& record);

struct BirthdayEvents {
    QString title = QStringLiteral("Birthday: %1");                 // %1 the name
    QString born = QStringLiteral("Born in %1; turns %2 in %3.");   // year, age, the year of that birthday
    int leapBirthdays = 0;  // the pages' LeapBirthdays choice
    int reminderDays = 0;   // a reminder this many days before, at 9:00; 0 none
};

struct BirthdayCalendar {
    QByteArray text;  // the iCalendar file, lines ended by CR LF
    int events = 0;
    int skipped = 0;  // records without a readable date, or with 30 December 1899
    int holidays = 0;  // events of holidays that move
};

// `stamp` is the events' DTSTAMP, the time of the export; the description's
// age is that of the first birthday on or after its day. A birthday without a
// year starts in the stamp's year (29 February in the leap year before). The
// holidays that move follow the birthdays as events of their own.
BirthdayCalendar MakeBirthdayCalendar(const PersonList& persons, const QDateTime& stamp,
                                      const BirthdayEvents& events = {}, const HolidayEvents& holidays = {});

// Writes the calendar atomically.
struct BirthdayExport {
    FileResult written;
    int events = 0;
    int skipped = 0;
    int holidays = 0;
};
BirthdayExport ExportBirthdays(const QString& path, const PersonList& persons, const BirthdayEvents& events = {},
                               const HolidayEvents& holidays = {},
                               const QDateTime& stamp = QDateTime::currentDateTimeUtc());

} // namespace almarin
