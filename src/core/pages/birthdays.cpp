/*
 * Picks the runs of the person list that a day or a month shows. The list is sorted by record
 * text, so a date prefix marks one contiguous run. In common years, 29 February birthdays move to
 * 28 February or 1 March when the leap choice says so. The other helpers work out the age written
 * after a name, draw the name with it, and decide how many names fit in a cell before "+N more".
 */
#include "birthdays.h"

#include "pagepainter.h"
#include "core/persons/personlist.h"
#include "core/persons/personrecord.h"
#include "viewstate.h"
#include "core/settings/settings.h"

namespace almarin {

namespace {

PersonRun Run(const PersonList& persons, const QString& prefix)
{
    const auto [first, count] = persons.runWithPrefix(prefix);
    // A prefix with no match gives the empty run {-1, 0}.
    return count > 0 ? PersonRun{first, count} : PersonRun{};
}

void AddRun(QList<PersonRun>& runs, PersonRun run)
{
    // Empty runs are dropped, so callers get only runs that hold persons.
    if (!run.isEmpty())
        runs.append(run);
}

} // namespace

MonthDay LeapBirthdayDay(int year, int leapChoice)
{
    if (IsLeapYear(year))
        return {};
    // Any other leap choice also yields {0, 0}, so no day takes in the 29th.
    switch (leapChoice) {
    case LeapOnFeb28: return {2, 28};
    case LeapOnMar1: return {3, 1};
    default: return {};
    }
}

QList<PersonRun> BirthdayRuns(const PersonList& persons, int year, int month, int day, int leapChoice)
{
    QList<PersonRun> runs;
    const PersonRun own = Run(persons, MonthDayPrefix(month, day));
    const MonthDay moved = LeapBirthdayDay(year, leapChoice);
    // Any day other than the moved day shows only its own run.
    if (moved.month != month || moved.day != day) {
        AddRun(runs, own);
        return runs;
    }
    // The list is sorted by the record text, so 29 February stands between
    // 28 February and 1 March.
    const PersonRun leap = Run(persons, MonthDayPrefix(2, 29));
    if (month == 2) {
        AddRun(runs, own);
        AddRun(runs, leap);
    } else {
        AddRun(runs, leap);
        AddRun(runs, own);
    }
    return runs;
}

QList<PersonRun> MonthRuns(const PersonList& persons, int year, int month, int leapChoice)
{
    QList<PersonRun> runs;
    // Takes the first two characters of the prefix for day 1 as the run of the whole month.
    const PersonRun own = Run(persons, MonthDayPrefix(month, 1).left(2));
    const MonthDay moved = LeapBirthdayDay(year, leapChoice);
    // Only a move to 1 March changes a month's runs. With 28 February, the 29th already lies
    // inside February's run.
    if (moved.month != 3 || (month != 2 && month != 3)) {
        AddRun(runs, own);
        return runs;
    }
    const PersonRun leap = Run(persons, MonthDayPrefix(2, 29));
    if (month == 3) {
        AddRun(runs, leap);
        AddRun(runs, own);
        return runs;
    }
    // February without its 29th, which lies inside February's run.
    if (leap.isEmpty()) {
        AddRun(runs, own);
        return runs;
    }
    // Splits February around the leap run. If February covers 10..17 and the 29th covers 15..16,
    // the result is {10, 5} and {17, 1}; an empty part is dropped.
    AddRun(runs, {own.first, leap.first - own.first});
    AddRun(runs, {leap.end(), own.end() - leap.end()});
    return runs;
}

int AgeReached(const QString& record, int year)
{
    const QString digits = PersonYear(record);
    if (digits.size() != 4 || digits == UnknownYear)
        return -1;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    // A record born in 1990 gives 35 in 2025. A person born in the shown year gives 0, which
    // becomes -1.
    const int age = year - digits.toInt();
    return age >= 1 ? age : -1;
}

bool IsRoundAge(int age)
{
    return age > 0 && age % 10 == 0;
}

void DrawPersonLine(PagePainter& pp, int x, int y, const QString& lead, QStringView name, int age,
                    const QColor& highlight)
{
    pp.text(x, y, lead, name);
    if (age < 1)
        return;
    const QColor normal = pp.color();
    if (IsRoundAge(age))
        pp.setColor(highlight);
    // The age starts after the lead, the name and one blank, measured in the current font. The
    // colour is restored afterwards.
    pp.text(x + pp.advance(lead + name.toString() + QLatin1Char(' ')), y, QString::number(age));
    pp.setColor(normal);
}

CellFill FillCell(int count, int room, bool markFullCells)
{
    if (!markFullCells || count <= room)
        return {count, 0};
    if (room <= 0)
        return {0, 0};
    // One line is kept for "+N more": 7 names in 5 lines give 4 names and "+3 more".
    return {room - 1, count - (room - 1)};
}

QString MoreNamesText(const QString& pattern, int count)
{
    const QString number = QString::number(count);
    if (pattern.contains(QLatin1String("%1")))
        return QString(pattern).replace(QLatin1String("%1"), number);
    // Without %1, the pattern "more" with 3 gives "+3 more".
    return QLatin1Char('+') + number + QLatin1Char(' ') + pattern;
}

} // namespace almarin
