#pragma once
// The persons' birthdays as an iCalendar (RFC 5545) file, written with
// libical: a yearly all-day event per person whose UID comes from the record,
// so a second export updates the first; 29 February recurs on February's last day.

#include "core/files/fileresult.h"
#include "holidayexport.h"
#include "core/persons/personlist.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace almarin {

// The UID of a record's event.
QString BirthdayUid(const QString& record);

struct BirthdayCalendar {
    QByteArray text;  // the iCalendar file, lines ended by CR LF
    int events = 0;
    int skipped = 0;  // records without a readable date, or with 30 December 1899
    int holidays = 0;  // events of holidays that move
};

// `stamp` is the events' DTSTAMP, the time of the export.
BirthdayCalendar MakeBirthdayCalendar(const PersonList& persons, const QDateTime& stamp,
                                      const HolidayEvents& holidays = {});

// Writes the calendar atomically.
struct BirthdayExport {
    FileResult written;
    int events = 0;
    int skipped = 0;
    int holidays = 0;
};
BirthdayExport ExportBirthdays(const QString& path, const PersonList& persons,
                               const QDateTime& stamp = QDateTime::currentDateTimeUtc(),
                               const HolidayEvents& holidays = {});

} // namespace almarin
