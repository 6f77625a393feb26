// The birthday calendar of any person file: libical reads every calendar back
// with one yearly event per person exported, each with the UID of its record,
// and the lines are folded as iCalendar asks (CR LF, at most 75 octets).

#include "fuzzcommon.h"

#include "core/exchange/icsexport.h"
#include "core/persons/personlist.h"

#include <libical/ical.h>

#include <QSet>

#include <cstdint>

using namespace almarin;
using namespace almarin::fuzz;

FUZZ_INITIALIZE()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = ScratchFile(QStringLiteral("almarin.csv"));
    WriteBytes(path, input);
    PersonList persons;
    FUZZ_CHECK(LoadPersonFile(path, persons).ok);

    const QDateTime stamp(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC);
    const BirthdayCalendar calendar = MakeBirthdayCalendar(persons, stamp);
    FUZZ_CHECK(calendar.events + calendar.skipped == persons.count());
    // Lines ended by CR LF, none longer than 75 octets.
    FUZZ_CHECK(calendar.text.endsWith("\r\n"));
    QList<QByteArray> lines = calendar.text.split('\n');
    lines.removeLast();  // after the last line end
    for (const QByteArray& line : std::as_const(lines)) {
        FUZZ_CHECK(line.endsWith('\r'));
        FUZZ_CHECK(line.size() - 1 <= 75);
    }

    icalcomponent* root = icalparser_parse_string(calendar.text.constData());
    FUZZ_CHECK(root != nullptr);
    FUZZ_CHECK(icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT);
    QSet<QString> uids;
    int events = 0;
    for (icalcomponent* event = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
        ++events;
        const char* uid = icalcomponent_get_uid(event);
        FUZZ_CHECK(uid != nullptr);
        uids.insert(QString::fromUtf8(uid));
        FUZZ_CHECK(icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) != nullptr);
        FUZZ_CHECK(!icaltime_is_null_time(icalcomponent_get_dtstart(event)));
        FUZZ_CHECK(icalcomponent_get_dtstart(event).is_date);
    }
    icalcomponent_free(root);
    FUZZ_CHECK(events == calendar.events);
    // Every exported record's event, by its UID.
    int exported = 0;
    for (const QString& record : persons.lines())
        exported += uids.contains(BirthdayUid(record)) ? 1 : 0;
    FUZZ_CHECK(exported == calendar.events);

    FUZZ_CHECK(ExportBirthdays(ScratchFile(QStringLiteral("birthdays.ics")), persons, {}, {}, stamp).written.ok);
    FUZZ_CHECK(ReadBytes(ScratchFile(QStringLiteral("birthdays.ics"))) == calendar.text);
    return 0;
}
