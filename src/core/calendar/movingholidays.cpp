/*
 * Works out the days of moving holidays and keeps their rules in a text file, one rule per line. A
 * rule is an offset from Western or Orthodox Easter, or the n-th or last weekday of a month, and
 * datesIn turns it into days of one year. DecodeMovingRules attaches every line it cannot parse,
 * such as comments and blanks, to the next rule's `before` or to the list's `tail`, and
 * EncodeMovingRules writes them back in place. A rule whose stored line still parses to the same
 * rule is written as that line.
 */
#include "movingholidays.h"

#include <QCalendar>
#include <QFile>

#include <algorithm>

namespace almarin {

QDate WesternEaster(int year)
{
    // The anonymous Gregorian algorithm (Meeus, Jones, Butcher).
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    // n / 31 is the month and n % 31 + 1 the day: n = 114 gives month 3, day 22, and n = 124 gives
    // month 4, day 1.
    return QDate(year, n / 31, n % 31 + 1);
}

QDate OrthodoxEaster(int year)
{
    // Meeus' Julian algorithm gives a date of the Julian calendar.
    const int a = year % 4;
    const int b = year % 7;
    const int c = year % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int n = d + e + 114;
    // The QCalendar argument reads year, month and day as a Julian date, so the QDate holds that
    // day, and its year(), month() and day() give it in the Gregorian calendar.
    return QDate(year, n / 31, n % 31 + 1, QCalendar(QCalendar::System::Julian));
}

QDate NthWeekday(int year, int month, int weekday, int nth)
{
    const QDate first(year, month, 1);
    if (!first.isValid() || weekday < 1 || weekday > 7 || nth < 1)
        return {};
    // Example: the 1st is a Wednesday (3) and the second Monday (1) is wanted. (1 - 3 + 7) % 7 =
    // 5, so the first Monday is day 6 and the second is day 13. A count past the month's end gives
    // an invalid date.
    const int day = 1 + (weekday - first.dayOfWeek() + 7) % 7 + 7 * (nth - 1);
    return day <= first.daysInMonth() ? QDate(year, month, day) : QDate();
}

QDate LastWeekday(int year, int month, int weekday)
{
    const QDate first(year, month, 1);
    if (!first.isValid() || weekday < 1 || weekday > 7)
        return {};
    const QDate last(year, month, first.daysInMonth());
    // Steps back from the month's last day: with the last day a Tuesday (2) and Sunday (7) wanted,
    // (2 - 7 + 7) % 7 = 2 days back.
    return last.addDays(-((last.dayOfWeek() - weekday + 7) % 7));
}

QList<QDate> MovingRule::datesIn(int year) const
{
    QList<QDate> dates;
    switch (kind) {
    case MovingKind::Easter:
    case MovingKind::OrthodoxEaster:
        // An offset may carry the day into the year before or after.
        for (int y = year - 1; y <= year + 1; ++y) {
            const QDate easter = kind == MovingKind::Easter ? WesternEaster(y) : OrthodoxEaster(y);
            const QDate day = easter.addDays(offset);
            if (day.year() == year)
                dates << day;
        }
        break;
    case MovingKind::NthWeekday:
        if (const QDate day = NthWeekday(year, month, weekday, nth); day.isValid())
            dates << day;
        break;
    case MovingKind::LastWeekday:
        if (const QDate day = LastWeekday(year, month, weekday); day.isValid())
            dates << day;
        break;
    }
    return dates;
}

bool MovingRule::sameAs(const MovingRule& other) const
{
    // Besides the name, only the fields the kind uses are compared, and `line` and `before` never
    // are, so a rule read from the file matches the same rule built in code.
    if (kind != other.kind || name != other.name)
        return false;
    switch (kind) {
    case MovingKind::Easter:
    case MovingKind::OrthodoxEaster:
        return offset == other.offset;
    case MovingKind::NthWeekday:
        return month == other.month && weekday == other.weekday && nth == other.nth;
    case MovingKind::LastWeekday:
        return month == other.month && weekday == other.weekday;
    }
    return false;
}

MovingRule MovingRule::Easter(int offset, const QString& name, bool orthodox)
{
    MovingRule rule;
    rule.kind = orthodox ? MovingKind::OrthodoxEaster : MovingKind::Easter;
    rule.offset = offset;
    rule.name = name;
    return rule;
}

MovingRule MovingRule::Nth(int nth, int weekday, int month, const QString& name)
{
    MovingRule rule;
    rule.kind = MovingKind::NthWeekday;
    rule.nth = nth;
    rule.weekday = weekday;
    rule.month = month;
    rule.name = name;
    return rule;
}

MovingRule MovingRule::Last(int weekday, int month, const QString& name)
{
    MovingRule rule = Nth(1, weekday, month, name);
    rule.kind = MovingKind::LastWeekday;
    return rule;
}

int MovingList::addMissing(const QList<MovingRule>& more)
{
    int added = 0;
    for (const MovingRule& rule : more) {
        const bool present = std::any_of(rules.cbegin(), rules.cend(), [&](const MovingRule& r) { return r.sameAs(rule); });
        if (present)
            continue;
        MovingRule fresh = rule;
        // The copy drops any source line and leading text, so it is written from its fields and
        // brings no comments with it.
        fresh.line.clear();
        fresh.before.clear();
        rules << fresh;
        ++added;
    }
    if (added > 0)
        changed = true;
    return added;
}

void MovingList::removeAt(int index)
{
    if (index < 0 || index >= rules.size())
        return;
    // The unknown lines before the removed rule move to the next rule's front, or to the tail
    // after the last rule, so they stay in the file where they stood.
    const QByteArray before = rules[index].before;
    rules.removeAt(index);
    if (index < rules.size())
        rules[index].before.prepend(before);
    else
        tail.prepend(before);
    changed = true;
}

namespace {

// The words that open a rule's line.
constexpr const char* KindWords[] = {"easter", "orthodox-easter", "weekday", "last-weekday"};

// The next field of a line: the bytes up to a blank; `at` moves past it and
// the blanks after it.
QByteArray NextField(const QByteArray& line, qsizetype& at)
{
    const qsizetype start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t')
        ++at;
    const QByteArray field = line.mid(start, at - start);
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
        ++at;
    return field;
}

bool Number(const QByteArray& field, int lowest, int highest, int& out)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    if (!ok || value < lowest || value > highest)
        return false;
    out = value;
    return true;
}

} // namespace

