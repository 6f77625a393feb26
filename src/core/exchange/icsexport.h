#pragma once
// The persons' birthdays as an iCalendar file a calendar application imports:
// one all-day event a year per person, built and written with libical. Each
// event's UID is derived from the person's record (date and name), so a
// second export of the same list gives the same UIDs and a calendar that
// imports both keeps one event per person. A person born on 29 February
// recurs on the last day of February (the 28th in common years).

#include "core/files/fileresult.h"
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
};

// `stamp` is the events' DTSTAMP, the time of the export.
BirthdayCalendar MakeBirthdayCalendar(const PersonList& persons, const QDateTime& stamp);

// Writes the calendar atomically.
struct BirthdayExport {
    FileResult written;
    int events = 0;
    int skipped = 0;
};
BirthdayExport ExportBirthdays(const QString& path, const PersonList& persons,
                               const QDateTime& stamp = QDateTime::currentDateTimeUtc());

} // namespace almarin
