#pragma once
// A day as an iCalendar DATE value (no time of day), for the exchange code
// that writes calendar files with libical.

#include <QDate>

#include <libical/ical.h>

namespace almarin {

inline icaltimetype IcalDate(QDate date)
{
    icaltimetype t = icaltime_null_date();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    t.is_date = 1;
    return t;
}

} // namespace almarin