bool ParseMovingRule(const QByteArray& raw, MovingRule& rule)
{
    // Trimming drops blanks at both ends, including a CR before the LF.
    QByteArray line = raw.trimmed();
    if (line.startsWith("\xEF\xBB\xBF"))  // a byte-order mark opening the file
        line = line.mid(3);
    qsizetype at = 0;
    const QByteArray word = NextField(line, at);
    MovingRule read;
    int kind = -1;
    // KindWords is in MovingKind order, so the word's index is the kind.
    for (int k = 0; k < 4; ++k)
        if (word == KindWords[k])
            kind = k;
    if (kind < 0)
        return false;
    read.kind = MovingKind(kind);
    bool ok = false;
    switch (read.kind) {
    case MovingKind::Easter:
    case MovingKind::OrthodoxEaster:
        // The allowed ranges are an offset within MostEasterOffset either way, month 1 to 12,
        // weekday 1 to 7 and count 1 to 5. A field that is missing or out of range makes the line
        // unknown.
        ok = Number(NextField(line, at), -MostEasterOffset, MostEasterOffset, read.offset);
        break;
    case MovingKind::NthWeekday:
        ok = Number(NextField(line, at), 1, 12, read.month) && Number(NextField(line, at), 1, 7, read.weekday)
            && Number(NextField(line, at), 1, 5, read.nth);
        break;
    case MovingKind::LastWeekday:
        ok = Number(NextField(line, at), 1, 12, read.month) && Number(NextField(line, at), 1, 7, read.weekday);
        break;
    }
    if (!ok)
        return false;
    // The name is all that remains after the numbers and the blanks that follow them; it may be
    // empty.
    read.name = QString::fromUtf8(line.mid(at));
    rule = read;
    return true;
}

