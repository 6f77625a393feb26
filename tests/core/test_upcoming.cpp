// The birthdays coming up from a day: the window of days across the year end,
// the age reached on each birthday, persons without a birth year, and where
// the 29 February birthdays fall in common and leap years.

#include "core/pages/upcoming.h"
#include "core/persons/personlist.h"
#include "core/settings/settings.h"
#include "core/settings/settingsfile.h"
#include "core/settings/upcomingsettings.h"
#include "testmain.h"

#include <QCoreApplication>

using namespace almarin;

namespace {

PersonList ListOf(const QStringList& lines)
{
    PersonList list;
    list.assignFromLines(lines);
    return list;
}

// "name:days away:age" per birthday, in the list's order.
QString Describe(const PersonList& persons, const QList<UpcomingBirthday>& list)
{
    QStringList parts;
    for (const UpcomingBirthday& b : list) {
        const QString name = persons.at(b.index).mid(8);
        parts << QStringLiteral("%1:%2:%3").arg(name).arg(b.daysAway).arg(b.age);
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestUpcoming : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void window_data();
    void window();
    void datesFollowTheDays();
    void leapBirthdays_data();
    void leapBirthdays();
    void settingsRead_data();
    void settingsRead();
    void settingsWritten();
};

void TestUpcoming::window_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("expected");

    // Born on 24 December (just before), 25 December, New Year's Eve, New
    // Year's Day, 7 January (the 14th day from 25 December) and 8 January
    // (the 15th); one without a year and one born after the window's year.
    QTest::newRow("across the year end") << QDate(2026, 12, 25) << 14
                                         << "Cara:0:36 Dan:6:26 Yan:7:-1 Eve:7:1 Fay:13:47";
    QTest::newRow("one day is the first day alone") << QDate(2026, 12, 25) << 1 << "Cara:0:36";
    QTest::newRow("no days is one day") << QDate(2026, 12, 25) << 0 << "Cara:0:36";
    QTest::newRow("the whole year end")
        << QDate(2026, 12, 24) << 16 << "Bob:0:56 Cara:1:36 Dan:7:26 Yan:8:-1 Eve:8:1 Fay:14:47 Gus:15:47";
    // Sixty days at most: from 10 November the window ends on 8 January.
    QTest::newRow("more than sixty days is sixty")
        << QDate(2026, 11, 10) << 1000 << "Bob:44:56 Cara:45:36 Dan:51:26 Yan:52:-1 Eve:52:1 Fay:58:47 Gus:59:47";
    QTest::newRow("not yet born has no age") << QDate(2024, 1, 1) << 1 << "Yan:0:-1 Eve:0:-1";
}

void TestUpcoming::window()
{
    QFETCH(QDate, from);
    QFETCH(int, days);
    QFETCH(QString, expected);
    const PersonList persons = ListOf({"12241970Bob", "12251990Cara", "12312000Dan", "01012026Eve", "01010000Yan",
                                       "01071980Fay", "01081980Gus", "06151985Hal"});
    QCOMPARE(Describe(persons, UpcomingBirthdays(persons, from, days, LeapNotShown)), expected);
}

void TestUpcoming::datesFollowTheDays()
{
    const PersonList persons = ListOf({"12311999Ann", "01021999Ben"});
    const QList<UpcomingBirthday> list = UpcomingBirthdays(persons, QDate(2026, 12, 30), 5, LeapNotShown);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].date, QDate(2026, 12, 31));
    QCOMPARE(list[0].daysAway, 1);
    QCOMPARE(list[1].date, QDate(2027, 1, 2));
    QCOMPARE(list[1].daysAway, 3);
    QCOMPARE(list[1].age, 28);
    QVERIFY(UpcomingBirthdays(PersonList(), QDate(2026, 12, 30), 5, LeapNotShown).isEmpty());
    QVERIFY(UpcomingBirthdays(persons, QDate(), 5, LeapNotShown).isEmpty());
}

