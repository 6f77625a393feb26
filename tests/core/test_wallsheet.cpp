// The wall calendar's sheets laid out for paper: on every paper and in both
// orientations, a year of crowded days (thirty persons on one day, a person
// born on 29 February, names of sixty letters, Cyrillic and Hebrew names)
// gives sheets where no two boxes overlap, nothing lies outside the margins,
// every text fits its box and every person of a month is on its sheet.

#include "core/output/wallsheet.h"
#include "core/persons/personrecord.h"
#include "pagefixture.h"
#include "testmain.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QRegularExpression>

using namespace almarin;
using namespace almarin::test;

namespace {

// Points per millimetre: 72 points to the inch over 25.4 mm, so each 10 * Mm margin below is about
// 28.35 points.
constexpr qreal Mm = 72.0 / 25.4;

// The crowd: thirty persons on 15 March, a person of 29 February, the long,
// Cyrillic and Hebrew names, and a few persons on other days of every month.
QStringList CrowdedRecords()
{
    QStringList lines;
    // Thirty persons on 15 March, born 1950 to 1979 and numbered 00 to 29 with two digits.
    for (int k = 0; k < 30; ++k)
        lines << QStringLiteral("0315%1March Person %2").arg(1950 + k).arg(k, 2, 10, QLatin1Char('0'));
    lines << QStringLiteral("02291988Leap Day Person");
    // The prefix joins to 07041990. The sixty W's get spaces at 17 and 41, which leaves unbroken
    // words of 17, 23 and 18 letters.
    lines << QStringLiteral("0704199") + QStringLiteral("0") + QString(60, QLatin1Char('W')).replace(17, 1, " ").replace(41, 1, " ");
    lines << QStringLiteral("07041991") + QStringLiteral("Maximiliana Wilhelmina Konstantinopolitanische-Habsburg Erbe");
    lines << QStringLiteral("09011980Александра Владимировна Рождественская");
    lines << QStringLiteral("09011981Ёлка Щукина");
    lines << QStringLiteral("11121975אברהם בן דוד הלוי");
    lines << QStringLiteral("11121976שׂרה לוי־כהן");
    // Four persons on days 1, 9, 14 and 28 of each month, born in 1970 + day; month 3, day 9 gives
    // "03091979Person 03-09". That makes 85 records in all.
    for (int m = 1; m <= 12; ++m)
        for (int d : {1, 9, 14, 28})
            lines << QStringLiteral("%1%2%3Person %1-%2").arg(m, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0')).arg(1970 + d);
    // Each line starts with MMDDYYYY, so sorting the text orders the records by month, then day,
    // then year.
    lines.sort();
    return lines;
}

// Only an intersection wider and taller than 0.01 counts, so boxes that share an edge, or differ
// only by rounding, do not overlap.
bool Overlap(const QRectF& a, const QRectF& b)
{
    const QRectF both = a.intersected(b);
    return both.width() > 0.01 && both.height() > 0.01;
}

bool Inside(const QRectF& inner, const QRectF& outer)
{
    return inner.left() >= outer.left() - 0.01 && inner.top() >= outer.top() - 0.01
        && inner.right() <= outer.right() + 0.01 && inner.bottom() <= outer.bottom() + 0.01;
}

bool IsAncestor(const WallSheet& sheet, int ancestor, int box)
{
    // Walks the parent chain until it reaches a negative parent, so it finds an ancestor at any
    // depth.
    for (int p = sheet.boxes[box].parent; p >= 0; p = sheet.boxes[p].parent)
        if (p == ancestor)
            return true;
    return false;
}

bool IsText(WallBox kind)
{
    // Every kind except these three carries text and is checked for fitting its box.
    return kind != WallBox::Picture && kind != WallBox::Cell && kind != WallBox::Photo;
}

QString Squeezed(QString text)
{
    // Spaces are dropped so that a name broken across lines, whose lines are joined with nothing
    // between them, still compares equal to the record's name.
    return text.remove(QLatin1Char(' '));
}

// What is wrong with a sheet; empty when nothing is.
QString Problems(const WallSheet& sheet, const PersonList& persons, const QString& sheetName)
{
    // Collects one line per fault: each box against the content area, its parent, its text fit and
    // every later box, then each person of the month against the boxes.
    QStringList problems;
    const auto boxName = [&](int i) {
        const SheetBox& b = sheet.boxes[i];
        return QStringLiteral("box %1 (kind %2, \"%3\")").arg(i).arg(int(b.kind)).arg(b.lines.join(QLatin1Char('|')));
    };
    for (int i = 0; i < sheet.boxes.size(); ++i) {
        const SheetBox& b = sheet.boxes[i];
        if (b.rect.isEmpty())
            problems << boxName(i) + " is empty";
        if (!Inside(b.rect, sheet.content))
            problems << boxName(i) + " is outside the margins";
        if (b.parent >= 0 && !Inside(b.rect, sheet.boxes[b.parent].rect))
            problems << boxName(i) + " crosses its cell's border";
        if (IsText(b.kind)) {
            const QFontMetricsF metrics = PaperMetrics(b.font);
            if (b.lines.isEmpty())
                problems << boxName(i) + " has no text";
            // Half a point of slack lets text that fits up to rounding pass. For example, three
            // lines of 8.4 points need a box at least 24.7 high.
            if (metrics.height() * b.lines.size() > b.rect.height() + 0.5)
                problems << boxName(i) + " is too low for its lines";
            for (const QString& line : b.lines)
                if (metrics.horizontalAdvance(line) > b.rect.width() + 0.5)
                    problems << boxName(i) + " is too narrow for its text";
            // 5.99 lets a 6 pt font pass despite floating-point rounding.
            if (b.font.pointSizeF() < 5.99)
                problems << boxName(i) + " is below 6 pt";
        }
        // Each pair is tested once, with j above i. A box may overlap its own ancestors, so those
        // pairs are not reported.
        for (int j = i + 1; j < sheet.boxes.size(); ++j)
            if (Overlap(b.rect, sheet.boxes[j].rect) && !IsAncestor(sheet, i, j) && !IsAncestor(sheet, j, i))
                problems << boxName(i) + " overlaps " + boxName(j);
    }
    // Every person of the month in a cell (the whole name) or in the list.
    for (int person : sheet.personsOfMonth) {
        bool found = false;
        for (const SheetBox& b : sheet.boxes) {
            if (b.person != person)
                continue;
            // A list entry counts as it is. A name in a cell counts only when its joined text
            // starts with the whole name, so a cut name fails.
            if (b.kind == WallBox::ListEntry
                || (b.kind == WallBox::Name && Squeezed(b.lines.join(QString())).startsWith(Squeezed(PersonName(persons.at(person))))))
                found = true;
        }
        if (!found)
            problems << QStringLiteral("%1 is missing").arg(PersonName(persons.at(person)));
    }
    // The report is capped at eight lines plus "..." so that a broken layout still gives a
    // readable failure message.
    if (problems.size() > 8)
        problems = problems.mid(0, 8) << QStringLiteral("...");
    return problems.isEmpty() ? QString() : sheetName + ": " + problems.join(QStringLiteral("\n  "));
}

// The input of a sheet of `year` on `paper` from a world's persons, settings,
// texts and holidays.
WallSheetInput InputOf(PageWorld& w, QSizeF paper, int year)
{
    // The input keeps pointers to the world's members, so the world must outlive it.
    WallSheetInput in;
    in.paper = paper;
    in.year = year;
    in.persons = &w.persons;
    in.settings = &w.settings;
    in.texts = &w.texts;
    in.holidays = &w.holidays;
    return in;
}

} // namespace

// Checks every cover and month sheet of a crowded year, the counting on crowded days, the
// picture-only cover and where 29 February persons go.
class TestWallSheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everySheetOfACrowdedYear_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("orientation");  // 0 landscape, 1 portrait
        QTest::addColumn<bool>("pictures");
        QTest::addColumn<bool>("photos");
        QTest::addColumn<int>("weekStart");
        QTest::addColumn<bool>("ages");
        const struct {
            const char* name;
            QPageSize::PageSizeId paper;
            int orientation;
        } papers[] = {{"A4 landscape", QPageSize::A4, 0},         {"A4 portrait", QPageSize::A4, 1},
                      {"A3 landscape", QPageSize::A3, 0},         {"A3 portrait", QPageSize::A3, 1},
                      {"Letter landscape", QPageSize::Letter, 0}, {"Letter portrait", QPageSize::Letter, 1}};
        // One row per paper and orientation, with pictures and photos, Monday first and no ages;
        // two more rows change those options.
        for (const auto& p : papers)
            QTest::newRow(p.name) << int(p.paper) << p.orientation << true << true << 0 << false;
        QTest::newRow("A4 portrait, no pictures, Sunday first, ages") << int(QPageSize::A4) << 1 << false << true << 1 << true;
        QTest::newRow("Letter landscape, no photographs") << int(QPageSize::Letter) << 0 << true << false << 0 << false;
    }
    void everySheetOfACrowdedYear()
    {
        QFETCH(int, paper);
        QFETCH(int, orientation);
        QFETCH(bool, pictures);
        QFETCH(bool, photos);
        QFETCH(int, weekStart);
        QFETCH(bool, ages);
        PageWorld w(QDate(2027, 1, 1));
        w.setPersons(CrowdedRecords());
        w.settings.weekStart = weekStart;
        w.settings.birthdays.showAge = ages;
        // photoInsert 0 shows photos and 1 leaves them out, as the photo-box count at the end
        // checks.
        w.settings.photoInsert = photos ? 0 : 1;
        // QPageSize gives the upright size, which is turned when the asked orientation disagrees
        // with it: A4's 595 x 842 becomes 842 x 595 for landscape.
        QSizeF size = QPageSize(QPageSize::PageSizeId(paper)).size(QPageSize::Point);
        if ((orientation == 0) != (size.width() > size.height()))
            size.transpose();

        WallSheetInput in = InputOf(w, size, 2027);
        in.hasPicture = pictures;
        // Persons 1, 4, 7 and so on have no photo, so crowded cells mix faces and names.
        in.hasPhoto = [](int person) { return person % 3 != 1; };

        // On A4 landscape, taking 28.35 points from each side leaves a content area of about 785.3
        // x 538.3 points.
        const QRectF margins = QRectF(QPointF(0, 0), size).marginsRemoved(QMarginsF(10 * Mm, 10 * Mm, 10 * Mm, 10 * Mm));
        const WallSheet cover = LayoutWallCover(in);
        QCOMPARE(cover.content, margins);
        QString problems = Problems(cover, w.persons, "cover");
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        // The cover names every person of the year, or counts them in a
        // small month's "+N more".
        int coverNames = 0;
        int counted = 0;
        // Each ListEntry names one person, and each More box carries a count as its first number.
        // Together they must equal every person, so no one is lost or counted twice.
        for (const SheetBox& b : cover.boxes) {
            coverNames += b.kind == WallBox::ListEntry;
            if (b.kind == WallBox::More)
                counted += QRegularExpression("\\d+").match(b.lines.value(0)).captured().toInt();
        }
        QVERIFY2(coverNames >= 40, qPrintable(QString::number(coverNames)));
        QCOMPARE(coverNames + counted, int(w.persons.count()));

        int photoBoxesOn15March = 0;
        for (int month = 1; month <= 12; ++month) {
            const WallSheet sheet = LayoutWallMonth(in, month);
            QCOMPARE(sheet.content, margins);
            problems = Problems(sheet, w.persons, QStringLiteral("month %1").arg(month));
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
            QVERIFY(sheet.personsOfMonth.size() >= 4);

            // The heading names the month and the year; a picture area when
            // there is a picture; a cell a day.
            int headings = 0, pictureAreas = 0, cells = 0;
            for (const SheetBox& b : sheet.boxes) {
                // The heading's lines, joined with a space, must read as the month's name followed
                // by 2027.
                headings += b.kind == WallBox::Heading && b.lines.join(' ') == w.texts.monthNames[size_t(month)] + " 2027";
                pictureAreas += b.kind == WallBox::Picture;
                cells += b.kind == WallBox::Cell;
            }
            QCOMPARE(headings, 1);
            QCOMPARE(pictureAreas, pictures ? 1 : 0);
            // There is one cell per day of the month and none for the grid's empty places.
            QCOMPARE(cells, QDate(2027, month, 1).daysInMonth());

            if (month == 3) {
                // The crowded day: several faces, then "+N more".
                int cell15 = -1;
                for (int i = 0; i < sheet.boxes.size(); ++i)
                    if (sheet.boxes[i].kind == WallBox::Cell && sheet.boxes[i].day == 15)
                        cell15 = i;
                int more = 0;
                for (const SheetBox& b : sheet.boxes) {
                    // Counts the photo boxes whose parent is the day-15 cell.
                    photoBoxesOn15March += b.kind == WallBox::Photo && b.parent == cell15;
                    more += b.kind == WallBox::More && b.parent == cell15 && b.lines.value(0).startsWith('+');
                }
                QCOMPARE(more, 1);
            }
            if (month == 2) {
                // 2027 has no 29 February: the person is in the list, with the note.
                int noted = 0;
                for (const SheetBox& b : sheet.boxes)
                    noted += b.kind == WallBox::ListEntry && b.lines.join(' ').contains("Leap Day Person")
                        && b.lines.join(' ').contains(w.texts.yearCalendar.leapDay);
                QCOMPARE(noted, 1);
            }
        }
        // With photos, the crowded cell shows at least two faces; with photoInsert 1, it shows
        // none.
        QVERIFY2(photos ? photoBoxesOn15March >= 2 : photoBoxesOn15March == 0, qPrintable(QString::number(photoBoxesOn15March)));
    }

    // A day of hundreds of persons: its cell names as many as fit and
    // counts exactly the others in "+N more", whatever height the month's
    // number of weeks leaves the cell.
    void crowdedDayNamesWhatItCounts_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("photos");
        QTest::newRow("six weeks (November 2026)") << 11 << false;
        QTest::newRow("five weeks (December 2026)") << 12 << false;
        QTest::newRow("four weeks (February 2027)") << 2 << false;
        QTest::newRow("five weeks, photographs") << 12 << true;
    }
    void crowdedDayNamesWhatItCounts()
    {
        QFETCH(int, month);
        QFETCH(bool, photos);
        // With Monday first, 1 November 2026 is a Sunday in column 6, so its 30 days run to cell
        // 35 in a sixth row. 1 February 2027 is a Monday, so its 28 days fill exactly four rows.
        const int year = month == 2 ? 2027 : 2026;
        PageWorld w(QDate(year, 1, 1));
        QStringList lines;
        // Three hundred persons share day 4 of the month; the number at the end keeps each name
        // distinct.
        for (int k = 0; k < 300; ++k)
            lines << QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) + QStringLiteral("041950Anna Petrovna Smirnova ")
                    + QString::number(k);
        lines.sort();
        w.setPersons(lines);
        w.settings.photoInsert = photos ? 0 : 1;
        WallSheetInput in = InputOf(w, QSizeF(842, 595), year);
        in.hasPhoto = [](int) { return true; };
        const WallSheet sheet = LayoutWallMonth(in, month);
        int cell4 = -1;
        for (int i = 0; i < sheet.boxes.size(); ++i)
            if (sheet.boxes[i].kind == WallBox::Cell && sheet.boxes[i].day == 4)
                cell4 = i;
        QVERIFY(cell4 >= 0);
        int names = 0, more = 0;
        for (const SheetBox& b : sheet.boxes) {
            if (b.parent != cell4)
                continue;
            names += b.kind == WallBox::Name;
            if (b.kind == WallBox::More)
                more += QRegularExpression("\\d+").match(b.lines.value(0)).captured().toInt();
        }
        QVERIFY2(names >= 1, qPrintable(QString::number(names)));
        // Every person of the day is either named or counted in "+N more", never both and never
        // neither.
        QCOMPARE(names + more, 300);
    }

    // The cover as the year's picture alone: one picture within the margins.
    void coverOfThePictureAlone()
    {
        PageWorld w(QDate(2027, 1, 1));
        w.setPersons(CrowdedRecords());
        WallSheetInput in = InputOf(w, QSizeF(595, 842), 2027);
        in.hasPicture = true;
        in.coverPictureOnly = true;
        const WallSheet cover = LayoutWallCover(in);
        // With only the picture asked for, the cover holds a single box, and it fills the whole
        // content area.
        QCOMPARE(cover.boxes.size(), 1);
        QCOMPARE(int(cover.boxes[0].kind), int(WallBox::Picture));
        QCOMPARE(cover.boxes[0].rect, cover.content);
    }

    // 29 February persons in a common year, by the leap-day option: in the
    // cell of 28 February or 1 March, or in February's list with its note.
    void leapDayPersons_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");  // the cell; 0 for the list
        QTest::newRow("not shown, common year") << int(LeapNotShown) << 2027 << 2 << 0;
        QTest::newRow("on 28 February") << int(LeapOnFeb28) << 2027 << 2 << 28;
        QTest::newRow("on 1 March") << int(LeapOnMar1) << 2027 << 3 << 1;
        QTest::newRow("leap year") << int(LeapNotShown) << 2028 << 2 << 29;
    }
    void leapDayPersons()
    {
        QFETCH(int, choice);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        PageWorld w(QDate(year, 1, 1));
        // Index 1 is the 29 February person, between its neighbours in date order; the checks
        // below follow that index.
        w.setPersons({"02281990Before", "02291988Leap Day Person", "03011990After"});
        w.settings.birthdays.leapBirthdays = choice;
        WallSheetInput in = InputOf(w, QSizeF(842, 595), year);
        for (int m : {2, 3}) {
            const WallSheet sheet = LayoutWallMonth(in, m);
            int cellOf = -1, inList = 0, named = 0;
            for (const SheetBox& b : sheet.boxes) {
                if (b.person != 1)
                    continue;
                if (b.kind == WallBox::Name) {
                    ++named;
                    // The name's parent is its cell, and that cell's day shows where the option
                    // placed the person.
                    cellOf = sheet.boxes[b.parent].day;
                }
                if (b.kind == WallBox::ListEntry) {
                    ++inList;
                    QVERIFY(b.lines.join(' ').contains(w.texts.yearCalendar.leapDay));
                }
            }
            // The person belongs to exactly the month the option chose, and to no other of
            // February and March.
            QCOMPARE(sheet.personsOfMonth.contains(1), m == month);
            QCOMPARE(named, m == month && day > 0 ? 1 : 0);
            QCOMPARE(inList, m == month && day == 0 ? 1 : 0);
            if (named)
                QCOMPARE(cellOf, day);
        }
    }
};

ALMARIN_TEST_MAIN(TestWallSheet, QGuiApplication)
#include "test_wallsheet.moc"
