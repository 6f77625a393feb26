// Birthdays on the pages beyond the names: the age reached in the shown year
// and its round ages, where the 29 February birthdays show in a common year,
// and full cells ending in "+N more". The texts are read back from PDFs.

#include "core/output/sheets.h"
#include "core/pages/birthdays.h"
#include "core/persons/personrecord.h"
#include "pagefixture.h"
#include "pdftools.h"
#include "testmain.h"
#include "core/settings/settingsfile.h"

#include <QGuiApplication>

using namespace almarin;
using namespace almarin::test;

namespace {

using PageDraw = std::function<void(QPainter&, PageWorld&)>;

// The page the function draws, as the text of a one-page PDF drawn at 96
// dots an inch from its corner; only that in `crop` (page pixels) if given.
QString TextOf(PageWorld& w, const PageDraw& draw, QRect crop = {})
{
    QTemporaryDir dir;
    const QString file = dir.filePath("page.pdf");
    SheetDocument document;
    document.sheets = 1;
    document.draw = [&](QPainter& painter, QSize, int, int) { draw(painter, w); };
    const SheetResult result = SaveSheetsPdf(document, QPageSize(QPageSize::A4), file, "page");
    if (result.outcome != SheetOutcome::Done)
        return QStringLiteral("(not written: %1)").arg(result.error);
    QStringList arguments{"-r", "96"};
    if (!crop.isNull())
        arguments << "-x" << QString::number(crop.x()) << "-y" << QString::number(crop.y()) << "-W"
                  << QString::number(crop.width()) << "-H" << QString::number(crop.height());
    return QString::fromUtf8(RunTool("pdftotext", arguments << file << "-")).simplified();
}

// The words of the text that match the pattern, joined by blanks.
QString Only(const QString& text, const QString& pattern)
{
    QStringList words;
    const QRegularExpression word("^(" + pattern + ")$");
    for (const QString& w : text.split(' ', Qt::SkipEmptyParts))
        if (word.match(w).hasMatch())
            words << w;
    return words.join(' ');
}

void Month(QPainter& painter, PageWorld& w)
{
    PageInputs in = w.inputs();
    DrawMonthPage(painter, QSize(700, 600), in, w.geometry);
}

void Year(QPainter& painter, PageWorld& w)
{
    PageInputs in = w.inputs();
    DrawYearPage(painter, QSize(1000, 600), in, w.geometry);
}

void Day(QPainter& painter, PageWorld& w)
{
    LayoutDayPage(QSize(800, 450), 450, w.view, w.geometry);
    PageInputs in = w.inputs();
    DrawDayPageArea(painter, w.geometry.pageRect, in, w.geometry);
}

QStringList Names(const PersonList& persons, const QList<PersonRun>& runs)
{
    QStringList names;
    for (const PersonRun& run : runs)
        for (int i = run.first; i < run.end(); ++i)
            names << PersonName(persons.at(i));
    return names;
}

// Persons P1..Pn born on 4 November, in list order (or named by `name`).
QStringList Crowd(int count, int month = 11, int day = 4, const char* name = "P%d")
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QString::asprintf("%02d%02d%04d", month, day, 1900 + i) + QString::asprintf(name, i);
    return lines;
}

} // namespace

