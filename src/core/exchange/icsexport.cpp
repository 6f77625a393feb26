#include "icsexport.h"

#include "core/calendar/datetext.h"
#include "core/persons/personrecord.h"

#include <QCryptographicHash>
#include <QDate>

#include <libical/ical.h>

#include <cstdlib>
#include <memory>

namespace almarin {

namespace {

struct ComponentDeleter {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

icaltimetype DateOf(QDate date)
{
    icaltimetype t = icaltime_null_date();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    t.is_date = 1;
    return t;
}

// libical writes no date before the year 1 or after 3000 (an empty date-time
// instead).
constexpr int LastCalendarYear = 3000;

// The record's date, or nothing for a damaged record, for 30 December 1899,
// the date of a person whose date was never read, and for a date whose event
// libical cannot write.
QDate RecordDate(const QString& record)
{
    bool ok = false;
    const int year = PersonYear(record).toInt(&ok);
    const QDate date(year, PersonMonth(record), PersonDay(record));
    if (!ok || !date.isValid() || date == BaseDate || date.year() < 1 || date.addDays(1).year() > LastCalendarYear)
        return {};
    return date;
}

} // namespace

QString BirthdayUid(const QString& record)
{
    const QByteArray hash = QCryptographicHash::hash(record.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QString::fromLatin1(hash) + QStringLiteral("@birthdays.almarin");
}

BirthdayCalendar MakeBirthdayCalendar(const PersonList& persons, const QDateTime& stamp)
{
    BirthdayCalendar result;
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Almarin//Birthdays//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    const icaltimetype dtstamp =
        icaltime_from_timet_with_zone(time_t(stamp.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());

    for (int i = 0; i < persons.count(); ++i) {
        const QString record = persons.at(i);
        const QDate date = RecordDate(record);
        if (!date.isValid()) {
            ++result.skipped;
            continue;
        }
        icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(event, icalproperty_new_uid(BirthdayUid(record).toUtf8().constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(dtstamp));
        icalcomponent_add_property(event, icalproperty_new_dtstart(DateOf(date)));
        icalcomponent_add_property(event, icalproperty_new_dtend(DateOf(date.addDays(1))));

        icalrecurrencetype rule;
        icalrecurrencetype_clear(&rule);
        rule.freq = ICAL_YEARLY_RECURRENCE;
        if (date.month() == 2 && date.day() == 29) {
            // The last day of February: the 29th in leap years, else the 28th.
            rule.by_month[0] = 2;
            rule.by_month[1] = ICAL_RECURRENCE_ARRAY_MAX;
            rule.by_month_day[0] = -1;
            rule.by_month_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
        }
        icalcomponent_add_property(event, icalproperty_new_rrule(rule));
        icalcomponent_add_property(event, icalproperty_new_summary(TrimBlanks(PersonName(record)).toUtf8().constData()));
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(calendar.get(), event);
        ++result.events;
    }

    char* text = icalcomponent_as_ical_string_r(calendar.get());
    result.text = QByteArray(text);
    std::free(text);
    // libical folds a line whose content fills the last piece exactly between
    // its CR and LF ("\r" "\r\n " "\n"): put the line end back together.
    result.text.replace("\r\r\n \n", "\r\n");
    return result;
}

BirthdayExport ExportBirthdays(const QString& path, const PersonList& persons, const QDateTime& stamp)
{
    const BirthdayCalendar calendar = MakeBirthdayCalendar(persons, stamp);
    BirthdayExport result;
    result.events = calendar.events;
    result.skipped = calendar.skipped;
    result.written = WriteFileAtomically(path, calendar.text);
    return result;
}

} // namespace almarin