void TestUpcoming::leapBirthdays_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("leapChoice");
    QTest::addColumn<QString>("expected");

    // From 27 February, three days; Lea was born on 29 February 2000.
    QTest::newRow("common year, not shown") << QDate(2027, 2, 27) << int(LeapNotShown) << "Kim:1:27 Max:2:17";
    QTest::newRow("common year, on 28 February")
        << QDate(2027, 2, 27) << int(LeapOnFeb28) << "Kim:1:27 Lea:1:27 Max:2:17";
    QTest::newRow("common year, on 1 March")
        << QDate(2027, 2, 27) << int(LeapOnMar1) << "Kim:1:27 Lea:2:27 Max:2:17";
    // A leap year has its own 29 February, whatever the choice; 1 March is
    // then the fourth day.
    QTest::newRow("leap year, not shown") << QDate(2028, 2, 27) << int(LeapNotShown) << "Kim:1:28 Lea:2:28";
    QTest::newRow("leap year, on 28 February") << QDate(2028, 2, 27) << int(LeapOnFeb28) << "Kim:1:28 Lea:2:28";
    QTest::newRow("leap year, on 1 March") << QDate(2028, 2, 27) << int(LeapOnMar1) << "Kim:1:28 Lea:2:28";
}

void TestUpcoming::leapBirthdays()
{
    QFETCH(QDate, from);
    QFETCH(int, leapChoice);
    QFETCH(QString, expected);
    const PersonList persons = ListOf({"02282000Kim", "02292000Lea", "03012010Max"});
    QCOMPARE(Describe(persons, UpcomingBirthdays(persons, from, 3, leapChoice)), expected);
}

void TestUpcoming::settingsRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<int>("days");
    QTest::newRow("no section") << "[COMMON]\nTYPELIST=1\n" << false << 14;
    QTest::newRow("shown, 30 days") << "[upcoming]\nPANEL=1\nDAYS=30\n" << true << 30;
    QTest::newRow("the bounds") << "[UPCOMING]\nPANEL=0\nDAYS=60\n" << false << 60;
    QTest::newRow("too many days") << "[UPCOMING]\nDAYS=61\n" << false << 14;
    QTest::newRow("no day") << "[UPCOMING]\nDAYS=0\n" << false << 14;
    QTest::newRow("not a number") << "[UPCOMING]\nPANEL=yes\nDAYS=x\n" << false << 14;
}

void TestUpcoming::settingsRead()
{
    QFETCH(QString, file);
    QFETCH(bool, panel);
    QFETCH(int, days);
    IniDocument ini;
    ini.setBytes(file.toUtf8());
    const Settings read = ReadSettings(ini).settings;
    QCOMPARE(read.upcoming.panelShown, panel);
    QCOMPARE(read.upcoming.days, days);
}

// A file without the section keeps its bytes until a value differs from its
// default; a key already there keeps its line while it reads the same.
void TestUpcoming::settingsWritten()
{
    const QByteArray file = "[COMMON]\nTYPELIST=1\n";
    IniDocument ini;
    ini.setBytes(file);
    Settings settings = ReadSettings(ini).settings;
    WriteSettings(ini, settings);
    QVERIFY(!ini.bytes().contains("UPCOMING"));

    settings.upcoming.days = 7;
    WriteSettings(ini, settings);
    QVERIFY(ini.bytes().endsWith("[UPCOMING]\nDAYS=7\n"));
    WriteUpcomingPanel(ini, true);
    QVERIFY(ini.bytes().endsWith("[UPCOMING]\nDAYS=7\nPANEL=1\n"));

    IniDocument odd;
    odd.setBytes("[UPCOMING]\nDAYS=07\nPANEL=1x\n");
    const UpcomingOptions same = ReadUpcomingOptions(odd);
    QCOMPARE(same.days, 7);
    WriteUpcomingOptions(odd, same);
    WriteUpcomingPanel(odd, true);
    QCOMPARE(odd.bytes(), QByteArray("[UPCOMING]\nDAYS=07\nPANEL=1x\n"));
}

ALMARIN_TEST_MAIN(TestUpcoming, QCoreApplication)

#include "test_upcoming.moc"