class TestBirthdays : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ageReached_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("round");
        // Born on 31 December: the age of the shown year counts from its
        // first day on, though the birthday is its last.
        QTest::newRow("31 Dec 1986 in 2027") << "12311986Ann" << 2027 << 41 << false;
        QTest::newRow("31 Dec 1987 in 2027: round") << "12311987Ann" << 2027 << 40 << true;
        QTest::newRow("31 Dec 1987 in 2028") << "12311987Ann" << 2028 << 41 << false;
        QTest::newRow("31 Dec 1987 in 2026") << "12311987Ann" << 2026 << 39 << false;
        QTest::newRow("31 Dec 2026 in 2027: first birthday") << "12312026Bob" << 2027 << 1 << false;
        QTest::newRow("31 Dec 2026 in 2026: born that year") << "12312026Bob" << 2026 << -1 << false;
        QTest::newRow("born after the shown year") << "01012030Cid" << 2027 << -1 << false;
        QTest::newRow("hundred") << "06151927Dan" << 2027 << 100 << true;
        QTest::newRow("year not a number") << "010119x0Eve" << 2027 << -1 << false;
        QTest::newRow("record too short") << "010119" << 2027 << -1 << false;
        QTest::newRow("year unknown") << "06120000Ann" << 2027 << -1 << false;
    }
    void ageReached()
    {
        QFETCH(QString, record);
        QFETCH(int, year);
        QFETCH(int, age);
        QFETCH(bool, round);
        QCOMPARE(AgeReached(record, year), age);
        QCOMPARE(IsRoundAge(AgeReached(record, year)), round);
    }

    // The age after the name on the Month and Day pages, a round one in the
    // highlight colour; none without the option.
    void agesOnTheMonthAndDayPages()
    {
        PageWorld w(QDate(2027, 12, 1));
        w.settings.titleMode = 2;
        w.setPersons({"12311986Ann", "12311987Bob"});
        // 31 December 2027 is a Friday in the fifth row: its names from (380, 427).
        const QRect cell(95 * 4, 95 * 4 + 47, 95, 48);
        QCOMPARE(TextOf(w, Month, cell), QString("Ann Bob"));
        w.view.rangeView = DayPersons;
        w.view.shownDay = 31;
        ComputeVisibleRange(w.view, w.persons);
        QCOMPARE(TextOf(w, Day), QString("12/31/1986 Ann 12/31/1987 Bob"));

        w.settings.birthdays.showAge = true;
        QCOMPARE(TextOf(w, Month, cell), QString("Ann 41 Bob 40"));
        QCOMPARE(TextOf(w, Day), QString("12/31/1986 Ann 41 12/31/1987 Bob 40"));
        // In January of the same year the ages are those the year reaches.
        w.view.shownMonth = 1;
        w.view.shownDay = 1;
        w.view.rangeView = AllPersons;
        ComputeVisibleRange(w.view, w.persons);
        QCOMPARE(TextOf(w, Day), QString("12/31/1986 Ann 41 12/31/1987 Bob 40"));

        // Pixels: Bob's 40 in the highlight colour, Ann's 41 in the persons'.
        w.view.shownMonth = 12;
        w.view.selectedPerson = -1;
        const QImage day = w.day(QSize(800, 450));
        const QRect annRow(30, 0, 770, 30), bobRow(30, 30, 770, 30);
        QCOMPARE(CountColor(day, annRow, SlotColor[6]), 0);
        QVERIFY(CountColor(day, bobRow, SlotColor[6]) > 0);
        QVERIFY(CountColor(day, bobRow, SlotColor[5]) > 0);
        const QImage month = w.month(QSize(700, 600));
        QVERIFY(CountColor(month, cell, SlotColor[6]) > 0);
        w.settings.birthdays.showAge = false;
        QCOMPARE(CountColor(w.month(QSize(700, 600)), cell, SlotColor[6]), 0);
    }

    // The persons of 28 February, 29 February and 1 March as the days of
    // 2027 (common) and 2028 (leap) show them under each choice.
    void leapDayChoices_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("feb28");
        QTest::addColumn<QStringList>("feb29");
        QTest::addColumn<QStringList>("mar1");
        const QStringList a{"Anna"}, l{"Leo", "Lia"}, m{"Max"};
        QTest::newRow("not shown, 2027") << int(LeapNotShown) << 2027 << a << QStringList{} << m;
        QTest::newRow("28 February, 2027") << int(LeapOnFeb28) << 2027 << a + l << QStringList{} << m;
        QTest::newRow("1 March, 2027") << int(LeapOnMar1) << 2027 << a << QStringList{} << l + m;
        QTest::newRow("not shown, 2028") << int(LeapNotShown) << 2028 << a << l << m;
        QTest::newRow("28 February, 2028") << int(LeapOnFeb28) << 2028 << a << l << m;
        QTest::newRow("1 March, 2028") << int(LeapOnMar1) << 2028 << a << l << m;
    }
    void leapDayChoices()
    {
        QFETCH(int, choice);
        QFETCH(int, year);
        QFETCH(QStringList, feb28);
        QFETCH(QStringList, feb29);
        QFETCH(QStringList, mar1);
        PageWorld w(QDate(year, 2, 1));
        w.settings.titleMode = 2;
        w.settings.birthdays.leapBirthdays = choice;
        const QStringList records{"02281990Anna", "02291996Leo", "02292000Lia", "03011990Max"};
        w.setPersons(records);
        QCOMPARE(Names(w.persons, BirthdayRuns(w.persons, year, 2, 28, choice)), feb28);
        // (A common year has no 29 February to ask for.)
        if (QDate::isLeapYear(year))
            QCOMPARE(Names(w.persons, BirthdayRuns(w.persons, year, 2, 29, choice)), feb29);
        QCOMPARE(Names(w.persons, BirthdayRuns(w.persons, year, 3, 1, choice)), mar1);

        // The Month pages of February and March.
        const QString names = "Anna|Leo|Lia|Max";
        QCOMPARE(Only(TextOf(w, Month), names), (feb28 + feb29).join(' '));
        w.view.shownMonth = 3;
        QCOMPARE(Only(TextOf(w, Month), names), mar1.join(' '));

        // The Year page's name lists: February's and March's blocks, in
        // that order (its title off, the day numbers are its only other text).
        w.view.shownMonth = 1;
        const QString yearText = TextOf(w, Year);
        QStringList found;
        for (const char* name : {"Anna", "Leo", "Lia", "Max"})
            if (yearText.contains(name))
                found << name;
        QCOMPARE(found, feb28 + feb29 + mar1);

        // The Day page of each day, and its range; the record never changes.
        w.view.rangeView = DayPersons;
        const auto dayNames = [&](int month, int day) {
            w.view.shownMonth = month;
            w.view.shownDay = day;
            ComputeVisibleRange(w.view, w.persons, choice);
            QStringList names;
            for (int row = 0; row < w.view.visibleCount; ++row)
                names << PersonName(w.persons.at(PersonAtRow(w.view, row)));
            return names;
        };
        QCOMPARE(dayNames(2, 28), feb28);
        QCOMPARE(dayNames(3, 1), mar1);
        QCOMPARE(dayNames(2, 28), feb28);
        QCOMPARE(TextOf(w, Day).count("Leo"), feb28.count("Leo"));
        QCOMPARE(w.persons.lines(), records);
    }

    // A month's range joins the moved persons to March and leaves them out of
    // February, also when February has records after its 29th (damaged
    // ones, which sort behind it): the Day page rows pass over them.
    void monthRangeAroundTheLeapDay()
    {
        PersonList persons;
        persons.assignFromLines({"02101990Anna", "02291996Leo", "0230xxxxBad", "03011990Max"});
        ViewState v;
        InitViewState(v, QDate(2027, 2, 1));
        v.rangeView = MonthPersons;
        ComputeVisibleRange(v, persons, LeapOnMar1);
        QCOMPARE(v.visibleCount, 2);
        QCOMPARE(PersonAtRow(v, 0), 0);
        QCOMPARE(PersonAtRow(v, 1), 2);
        QCOMPARE(PersonAtRow(v, 2), -1);
        QCOMPARE(RowOfPerson(v, 1), -1);
        QCOMPARE(RowOfPerson(v, 2), 1);
        QVERIFY(!(v.selectedPerson = 1, v.viewMode = DayView, v.hasCurrentPerson()));

        v.shownMonth = 3;
        ComputeVisibleRange(v, persons, LeapOnMar1);
        QCOMPARE(v.visibleCount, 2);
        QCOMPARE(PersonAtRow(v, 0), 1);
        QCOMPARE(PersonAtRow(v, 1), 3);
        QCOMPARE(RowOfPerson(v, 2), -1);

        // Without the choice, and in a leap year, the month alone.
        ComputeVisibleRange(v, persons);
        QCOMPARE(v.visibleCount, 1);
        QCOMPARE(PersonAtRow(v, 0), 3);
        v.shownYear = 2028;
        ComputeVisibleRange(v, persons, LeapOnMar1);
        QCOMPARE(v.visibleCount, 1);
    }

    void cellFill_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<int>("names");
        QTest::addColumn<int>("more");
        QTest::newRow("fewer than room") << 3 << 4 << true << 3 << 0;
        QTest::newRow("exactly the room") << 4 << 4 << true << 4 << 0;
        QTest::newRow("one too many") << 5 << 4 << true << 3 << 2;
        QTest::newRow("many") << 30 << 4 << true << 3 << 27;
        QTest::newRow("room for the mark alone") << 3 << 1 << true << 0 << 3;
        QTest::newRow("no room") << 3 << 0 << true << 0 << 0;
        QTest::newRow("not marked") << 30 << 4 << false << 30 << 0;
    }
    void cellFill()
    {
        QFETCH(int, count);
        QFETCH(int, room);
        QFETCH(bool, mark);
        QFETCH(int, names);
        QFETCH(int, more);
        const CellFill fill = FillCell(count, room, mark);
        QCOMPARE(fill.names, names);
        QCOMPARE(fill.more, more);
    }

    // A Month cell of 95 x 95 at 700 x 600 has room for four lines of names.
    void fullMonthCells_data()
    {
        QTest::addColumn<int>("persons");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<QString>("text");
        QTest::newRow("four fit") << 4 << true << "P1 P2 P3 P4";
        QTest::newRow("five: +2 more") << 5 << true << "P1 P2 P3 +2 more";
        QTest::newRow("nine: +6 more") << 9 << true << "P1 P2 P3 +6 more";
        QTest::newRow("not marked: all run on") << 6 << false << "P1 P2 P3 P4 P5 P6";
    }
    void fullMonthCells()
    {
        QFETCH(int, persons);
        QFETCH(bool, mark);
        QFETCH(QString, text);
        PageWorld w(QDate(2026, 11, 1));
        w.settings.titleMode = 2;
        w.settings.birthdays.markFullCells = mark;
        w.setPersons(Crowd(persons));
        QCOMPARE(Only(TextOf(w, Month), "P\\d+|\\+\\d+|more"), text);
        // In the language's words.
        w.texts.moreNames = "+%1 weitere";
        if (mark && persons > 4)
            QVERIFY(TextOf(w, Month).contains(QString("P3 +%1 weitere").arg(persons - 3)));
    }

    // A full Month cell shows the photograph of a person it names, never of
    // one counted in "+N more"; unmarked, the cell names all and shows the
    // last one's.
    void fullMonthCellShowsANamedPersonsPhoto()
    {
        PageWorld w(QDate(2026, 11, 1));
        w.settings.birthdays.markFullCells = true;
        w.setPersons(Crowd(5));  // P1 P2 P3 +2 more
        w.savePhoto("P2", Qt::green);
        w.savePhoto("P3", Qt::red);
        w.savePhoto("P5", Qt::blue);
        const QRect cell(180, 130, 60, 60);  // 4 November's photo
        QImage page = w.month(QSize(700, 600));
        QCOMPARE(page.pixelColor(190 + 28, 142 + 29), QColor(Qt::red));
        QCOMPARE(CountColor(page, cell, Qt::blue), 0);
        // Without P3's photograph, P2's: still one the cell names.
        QVERIFY(QFile::remove(w.photoFolder() + "/P3.jpg"));
        page = w.month(QSize(700, 600));
        QCOMPARE(page.pixelColor(190 + 28, 142 + 29), QColor(Qt::green));
        QCOMPARE(CountColor(page, cell, Qt::blue), 0);

        w.settings.birthdays.markFullCells = false;
        page = w.month(QSize(700, 600));
        QCOMPARE(page.pixelColor(190 + 28, 142 + 29), QColor(Qt::blue));
    }

    // A Year block lists as many names as fit and counts the rest exactly.
    void fullYearBlocks()
    {
        PageWorld w(QDate(2026, 1, 1));
        w.settings.titleMode = 2;
        w.settings.birthdays.markFullCells = true;
        w.setPersons(Crowd(40, 1, 20, "N%02dz"));
        const QString text = TextOf(w, Year);
        // (A day number may run into a name in the text read back.)
        QList<int> listed;
        for (auto it = QRegularExpression("N(\\d\\d)z").globalMatch(text); it.hasNext();)
            listed << it.next().captured(1).toInt();
        const auto more = QRegularExpression("\\+(\\d+) more").match(text);
        QVERIFY2(more.hasMatch(), qPrintable(text));
        QVERIFY(listed.size() > 1);
        // The first ones in list order, and the rest counted exactly.
        for (int k = 0; k < listed.size(); ++k)
            QCOMPARE(listed[k], k + 1);
        QCOMPARE(int(listed.size()) + more.captured(1).toInt(), 40);

        // Without the option the names simply stop at the page's foot.
        w.settings.birthdays.markFullCells = false;
        QVERIFY(!TextOf(w, Year).contains("more"));
    }

    // The options' section of the settings file: absent from a fresh Save
    // and from a file the user never changed them in, so those read and
    // write as before; written after the other keys once changed, and kept
    // from then on; read back exactly, bad values as the defaults.
    void settingsSection_data()
    {
        QTest::addColumn<bool>("age");
        QTest::addColumn<int>("leap");
        QTest::addColumn<bool>("more");
        QTest::newRow("age") << true << 0 << false;
        QTest::newRow("28 February") << false << 1 << false;
        QTest::newRow("1 March, full cells") << false << 2 << true;
        QTest::newRow("all") << true << 2 << true;
    }
    void settingsSection()
    {
        QFETCH(bool, age);
        QFETCH(int, leap);
        QFETCH(bool, more);
        IniDocument fresh;
        WriteSettings(fresh, Settings{});
        QVERIFY(!fresh.lines().join('\n').contains("BIRTHDAYS"));

        Settings s;
        s.birthdays = {age, leap, more};
        IniDocument ini;
        ini.setLines(fresh.lines());
        WriteSettings(ini, s);
        QCOMPARE(ini.lines().mid(0, fresh.lines().size()), fresh.lines());
        QCOMPARE(ini.lines().filter("=").size(), SettingsKeyCount + BirthdayKeyCount);
        const QString section = ini.lines().mid(fresh.lines().size()).join('\n');
        QVERIFY2(section.contains(QString("[BIRTHDAYS]\nAGE=%1\nLEAPDAY=%2\nMORE=%3").arg(int(age)).arg(leap).arg(int(more))),
                 qPrintable(section));
        QVERIFY(ReadSettings(ini).settings == s);

        // Back to the defaults, the section stays and says so.
        WriteSettings(ini, Settings{});
        QVERIFY(ini.lines().contains("[BIRTHDAYS]"));
        QVERIFY(ini.lines().contains("LEAPDAY=0"));
        QVERIFY(ReadSettings(ini).settings == Settings{});
    }
    void settingsSectionBadValues()
    {
        IniDocument ini;
        ini.setLines(QString("[BIRTHDAYS]\nAGE=yes\nLEAPDAY=3\nMORE=\n").split('\n'));
        QVERIFY(ReadSettings(ini).settings.birthdays == BirthdayOptions{});
        ini.setLines(QString("[birthdays]\nleapday= 1 \nAGE=1\n").split('\n'));
        QCOMPARE(ReadSettings(ini).settings.birthdays.leapBirthdays, 1);
        QVERIFY(ReadSettings(ini).settings.birthdays.showAge);
    }

    void moreNamesText()
    {
        QCOMPARE(MoreNamesText("+%1 more", 7), QString("+7 more"));
        QCOMPARE(MoreNamesText("+%1 ещё", 12), QString("+12 ещё"));
        QCOMPARE(MoreNamesText("more", 3), QString("+3 more"));
    }
};

ALMARIN_TEST_MAIN(TestBirthdays, QGuiApplication)
#include "test_birthdays.moc"
