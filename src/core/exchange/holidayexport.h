#pragma once
// The holidays that move in the iCalendar export: each day of the chosen
// years an all-day event of its own (the rules give no yearly recurrence).

#include "core/calendar/movingholidays.h"

#include <QDateTime>

struct icalcomponent_impl;

namespace almarin {

struct HolidayEvents {
    const MovingList* rules = nullptr;  // none: no holiday events
    int fromYear = 0;
    int toYear = -1;                    // before fromYear: no holiday events
};

// The most years one export covers.
inline constexpr int MostHolidayYears = 200;

// The UID of a holiday's event on a day: the same from one export to the next.
QString HolidayUid(const QString& name, const QDate& date);

// Adds the events to the calendar; returns how many. `stamp` is their
// DTSTAMP, the time of the export.
int AddHolidayEvents(icalcomponent_impl* calendar, const HolidayEvents& events, const QDateTime& stamp);

} // namespace almarin
