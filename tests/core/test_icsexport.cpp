// The birthday calendar: read back with libical, one yearly all-day event per
// person titled with the name, UIDs that stay the same from one export to the
// next, 29 February as the pages show it, birthdays without a year, the
// description, category and reminder, and the file written whole or not at all.

#include "core/exchange/icsexport.h"
#include "core/persons/personrecord.h"
#include "testfiles.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <libical/ical.h>

#include <map>

using namespace almarin;
using namespace almarin::test;

namespace {

struct Event {
    QString uid;
    QString summary;
    QDate start;
    QDate end;
    QString rule;
    QList<QDate> occurrences;  // the first five
    QString description;
    QString categories;
    QString alarm;  // the reminder's action and trigger
};

QDate DateOf(icaltimetype t)
{
    return QDate(t.year, t.month, t.day);
}

// The events of a calendar, by summary without the title's "Birthday: "; the
// parse must see a valid calendar.
std::map<QString, Event> ReadBack(const QByteArray& text)
{
    std::map<QString, Event> events;
    icalcomponent* calendar = icalparser_parse_string(text.constData());
    if (!calendar || icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT) {
        qWarning("not a calendar");
        return events;
    }
    if (icalcomponent_count_errors(calendar) != 0)
        qWarning("the calendar has errors");
    for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        Event e;
        e.uid = QString::fromUtf8(icalcomponent_get_uid(c));
        e.summary = QString::fromUtf8(icalcomponent_get_summary(c));
        const icaltimetype start = icalcomponent_get_dtstart(c);
        if (!start.is_date)
            qWarning("DTSTART is not a date");
        e.start = DateOf(start);
        e.end = DateOf(icalcomponent_get_dtend(c));
        if (const char* d = icalcomponent_get_description(c))
            e.description = QString::fromUtf8(d);
        if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_CATEGORIES_PROPERTY))
            e.categories = QString::fromUtf8(icalproperty_get_categories(p));
        if (icalcomponent* alarm = icalcomponent_get_first_component(c, ICAL_VALARM_COMPONENT)) {
            icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
            icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
            e.alarm = QString::fromUtf8(action ? icalproperty_get_value_as_string(action) : "") + " " +
                      QString::fromUtf8(trigger ? icalproperty_get_value_as_string(trigger) : "");
        }
        icalproperty* rrule = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY);
        if (rrule) {
            const icalrecurrencetype rule = icalproperty_get_rrule(rrule);
            e.rule = QString::fromUtf8(icalrecurrencetype_as_string(const_cast<icalrecurrencetype*>(&rule)));
            icalrecur_iterator* it = icalrecur_iterator_new(rule, start);
            for (int i = 0; i < 5; ++i) {
                const icaltimetype next = icalrecur_iterator_next(it);
                if (icaltime_is_null_time(next))
                    break;
                e.occurrences << DateOf(next);
            }
            icalrecur_iterator_free(it);
        }
        events[QString(e.summary).remove(QRegularExpression("^Birthday: "))] = e;
    }
    icalcomponent_free(calendar);
    return events;
}

PersonList Persons(const QStringList& records)
{
    PersonList list;
    list.assignFromLines(records);
    return list;
}

const QDateTime Stamp(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC);

} // namespace

class TestIcsExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eventsReadBack()
    {
        const PersonList persons = Persons({"06121978Ann Smith", "02291980Leap Day", "12301899Never Read",
                                            QString::fromUtf8("01021990Ölund, Sven; Jr."), "13451990Damaged",
                                            "03011900Old Timer"});
        const BirthdayCalendar calendar = MakeBirthdayCalendar(persons, Stamp);
        QCOMPARE(calendar.events, 4);
        QCOMPARE(calendar.skipped, 2);
        QVERIFY(calendar.text.contains("\r\n"));
        QVERIFY(calendar.text.startsWith("BEGIN:VCALENDAR\r\n"));

        const std::map<QString, Event> events = ReadBack(calendar.text);
        QCOMPARE(events.size(), std::size_t(4));
        const Event& ann = events.at("Ann Smith");
        QCOMPARE(ann.start, QDate(1978, 6, 12));
        QCOMPARE(ann.end, QDate(1978, 6, 13));
        QCOMPARE(ann.rule, QString("FREQ=YEARLY"));
        QCOMPARE(ann.occurrences.mid(0, 3), (QList<QDate>{QDate(1978, 6, 12), QDate(1979, 6, 12), QDate(1980, 6, 12)}));
        QCOMPARE(ann.uid, BirthdayUid("06121978Ann Smith"));

        // The name with a comma and a semicolon comes back as it was.
        const Event& sven = events.at(QString::fromUtf8("Ölund, Sven; Jr."));
        QCOMPARE(sven.start, QDate(1990, 1, 2));
        QCOMPARE(events.at("Old Timer").start, QDate(1900, 3, 1));

        // 29 February: every year, on the last day of February.
        const Event& leap = events.at("Leap Day");
        QCOMPARE(leap.start, QDate(1980, 2, 29));
        QCOMPARE(leap.end, QDate(1980, 3, 1));
        QCOMPARE(leap.occurrences, (QList<QDate>{QDate(1980, 2, 29), QDate(1981, 2, 28), QDate(1982, 2, 28),
                                                 QDate(1983, 2, 28), QDate(1984, 2, 29)}));

        QStringList uids;
        for (const auto& [name, e] : events)
            uids << e.uid;
        uids.removeDuplicates();
        QCOMPARE(uids.size(), 4);
    }

    // Each event's title, description (birth year and the age the next
    // birthday brings), category and optional reminder, in the texts given.
    void eventTexts()
    {
        const PersonList persons = Persons({"06121978Ann Smith", "01031990Bob", "06120000No Year"});
        BirthdayEvents texts;
        texts.title = QString::fromUtf8("День рождения: %1");
        texts.born = "born %1, %2 in %3";
        const auto plain = ReadBack(MakeBirthdayCalendar(persons, Stamp).text);
        QCOMPARE(plain.at("Ann Smith").summary, QString("Birthday: Ann Smith"));
        QCOMPARE(plain.at("Ann Smith").description, QString("Born in 1978; turns 49 in 2027."));
        QCOMPARE(plain.at("Ann Smith").categories, QString("Birthday"));
        QCOMPARE(plain.at("Ann Smith").alarm, QString());

        texts.reminderDays = 3;
        const auto events = ReadBack(MakeBirthdayCalendar(persons, Stamp, texts).text);
        const Event& ann = events.at(QString::fromUtf8("День рождения: Ann Smith"));
        QCOMPARE(ann.description, QString("born 1978, 49 in 2027"));
        // 9:00 three days before the day
        QCOMPARE(ann.alarm, QString("DISPLAY -P2DT15H"));
        // The stamp's own month: the age of the birthday still to come this year.
        const auto late = ReadBack(MakeBirthdayCalendar(Persons({"12311978Eve"}), Stamp).text);
        QCOMPARE(late.at("Eve").description, QString("Born in 1978; turns 48 in 2026."));
        // A birth still to come, this year or later: its first birthday.
        const auto expected = ReadBack(MakeBirthdayCalendar(Persons({"12302026Kid", "03012027Baby"}), Stamp).text);
        QCOMPARE(expected.at("Kid").description, QString("Born in 2026; turns 1 in 2027."));
        QCOMPARE(expected.at("Baby").description, QString("Born in 2027; turns 1 in 2028."));

        // Without a year: no description, a yearly event from the stamp's year.
        const Event& noYear = events.at(QString::fromUtf8("День рождения: No Year"));
        QCOMPARE(noYear.description, QString());
        QCOMPARE(noYear.start, QDate(2026, 6, 12));
        QCOMPARE(noYear.occurrences.mid(0, 2), (QList<QDate>{QDate(2026, 6, 12), QDate(2027, 6, 12)}));
        QVERIFY(noYear.uid != ann.uid);
    }

    // 29 February in common years as the pages' choice shows it: the last day
    // of February (also when not shown), or 1 March; also without a year.
    void leapDayFollowsThePages_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QDate>("common");
        QTest::newRow("not shown") << 0 << QDate(2027, 2, 28);
        QTest::newRow("28 February") << 1 << QDate(2027, 2, 28);
        QTest::newRow("1 March") << 2 << QDate(2027, 3, 1);
    }
    void leapDayFollowsThePages()
    {
        QFETCH(int, choice);
        QFETCH(QDate, common);
        BirthdayEvents texts;
        texts.leapBirthdays = choice;
        const auto events = ReadBack(MakeBirthdayCalendar(Persons({"02291980Leap Day", "02290000Leap Kid"}), Stamp, texts).text);
        const Event& leap = events.at("Leap Day");
        QCOMPARE(leap.start, QDate(1980, 2, 29));
        QCOMPARE(leap.occurrences.mid(0, 2), (QList<QDate>{QDate(1980, 2, 29), common.addYears(1981 - 2027)}));
        const Event& kid = events.at("Leap Kid");
        QCOMPARE(kid.start, QDate(2024, 2, 29));
        QCOMPARE(kid.occurrences, (QList<QDate>{QDate(2024, 2, 29), common.addYears(-2), common.addYears(-1), common,
                                                QDate(2028, 2, 29)}));
    }

    // A birth year far in the future or before the year 1 (a damaged record)
    // is skipped where the calendar would hold no date; every event written
    // reads back as an all-day date.
    void yearsAtTheEdges_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("exported");
        QTest::newRow("30 December 3000") << "12303000Late" << true;
        QTest::newRow("31 December 3000, ending in 3001") << "12313000Late" << false;
        QTest::newRow("3001") << "01013001Late" << false;
        QTest::newRow("3990") << "01013990Late" << false;
        QTest::newRow("9999") << "06159999Late" << false;
        QTest::newRow("0100") << "01010100Early" << true;
        QTest::newRow("-990") << "0101-990Early" << false;
        QTest::newRow("0000: a birthday without a year") << "01010000Early" << true;
    }
    void yearsAtTheEdges()
    {
        QFETCH(QString, record);
        QFETCH(bool, exported);
        const BirthdayCalendar calendar = MakeBirthdayCalendar(Persons({"03031990Cid", record}), Stamp);
        QCOMPARE(calendar.events, exported ? 2 : 1);
        QCOMPARE(calendar.skipped, exported ? 0 : 1);
        QTest::failOnWarning(QRegularExpression("."));
        const std::map<QString, Event> events = ReadBack(calendar.text);
        QCOMPARE(events.size(), std::size_t(calendar.events));
        for (const auto& [name, e] : events)
            QVERIFY2(e.start.isValid() && e.end == e.start.addDays(1), qPrintable(name));
        // A birthday without a year starts in the export's year.
        const int year = IsYearless(record) ? Stamp.date().year() : PersonYear(record).toInt();
        if (exported)
            QCOMPARE(events.at(PersonName(record)).start, QDate(year, PersonMonth(record), PersonDay(record)));
    }

    // Long names are folded into lines of at most 75 octets, every line
    // ended by CR LF, also where the name fills the last line exactly; they
    // read back whole.
    void longNamesAreFolded_data()
    {
        QTest::addColumn<QString>("name");
        for (int length : {60, 66, 67, 72, 73, 74, 140, 146, 147, 148})
            QTest::addRow("%d letters", length) << QString(length, QLatin1Char('a'));
        for (int length : {36, 37, 38})
            QTest::addRow("%d Cyrillic letters", length) << QString(length, QChar(0x0416));
    }
    void longNamesAreFolded()
    {
        QFETCH(QString, name);
        const BirthdayCalendar calendar = MakeBirthdayCalendar(Persons({"01011990" + name, "02021990Bob"}), Stamp);
        QList<QByteArray> lines = calendar.text.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        for (const QByteArray& line : std::as_const(lines)) {
            QVERIFY2(line.endsWith('\r') && line.count('\r') == 1, line.constData());
            QVERIFY2(line.size() - 1 <= 75, line.constData());
        }
        const std::map<QString, Event> events = ReadBack(calendar.text);
        QCOMPARE(events.size(), std::size_t(2));
        QCOMPARE(events.count(name), std::size_t(1));
    }

    // A second export, later and with a person more, gives the first
    // persons the same UIDs; a changed name is another event.
    void uidsStable()
    {
        const QByteArray first = MakeBirthdayCalendar(Persons({"06121978Ann Smith", "07011980Bob"}), Stamp).text;
        const QByteArray second =
            MakeBirthdayCalendar(Persons({"01011970Aaron", "06121978Ann Smith", "07011980Bob"}), Stamp.addDays(3)).text;
        const auto a = ReadBack(first), b = ReadBack(second);
        QCOMPARE(b.at("Ann Smith").uid, a.at("Ann Smith").uid);
        QCOMPARE(b.at("Bob").uid, a.at("Bob").uid);
        QVERIFY(b.at("Aaron").uid != a.at("Ann Smith").uid);
        QVERIFY(BirthdayUid("06121978Ann Smith") != BirthdayUid("06121978Ann Smyth"));
        QVERIFY(BirthdayUid("06121978Ann Smith") != BirthdayUid("06131978Ann Smith"));
        QVERIFY(first.contains("DTSTAMP:20261215T120000Z"));
    }

    // The file is written whole; when it cannot be, the old one stays.
    void written()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("birthdays.ics");
        const PersonList persons = Persons({"06121978Ann Smith"});
        const BirthdayExport ok = ExportBirthdays(path, persons, {}, {}, Stamp);
        QVERIFY(ok.written.ok);
        QCOMPARE(ok.events, 1);
        QCOMPARE(ReadAll(path), MakeBirthdayCalendar(persons, Stamp).text);

        const BirthdayExport missing = ExportBirthdays(dir.filePath("no/such/folder/b.ics"), persons, {}, {}, Stamp);
        QVERIFY(!missing.written.ok);
        QVERIFY(!missing.written.error.isEmpty());

        // An empty list is a valid, empty calendar.
        const auto none = ReadBack(MakeBirthdayCalendar(PersonList(), Stamp).text);
        QVERIFY(none.empty());
    }
};

ALMARIN_TEST_MAIN(TestIcsExport, QCoreApplication)
#include "test_icsexport.moc"