QByteArray MovingRuleLine(const MovingRule& rule)
{
    QByteArray line = KindWords[int(rule.kind)];
    const auto put = [&line](int number) { line += ' ' + QByteArray::number(number); };
    switch (rule.kind) {
    case MovingKind::Easter:
    case MovingKind::OrthodoxEaster:
        line += ' ';
        // A non-negative offset gets a "+", so Easter(1, ...) is written "easter +1 ...". Weekday
        // rules write month, weekday and count, so Nth(3, 1, 1, ...) gives "weekday 1 1 3 ...".
        if (rule.offset >= 0)
            line += '+';
        line += QByteArray::number(rule.offset);
        break;
    case MovingKind::NthWeekday:
        put(rule.month);
        put(rule.weekday);
        put(rule.nth);
        break;
    case MovingKind::LastWeekday:
        put(rule.month);
        put(rule.weekday);
        break;
    }
    // A name is one line: its line breaks become blanks.
    QString name = rule.name;
    name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!name.isEmpty())
        line += ' ' + name.toUtf8();
    return line;
}

MovingList DecodeMovingRules(const QByteArray& bytes)
{
    MovingList list;
    QByteArray kept;
    qsizetype at = 0;
    while (at < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', at);
        end = end < 0 ? bytes.size() : end + 1;
        const QByteArray withEnd = bytes.mid(at, end - at);
        at = end;
        // The line end stays with an unknown line; a rule's line keeps a
        // CR before its LF.
        const QByteArray line = withEnd.endsWith('\n') ? withEnd.chopped(1) : withEnd;
        MovingRule rule;
        // Example: "# note\n\neaster +1 X\r\n" gives one rule with `before` "# note\n\n" and
        // `line` "easter +1 X\r".
        if (ParseMovingRule(line, rule)) {
            rule.line = line;
            rule.before = kept;
            kept.clear();
            list.rules << rule;
        } else {
            kept += withEnd;
        }
    }
    list.tail = kept;
    return list;
}

QByteArray EncodeMovingRules(const MovingList& list)
{
    QByteArray out;
    for (const MovingRule& rule : list.rules) {
        out += rule.before;
        // Adds a line end when the leading text lacks one, so a rule never starts on the last line
        // of that text.
        if (!out.isEmpty() && !out.endsWith('\n'))
            out += '\n';
        MovingRule read;
        // The stored line is reused only while it still reads as this very rule; an edited rule is
        // written anew by MovingRuleLine.
        const bool unchanged = !rule.line.isEmpty() && ParseMovingRule(rule.line, read) && read.sameAs(rule);
        out += unchanged ? rule.line : MovingRuleLine(rule);
        // Every rule's line gets an LF, also the last line of a file that had none.
        out += '\n';
    }
    out += list.tail;
    return out;
}

namespace {

// What a new file begins with, for whoever opens it.
const char NewFileHead[] =
    "# Holidays that move, one a line, the name last:\n"
    "#   easter N name              N days after Easter Sunday (before it when negative)\n"
    "#   orthodox-easter N name     the same from Orthodox Easter\n"
    "#   weekday M W K name         the K-th weekday W (1 Monday ... 7 Sunday) of month M\n"
    "#   last-weekday M W name      the last weekday W of month M\n";

} // namespace

FileResult LoadMovingFile(const QString& path, MovingList& list)
{
    QByteArray bytes;
    bool missing = false;
    const FileResult read = ReadWholeFile(path, bytes, &missing, FileLimit::Settings);
    if (!read.ok || missing)
        return read;
    list = DecodeMovingRules(bytes);
    return {};
}

FileResult WriteMovingFile(const QString& path, const MovingList& list)
{
    if (!list.notRead.isEmpty())
        return FileResult::Failure(
            QStringLiteral("the file was not read when the program started (%1), so it is not written over").arg(list.notRead));
    QByteArray bytes = EncodeMovingRules(list);
    // A file made by the program starts with how to read it.
    if (!QFile::exists(path) && !bytes.startsWith('#'))
        bytes.prepend(NewFileHead);
    return WriteFileAtomically(path, bytes);
}

} // namespace almarin
