// Holidays that move: Easter of both churches, the weekday rules, the
// country presets, their file, and their days on the pages.

#include "core/calendar/holidaypresets.h"
#include "core/calendar/holidays.h"
#include "core/calendar/movingholidays.h"
#include "core/exchange/icsexport.h"
#include "core/output/wallsheet.h"
#include "pagefixture.h"
#include "testmain.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

using namespace almarin;
using namespace almarin::test;

// Registers the preset enum with Qt's meta-type system, so that QTest::addColumn<HolidayPreset>
// and QFETCH can hold it in the data table of the presets test.
Q_DECLARE_METATYPE(almarin::HolidayPreset)

namespace {

// Returns the file's bytes, or the marker "(not read)" when it cannot be opened. A byte comparison
// against an unreadable file then fails and shows that marker, instead of comparing an empty
// array.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not read)");
}

} // namespace

// Each private slot is run by QtTest as one test. A slot ending in _data fills the rows that its
// namesake runs once each.
class TestMovingHolidays : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The fixture was made once by another program (its header names it).
    void easterOfBothChurchesFrom1900To2100()
    {
        // The path is put together at compile time from ALMARIN_SOURCE_DIR, so the fixture is read
        // from the source tree whatever the working directory is.
        QFile file(QStringLiteral(ALMARIN_SOURCE_DIR "/tests/fixtures/holidays/easter-1900-2100.txt"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        int years = 0;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            // Only lines starting with '#' are skipped. A blank line would split into one field
            // and fail the size check below, so the fixture must have none.
            if (line.startsWith('#'))
                continue;
            // Each data line is "year western orthodox", split on single spaces, with both dates
            // in ISO form.
            const QList<QByteArray> f = line.split(' ');
            QCOMPARE(f.size(), 3);
            const int year = f[0].toInt();
            QCOMPARE(WesternEaster(year), QDate::fromString(QString::fromLatin1(f[1]), Qt::ISODate));
            QCOMPARE(OrthodoxEaster(year), QDate::fromString(QString::fromLatin1(f[2]), Qt::ISODate));
            // Both Easters must fall on a Sunday, which QDate numbers 7.
            QCOMPARE(WesternEaster(year).dayOfWeek(), 7);
            QCOMPARE(OrthodoxEaster(year).dayOfWeek(), 7);
            // The years must run on from 1900 with no gap and no repeat. Together with the final
            // count, this pins the file to 1900 through 2100.
            QCOMPARE(year, 1900 + years);
            ++years;
        }
        // 201 = 2100 - 1900 + 1 years.
        QCOMPARE(years, 201);
    }

    // nth 0 stands for "the last".
    void weekdayRules_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("weekday");
        // Weekdays are numbered as in QDate, 1 Monday to 7 Sunday. For example, 1 February 2024 is
        // a Thursday, so its Thursdays are the 1st, 8th, 15th, 22nd and 29th, and the fifth is the
        // leap day.
        QTest::addColumn<int>("nth");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("first Friday on the 1st") << 2027 << 1 << 5 << 1 << QDate(2027, 1, 1);
        QTest::newRow("first Thursday the day before a week's end") << 2027 << 1 << 4 << 1 << QDate(2027, 1, 7);
        QTest::newRow("fifth Thursday of a leap February") << 2024 << 2 << 4 << 5 << QDate(2024, 2, 29);
        QTest::newRow("no fifth Sunday in February 2026") << 2026 << 2 << 7 << 5 << QDate();
        QTest::newRow("no fifth Thursday in a common February") << 2023 << 2 << 4 << 5 << QDate();
        QTest::newRow("fifth Sunday at a month's end") << 2026 << 3 << 7 << 5 << QDate(2026, 3, 29);
        QTest::newRow("fourth Thursday of November") << 2026 << 11 << 4 << 4 << QDate(2026, 11, 26);
        QTest::newRow("last Thursday is a leap day") << 2024 << 2 << 4 << 0 << QDate(2024, 2, 29);
        QTest::newRow("last Wednesday of a common February") << 2023 << 2 << 2 << 0 << QDate(2023, 2, 28);
        // 29 February 2028 is a Tuesday, so the last Thursday is five days back, on the 24th.
        QTest::newRow("last Thursday of a leap February, a week back") << 2028 << 2 << 4 << 0 << QDate(2028, 2, 24);
        QTest::newRow("last Thursday on the year's last day") << 2026 << 12 << 4 << 0 << QDate(2026, 12, 31);
        QTest::newRow("last Friday, the day after the 31st's weekday") << 2026 << 12 << 5 << 0 << QDate(2026, 12, 25);
        QTest::newRow("last Monday of a 30-day month") << 2027 << 4 << 1 << 0 << QDate(2027, 4, 26);
    }
    void weekdayRules()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, weekday);
        QFETCH(int, nth);
        QFETCH(QDate, expected);
        // The two factories take their arguments in different orders: Last takes (weekday, month,
        // name), Nth takes (n, weekday, month, name). The name plays no part in the dates.
        const MovingRule rule = nth == 0 ? MovingRule::Last(weekday, month, "x") : MovingRule::Nth(nth, weekday, month, "x");
        // A rule answers with a list of dates in the year. An nth weekday the month does not have
        // gives an empty list, not an invalid date.
        QCOMPARE(rule.datesIn(year), expected.isValid() ? QList<QDate>{expected} : QList<QDate>{});
    }

    void easterRulesReachOverTheYearsEnd()
    {
        // 90 days before Easter 2026 (5 April) and before Easter 2027 (28 March).
        const MovingRule early = MovingRule::Easter(-90, "early");
        // Easter 2026 is day 95 of the year, and 95 - 90 gives 5 January. Easter 2027 is day 87,
        // and 87 - 90 reaches three days before 1 January 2027, which is 28 December 2026. So a
        // year's dates also include those that come from the next year's Easter.
        QCOMPARE(early.datesIn(2026), (QList<QDate>{QDate(2026, 1, 5), QDate(2026, 12, 28)}));
        // The third argument selects the Orthodox Easter. That falls on 2 May in 2027, so +1 gives
        // 3 May.
        const MovingRule orthodox = MovingRule::Easter(1, "Monday", true);
        QCOMPARE(orthodox.datesIn(2027), QList<QDate>{QDate(2027, 5, 3)});
        // An offset of 0 with an empty name still gives Easter itself, the Western one on 28 March
        // 2027.
        QCOMPARE(MovingRule::Easter(0, "").datesIn(2027), QList<QDate>{QDate(2027, 3, 28)});
    }

    // The dates each country published for 2026 and 2027.
    void presetsGiveThePublishedDates_data()
    {
        QTest::addColumn<HolidayPreset>("preset");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("in2026");
        QTest::addColumn<QDate>("in2027");
        // The names must match the rules' names exactly, in the preset's own language, because the
        // test looks the rule up by name.
        const struct {
            HolidayPreset preset;
            const char* name;
            QDate in2026;
            QDate in2027;
        } rows[] = {
            {HolidayPreset::Russia, "День матери", {2026, 11, 29}, {2027, 11, 28}},
            {HolidayPreset::Russia, "День отца", {2026, 10, 18}, {2027, 10, 17}},
            {HolidayPreset::Germany, "Karfreitag", {2026, 4, 3}, {2027, 3, 26}},
            {HolidayPreset::Germany, "Ostermontag", {2026, 4, 6}, {2027, 3, 29}},
            {HolidayPreset::Germany, "Christi Himmelfahrt", {2026, 5, 14}, {2027, 5, 6}},
            {HolidayPreset::Germany, "Pfingstmontag", {2026, 5, 25}, {2027, 5, 17}},
            {HolidayPreset::Germany, "Muttertag", {2026, 5, 10}, {2027, 5, 9}},
            {HolidayPreset::Germany, "Vatertag", {2026, 5, 14}, {2027, 5, 6}},
            {HolidayPreset::Austria, "Ostermontag", {2026, 4, 6}, {2027, 3, 29}},
            {HolidayPreset::Austria, "Christi Himmelfahrt", {2026, 5, 14}, {2027, 5, 6}},
            {HolidayPreset::Austria, "Pfingstmontag", {2026, 5, 25}, {2027, 5, 17}},
            {HolidayPreset::Austria, "Fronleichnam", {2026, 6, 4}, {2027, 5, 27}},
            {HolidayPreset::Austria, "Muttertag", {2026, 5, 10}, {2027, 5, 9}},
            {HolidayPreset::Austria, "Vatertag", {2026, 6, 14}, {2027, 6, 13}},
            {HolidayPreset::Switzerland, "Karfreitag", {2026, 4, 3}, {2027, 3, 26}},
            {HolidayPreset::Switzerland, "Ostermontag", {2026, 4, 6}, {2027, 3, 29}},
            {HolidayPreset::Switzerland, "Auffahrt", {2026, 5, 14}, {2027, 5, 6}},
            {HolidayPreset::Switzerland, "Pfingstmontag", {2026, 5, 25}, {2027, 5, 17}},
            {HolidayPreset::Switzerland, "Eidgenössischer Dank-, Buss- und Bettag", {2026, 9, 20}, {2027, 9, 19}},
            {HolidayPreset::Switzerland, "Muttertag", {2026, 5, 10}, {2027, 5, 9}},
            {HolidayPreset::UnitedKingdom, "Good Friday", {2026, 4, 3}, {2027, 3, 26}},
            {HolidayPreset::UnitedKingdom, "Easter Monday", {2026, 4, 6}, {2027, 3, 29}},
            {HolidayPreset::UnitedKingdom, "Early May bank holiday", {2026, 5, 4}, {2027, 5, 3}},
            {HolidayPreset::UnitedKingdom, "Spring bank holiday", {2026, 5, 25}, {2027, 5, 31}},
            {HolidayPreset::UnitedKingdom, "Summer bank holiday", {2026, 8, 31}, {2027, 8, 30}},
            {HolidayPreset::UnitedKingdom, "Mothering Sunday", {2026, 3, 15}, {2027, 3, 7}},
            {HolidayPreset::UnitedKingdom, "Father's Day", {2026, 6, 21}, {2027, 6, 20}},
            {HolidayPreset::UnitedStates, "Martin Luther King Jr. Day", {2026, 1, 19}, {2027, 1, 18}},
            {HolidayPreset::UnitedStates, "Washington's Birthday", {2026, 2, 16}, {2027, 2, 15}},
            {HolidayPreset::UnitedStates, "Memorial Day", {2026, 5, 25}, {2027, 5, 31}},
            {HolidayPreset::UnitedStates, "Labor Day", {2026, 9, 7}, {2027, 9, 6}},
            {HolidayPreset::UnitedStates, "Columbus Day", {2026, 10, 12}, {2027, 10, 11}},
            {HolidayPreset::UnitedStates, "Thanksgiving Day", {2026, 11, 26}, {2027, 11, 25}},
            {HolidayPreset::UnitedStates, "Mother's Day", {2026, 5, 10}, {2027, 5, 9}},
            {HolidayPreset::UnitedStates, "Father's Day", {2026, 6, 21}, {2027, 6, 20}},
        };
        // The tag joins the preset's number to the name, because names such as Ostermontag,
        // Muttertag and Father's Day occur in more than one preset.
        for (const auto& row : rows)
            QTest::addRow("%d %s", int(row.preset), row.name)
                << row.preset << QString::fromUtf8(row.name) << row.in2026 << row.in2027;

        // Every rule of a preset is in the table.
        for (int p = 0; p < HolidayPresetCount; ++p) {
            // The presets are taken to be numbered 0 to HolidayPresetCount - 1. A rule added to a
            // preset without a row here makes this count, and so the test, fail.
            const auto inTable = std::count_if(std::begin(rows), std::end(rows),
                                               [p](const auto& row) { return int(row.preset) == p; });
            QCOMPARE(PresetRules(HolidayPreset(p)).size(), inTable);
        }
    }
    void presetsGiveThePublishedDates()
    {
        QFETCH(HolidayPreset, preset);
        QFETCH(QString, name);
        QFETCH(QDate, in2026);
        QFETCH(QDate, in2027);
        const QList<MovingRule> rules = PresetRules(preset);
        // Finds the first rule with that name. Within one preset, each name in the table is
        // expected only once.
        const auto rule = std::find_if(rules.cbegin(), rules.cend(), [&](const MovingRule& r) { return r.name == name; });
        QVERIFY(rule != rules.cend());
        // Each preset rule must give exactly one date in each of the two years.
        QCOMPARE(rule->datesIn(2026), QList<QDate>{in2026});
        QCOMPARE(rule->datesIn(2027), QList<QDate>{in2027});
    }

    void presetAddedTwiceAddsNothing()
    {
        MovingList list;
        list.rules << MovingRule::Easter(1, "Ostermontag");
        // Germany's preset has six rules. Ostermontag is already in the list, so addMissing adds
        // the other five and returns how many it added.
        QCOMPARE(list.addMissing(PresetRules(HolidayPreset::Germany)), 5);
        QVERIFY(list.changed);
        const QList<MovingRule> once = list.rules;
        // The flag is cleared here, so the next call's own effect on it can be seen.
        list.changed = false;
        // A second call adds nothing and does not set the flag, so adding a preset twice leaves
        // the list unchanged.
        QCOMPARE(list.addMissing(PresetRules(HolidayPreset::Germany)), 0);
        QVERIFY(!list.changed);
        QCOMPARE(list.rules.size(), once.size());
        // Austria shares four of Germany's; its Fronleichnam and Vatertag in
        // June are new.
        QCOMPARE(list.addMissing(PresetRules(HolidayPreset::Austria)), 2);
    }

    // Lines the program does not know (comments, rules it cannot read) keep
    // their bytes and their places; a changed rule is written anew.
    void fileKeepsWhatItDoesNotKnow()
    {
        // The input mixes CRLF and LF endings, runs of spaces, a blank line and a final line
        // without a newline. It also has lines that parse to no rule: a month of 13, an unknown
        // keyword, an offset of -400, and bytes that are not UTF-8. The weekday line's fields are
        // month, weekday and nth, so "weekday 5 7 2" is the second Sunday of May.
        const QByteArray bytes = "# mine\r\n"
                                 "easter  +1   Ostermontag\r\n"
                                 "weekday 13 7 2 no such month\n"
                                 "\n"
                                 "last-weekday 5 1 Memorial Day\n"
                                 "someday 1 2 3 a rule of a later version\n"
                                 "weekday 5 7 2 Mother\xE2\x80\x99s Day\n"
                                 "orthodox-easter -400 too far\n"
                                 "\xFF\xFE not text";
        MovingList list = DecodeMovingRules(bytes);
        // Only three lines become rules: the easter line, the last-weekday line and the May
        // weekday line. Every other line is kept but gives no rule.
        QCOMPARE(list.rules.size(), 3);
        QCOMPARE(list.rules[0].kind, MovingKind::Easter);
        // The "+1" is read as offset 1 despite the extra spaces around it.
        QCOMPARE(list.rules[0].offset, 1);
        QCOMPARE(list.rules[0].name, QString("Ostermontag"));
        QVERIFY(list.rules[1].sameAs(MovingRule::Last(1, 5, "Memorial Day")));
        QVERIFY(list.rules[2].sameAs(MovingRule::Nth(2, 7, 5, QString::fromUtf8("Mother\xE2\x80\x99s Day"))));
        // An unchanged list is encoded back to exactly the bytes it was read from, line endings
        // and spacing included.
        QCOMPARE(EncodeMovingRules(list), bytes);

        list.rules[0].offset = 50;
        list.rules[0].name = "Pfingstmontag";
        list.removeAt(1);
        // The changed rule's line is written anew in plain form: single spaces, a signed offset
        // and an LF ending. Removing the Memorial Day rule drops only its own line.
        QCOMPARE(EncodeMovingRules(list), QByteArray("# mine\r\n"
                                                     "easter +50 Pfingstmontag\n"
                                                     "weekday 13 7 2 no such month\n"
                                                     "\n"
                                                     "someday 1 2 3 a rule of a later version\n"
                                                     "weekday 5 7 2 Mother\xE2\x80\x99s Day\n"
                                                     "orthodox-easter -400 too far\n"
                                                     "\xFF\xFE not text"));
        // A deleted rule's own line goes; the lines before it stay. A new
        // rule comes after the last rule, a name on one line.
        list.removeAt(1);
        // The second removal took the May weekday rule, which had become index 1. The new Orthodox
        // rule is placed after the line of the last remaining rule, before the unknown lines that
        // followed it, and the newline in its name is written as a space.
        list.rules << MovingRule::Easter(-2, "Good\nFriday", true);
        QCOMPARE(EncodeMovingRules(list), QByteArray("# mine\r\n"
                                                     "easter +50 Pfingstmontag\n"
                                                     "orthodox-easter -2 Good Friday\n"
                                                     "weekday 13 7 2 no such month\n"
                                                     "\n"
                                                     "someday 1 2 3 a rule of a later version\n"
                                                     "orthodox-easter -400 too far\n"
                                                     "\xFF\xFE not text"));
    }

    void fileIsWrittenAndReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(MovingFileName());
        MovingList list;
        // Loading a file that does not exist counts as success and leaves the list empty.
        QVERIFY(LoadMovingFile(path, list).ok);  // no file: nothing changes
        QVERIFY(list.rules.isEmpty());
        list.addMissing(PresetRules(HolidayPreset::UnitedStates));
        list.rules << MovingRule::Easter(-7, QString::fromUtf8("Вербное воскресенье"), true);
        QVERIFY(WriteMovingFile(path, list).ok);
        const QByteArray written = ReadAll(path);
        // A new file gets a header comment, and the rules follow in list order, each line ending
        // in LF.
        QVERIFY(written.startsWith("# Holidays that move"));
        QVERIFY(written.contains("weekday 11 4 4 Thanksgiving Day\n"));
        QVERIFY(written.contains("last-weekday 5 1 Memorial Day\n"));
        QVERIFY(written.endsWith(QStringLiteral("orthodox-easter -7 Вербное воскресенье\n").toUtf8()));
        MovingList read;
        QVERIFY(LoadMovingFile(path, read).ok);
        QCOMPARE(read.rules.size(), list.rules.size());
        for (qsizetype i = 0; i < read.rules.size(); ++i)
            QVERIFY2(read.rules[i].sameAs(list.rules[i]), qPrintable(read.rules[i].name));
        // Written again unchanged, the file keeps its bytes, its head too.
        QVERIFY(WriteMovingFile(path, read).ok);
        // The header read back is kept as an unknown line and not written a second time, so the
        // bytes come out identical.
        QCOMPARE(ReadAll(path), written);
        // A file not read at start is not written over.
        read.notRead = "Permission denied";
        read.rules.clear();
        QVERIFY(!WriteMovingFile(path, read).ok);
        QCOMPARE(ReadAll(path), written);
    }

    // The export's events: a day each, in the chosen years only, with UIDs
    // that stay the same from one export to the next.
    void exportGivesAnEventADayOfTheChosenYears()
    {
        MovingList list;
        list.rules << MovingRule::Easter(0, "Пасха", true) << MovingRule::Nth(5, 2, 2, "fifth Tuesday of February");
        const QDateTime stamp(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
        PersonList none;
        // The fourth argument carries the moving list and a first and last year, both included.
        // The fixed stamp keeps the output the same from run to run.
        const BirthdayCalendar calendar = MakeBirthdayCalendar(none, stamp, {}, {&list, 2026, 2028});
        // Three Easters; of the Februaries only the leap one has a fifth Tuesday.
        QCOMPARE(calendar.holidays, 3 + 1);
        QCOMPARE(calendar.text.count("BEGIN:VEVENT"), 4);
        for (const char* day : {"20260412", "20270502", "20280416", "20280229"})
            QVERIFY2(calendar.text.contains("DTSTART;VALUE=DATE:" + QByteArray(day) + "\r\n"), day);
        // An all-day event ends on the next day, so the event on 2 May 2027 has an end date of 3
        // May.
        QVERIFY(calendar.text.contains("DTEND;VALUE=DATE:20270503\r\n"));
        // No RRULE appears, so each year's date is an event of its own and no repeat rule is
        // written.
        QVERIFY(!calendar.text.contains("RRULE"));
        QVERIFY(calendar.text.contains(HolidayUid("Пасха", QDate(2027, 5, 2)).toUtf8()));
        // The UID depends only on the name and the date: the same pair always gives the same UID,
        // and another date gives another one.
        QCOMPARE(HolidayUid("Пасха", QDate(2027, 5, 2)), HolidayUid("Пасха", QDate(2027, 5, 2)));
        QVERIFY(HolidayUid("Пасха", QDate(2027, 5, 2)) != HolidayUid("Пасха", QDate(2028, 4, 16)));

        // A range whose first year comes after its last gives no events.
        QCOMPARE(MakeBirthdayCalendar(none, stamp, {}, {&list, 2028, 2027}).holidays, 0);
        // Without the fourth argument, no moving holidays are exported.
        QCOMPARE(MakeBirthdayCalendar(none, stamp).holidays, 0);
        // A range is cut at its first 200 years.
        QCOMPARE(MakeBirthdayCalendar(none, stamp, {}, {&list, 1800, 9999}).text.count("SUMMARY:Пасха"),
                 MostHolidayYears);
    }

    void holidayTestAnswersForMovingDaysOfTheYear()
    {
        HolidayList list;
        list.moving.rules << MovingRule::Easter(1, "Ostermontag") << MovingRule::Last(1, 5, "Memorial Day");
        QVERIFY(IsHoliday(list, QDate(2026, 4, 6)));
        QVERIFY(!IsHoliday(list, QDate(2027, 4, 6)));
        QVERIFY(IsHoliday(list, QDate(2027, 3, 29)));
        // As this line shows, the default HolidayList already holds fixed holidays, including 7
        // January.
        QVERIFY(IsHoliday(list, QDate(2027, 1, 7)));  // a fixed one still
        // The overload that takes only a month and a day ignores the moving rules.
        QVERIFY(!IsHoliday(list, 4, 6));               // the yearless test knows fixed ones only
        const HolidayTable in2026(list, 2026);
        // A HolidayTable is built for a single year and answers by month and day.
        const HolidayTable in2027(list, 2027);
        QVERIFY(in2026.contains(4, 6) && !in2027.contains(4, 6));
        QVERIFY(in2027.contains(3, 29) && !in2026.contains(3, 29));
        // Memorial Day is the last Monday of May: the 25th in 2026 and the 31st in 2027.
        QVERIFY(in2026.contains(5, 25) && in2027.contains(5, 31));
        QVERIFY(in2026.contains(11, 4) && in2027.contains(11, 4));
        QVERIFY(!in2026.contains(5, 26));
    }

    // On the Month page, 26 November 2026 (a Thursday, fifth row) is drawn
    // in the holiday slot once Thanksgiving is a rule.
    void monthPageDrawsMovingHolidaysInTheHolidaySlot()
    {
        // A box inside the cell of 26 November 2026 on a 700 by 600 Month page.
        const QRect thursdayRow4(288, 430, 92, 85);
        // The same page is drawn once without the preset and once with it. Exactly one of the two
        // colours shows in the box: slot 4 for a holiday, slot 3 for a working day.
        for (bool withRule : {false, true}) {
            PageWorld w(QDate(2026, 11, 1));
            if (withRule)
                w.holidays.moving.addMissing(PresetRules(HolidayPreset::UnitedStates));
            const QImage page = w.month(QSize(700, 600));
            QCOMPARE(CountColor(page, thursdayRow4, SlotColor[4]) > 0, withRule);
            QCOMPARE(CountColor(page, thursdayRow4, SlotColor[3]) > 0, !withRule);
            // The 4th, a fixed holiday, either way.
            QVERIFY(CountColor(page, QRect(193, 142, 95, 75), SlotColor[4]) > 0);
        }
    }

    // The year page marks the shown year's days: Ostermontag 2026 is 6 April,
    // a Monday; in 2027 the 6th is a Tuesday and no holiday.
    void yearPageDrawsTheShownYearsDays()
    {
        // Draws the Year page of the given year, with or without the Ostermontag rule.
        const auto april = [](int year, bool withRule) {
            PageWorld w(QDate(year, 1, 1));
            w.settings.titleMode = 2;
            if (withRule)
                w.holidays.moving.rules << MovingRule::Easter(1, "Ostermontag");
            return w.year(QSize(1000, 600));
        };
        QVERIFY(april(2026, true) != april(2026, false));
        // In 2027 the rule's day is 29 March, so the page must still change with the rule.
        QCOMPARE(april(2027, true) == april(2027, false), false);  // 29 March 2027
        PageWorld w(QDate(2025, 1, 1));
        w.settings.titleMode = 2;
        const QImage without = w.year(QSize(1000, 600));
        // 1 February 2025 is a Saturday, so that February has only four Sundays. A rule with no
        // date in the shown year must leave the page the same, pixel for pixel.
        w.holidays.moving.rules << MovingRule::Nth(5, 7, 2, "no fifth Sunday in February 2025");
        QCOMPARE(w.year(QSize(1000, 600)), without);
    }

    void wallSheetsDrawMovingHolidaysInTheHolidayColour()
    {
        PageWorld w(QDate(2027, 1, 1));
        w.holidays.moving.addMissing(PresetRules(HolidayPreset::Germany));
        WallSheetInput in;
        in.paper = QSizeF(842, 595);
        in.year = 2027;
        // The input holds pointers into the world, so w must outlive the layout calls below.
        in.persons = &w.persons;
        in.settings = &w.settings;
        in.texts = &w.texts;
        in.holidays = &w.holidays;
        // No person has a photo, so no photo is looked up for any day.
        in.hasPhoto = [](int) { return false; };
        // Returns the colour of the first day-number box for that day. If there is no such box it
        // returns an invalid QColor, which fails the comparison.
        const auto colorOf = [](const WallSheet& sheet, int day) {
            for (const SheetBox& b : sheet.boxes)
                if (b.kind == WallBox::DayNumber && b.day == day)
                    return b.color;
            return QColor();
        };
        const WallSheet may = LayoutWallMonth(in, 5);
        // Easter 2027 is 28 March. Christi Himmelfahrt is 39 days later, on 6 May, and
        // Pfingstmontag 50 days later, on 17 May. 18 May is a working Tuesday.
        QCOMPARE(colorOf(may, 6), SlotColor[4]);   // Christi Himmelfahrt, a Thursday
        QCOMPARE(colorOf(may, 17), SlotColor[4]);  // Pfingstmontag
        QCOMPARE(colorOf(may, 18), SlotColor[3]);
        const WallSheet march = LayoutWallMonth(in, 3);
        // Karfreitag is Easter minus 2, on 26 March 2027, and Ostermontag is Easter plus 1, on 29
        // March. 30 March is an ordinary working day.
        QCOMPARE(colorOf(march, 26), SlotColor[4]);  // Karfreitag
        QCOMPARE(colorOf(march, 29), SlotColor[4]);  // Ostermontag
        QCOMPARE(colorOf(march, 30), SlotColor[3]);
    }
};

ALMARIN_TEST_MAIN(TestMovingHolidays, QGuiApplication)
#include "test_movingholidays.moc"
