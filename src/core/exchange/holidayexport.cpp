/*
 * Turns the holiday rules into calendar events for the export. Each date that a rule gives in each
 * chosen year becomes its own one-day VEVENT, added to a libical calendar the caller owns. The
 * events share one DTSTAMP. Their UIDs come from a hash of the date and name, so a repeated export
 * gives the same UIDs.
 */
#include "holidayexport.h"

#include "icaldate.h"

#include <QCryptographicHash>

#include <libical/ical.h>

#include <algorithm>

namespace almarin {

QString HolidayUid(const QString& name, const QDate& date)
{
    // The key is the ISO date, a space, then the UTF-8 name. The same name on another day gets
    // another UID, but two rules of the same name on the same day share one.
    const QByteArray key = date.toString(Qt::ISODate).toLatin1() + ' ' + name.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex())
        + QStringLiteral("@holidays.almarin");
}

int AddHolidayEvents(icalcomponent_impl* calendar, const HolidayEvents& events, const QDateTime& stamp)
{
    // With no rule list or an inverted range, nothing is added and the calendar is left as it was.
    if (!events.rules || events.toYear < events.fromYear)
        return 0;
    // The range is capped at MostHolidayYears years; for example, from 1900 to 2500 stops at 2099.
    const int last = std::min(events.toYear, events.fromYear + MostHolidayYears - 1);
    const icaltimetype dtstamp =
        icaltime_from_timet_with_zone(time_t(stamp.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
    int added = 0;
    for (int year = events.fromYear; year <= last; ++year) {
        for (const MovingRule& rule : events.rules->rules) {
            for (const QDate& date : rule.datesIn(year)) {
                icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
                icalcomponent_add_property(event, icalproperty_new_uid(HolidayUid(rule.name, date).toUtf8().constData()));
                icalcomponent_add_property(event, icalproperty_new_dtstamp(dtstamp));
                icalcomponent_add_property(event, icalproperty_new_dtstart(IcalDate(date)));
                // DTEND is exclusive, so the next day makes a single all-day event.
                icalcomponent_add_property(event, icalproperty_new_dtend(IcalDate(date.addDays(1))));
                icalcomponent_add_property(event, icalproperty_new_summary(rule.name.toUtf8().constData()));
                icalcomponent_add_property(event, icalproperty_new_categories("Holidays"));
                icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
                icalcomponent_add_component(calendar, event);
                ++added;
            }
        }
    }
    return added;
}

} // namespace almarin
