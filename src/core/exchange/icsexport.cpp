#include "icsexport.h"

#include "core/calendar/datetext.h"
#include "core/persons/personrecord.h"
#include "core/settings/settings.h"

#include <QCryptographicHash>
#include <QDate>

#include "icaldate.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace almarin {

namespace {

struct ComponentDeleter {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// libical writes no date before the year 1 or after 3000 (an empty date-time
// instead).
constexpr int LastCalendarYear = 3000;

// The record's date, or nothing for a damaged record, for 30 December 1899,
// the date of a person whose date was never read, and for a date whose event
// libical cannot write. A birthday without a year gets `yearless`, the last
// year before it with a 29 February for that day.
QDate RecordDate(const QString& record, int yearless)
{
    bool ok = false;
    int year = PersonYear(record).toInt(&ok);
    if (IsYearless(record)) {
        year = yearless;
        while (PersonMonth(record) == 2 && PersonDay(record) == 29 && !QDate::isLeapYear(year))
            --year;
    }
    const QDate date(year, PersonMonth(record), PersonDay(record));
    if (!ok || !date.isValid() || date == BaseDate || date.year() < 1 || date.addDays(1).year() > LastCalendarYear)
        return {};
    return date;
}

icalrecurrencetype YearlyRule(QDate date, int leapBirthdays)
{
    icalrecurrencetype rule;
    icalrecurrencetype_clear(&rule);
    rule.freq = ICAL_YEARLY_RECURRENCE;
    if (date.month() == 2 && date.day() == 29) {
        if (leapBirthdays == LeapOnMar1) {
            // The 60th day of the year: 29 February in leap years, else 1 March.
            rule.by_year_day[0] = 60;
            rule.by_year_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
        } else {
            // The last day of February: the 29th in leap years, else the 28th.
            rule.by_month[0] = 2;
            rule.by_month[1] = ICAL_RECURRENCE_ARRAY_MAX;
            rule.by_month_day[0] = -1;
            rule.by_month_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
        }
    }
    return rule;
}

// The birth year, and the age at the first birthday on or after `from` (and
// after the birth).
QString BornText(const QString& pattern, QDate birth, QDate from)
{
    int year = from.year();
    const QDate thisYear(year, birth.month(), birth.month() == 2 && birth.day() == 29 && !QDate::isLeapYear(year)
                                                  ? 28 : birth.day());
    if (thisYear < from)
        ++year;
    // A birth date still to come (a child expected): its first birthday.
    year = std::max(year, birth.year() + 1);
    return QString(pattern)
        .replace(QLatin1String("%1"), QString::number(birth.year()))
        .replace(QLatin1String("%2"), QString::number(year - birth.year()))
        .replace(QLatin1String("%3"), QString::number(year));
}

// A display alarm at 9:00, `days` days before the all-day event.
icalcomponent* Reminder(int days, const QString& text)
{
    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger = icaltriggertype_from_int(0);
    trigger.duration = icaldurationtype_null_duration();
    trigger.duration.is_neg = 1;
    trigger.duration.days = unsigned(days - 1);
    trigger.duration.hours = 15;
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    icalcomponent_add_property(alarm, icalproperty_new_description(text.toUtf8().constData()));
    return alarm;
}

} // namespace

QString BirthdayUid(const QString& record)
{
    const QByteArray hash = QCryptographicHash::hash(record.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QString::fromLatin1(hash) + QStringLiteral("@birthdays.almarin");
}

BirthdayCalendar MakeBirthdayCalendar(const PersonList& persons, const QDateTime& stamp, const BirthdayEvents& events,
                                      const HolidayEvents& holidays)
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
        const QDate date = RecordDate(record, stamp.date().year());
        if (!date.isValid()) {
            ++result.skipped;
            continue;
        }
        icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(event, icalproperty_new_uid(BirthdayUid(record).toUtf8().constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(dtstamp));
        icalcomponent_add_property(event, icalproperty_new_dtstart(IcalDate(date)));
        icalcomponent_add_property(event, icalproperty_new_dtend(IcalDate(date.addDays(1))));
        icalcomponent_add_property(event, icalproperty_new_rrule(YearlyRule(date, events.leapBirthdays)));
        const QString title = QString(events.title).replace(QLatin1String("%1"), TrimBlanks(PersonName(record)));
        icalcomponent_add_property(event, icalproperty_new_summary(title.toUtf8().constData()));
        if (!IsYearless(record))
            icalcomponent_add_property(
                event, icalproperty_new_description(BornText(events.born, date, stamp.date()).toUtf8().constData()));
        icalcomponent_add_property(event, icalproperty_new_categories("Birthday"));
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        if (events.reminderDays > 0)
            icalcomponent_add_component(event, Reminder(events.reminderDays, title));
        icalcomponent_add_component(calendar.get(), event);
        ++result.events;
    }

    result.holidays = AddHolidayEvents(calendar.get(), holidays, stamp);

    char* text = icalcomponent_as_ical_string_r(calendar.get());
    result.text = QByteArray(text);
    std::free(text);
    // libical folds a line whose content fills the last piece exactly between
    // its CR and LF ("\r" "\r\n " "\n"): put the line end back together.
    result.text.replace("\r\r\n \n", "\r\n");
    return result;
}

BirthdayExport ExportBirthdays(const QString& path, const PersonList& persons, const BirthdayEvents& events,
                               const HolidayEvents& holidays, const QDateTime& stamp)
{
    const BirthdayCalendar calendar = MakeBirthdayCalendar(persons, stamp, events, holidays);
    BirthdayExport result;
    result.events = calendar.events;
    result.skipped = calendar.skipped;
    result.holidays = calendar.holidays;
    result.written = WriteFileAtomically(path, calendar.text);
    return result;
}

} // namespace almarin
