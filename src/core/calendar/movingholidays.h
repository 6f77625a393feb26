#pragma once
// Holidays that move: rules such as "Easter Sunday + 1 day" or "the second
// Sunday of May", and their text file in the data folder, a rule a line.

#include "core/files/fileresult.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace almarin {

// Easter Sunday of the Western churches (Gregorian computus).
QDate WesternEaster(int year);
// Easter Sunday of the Orthodox churches (Julian computus), as a date of the
// Gregorian calendar like every QDate.
QDate OrthodoxEaster(int year);

// The day `weekday` (1 Monday ... 7 Sunday) that comes `nth` (1...5) in the
// month, or an invalid date when the month has no such day.
QDate NthWeekday(int year, int month, int weekday, int nth);
QDate LastWeekday(int year, int month, int weekday);

enum class MovingKind { Easter, OrthodoxEaster, NthWeekday, LastWeekday };

struct MovingRule {
    MovingKind kind = MovingKind::Easter;
    int offset = 0;    // Easter kinds: days after Easter Sunday, negative before
    int month = 1;     // weekday kinds: 1...12
    int weekday = 7;   // 1 Monday ... 7 Sunday
    int nth = 1;       // NthWeekday: 1...5
    QString name;

    // What the file held: the line of the rule as read (written back while it
    // still reads as this rule), and the lines before it that are no rule
    // (comments, rules of later versions), each with its line end.
    QByteArray line;
    QByteArray before;

    // The days of `year` the rule falls on: none (a fifth weekday the month
    // lacks), one, or for an Easter rule reaching over the year's end
    // possibly the days of two Easters.
    QList<QDate> datesIn(int year) const;
    // Whether both name the same days with the same name.
    bool sameAs(const MovingRule& other) const;

    static MovingRule Easter(int offset, const QString& name, bool orthodox = false);
    static MovingRule Nth(int nth, int weekday, int month, const QString& name);
    static MovingRule Last(int weekday, int month, const QString& name);
};

// Offsets from Easter the file and the dialog accept.
inline constexpr int MostEasterOffset = 300;

struct MovingList {
    QList<MovingRule> rules;
    QByteArray tail;  // the lines after the last rule that are no rule
    bool changed = false;  // a rule was added, edited or deleted during this run
    // Why the file was not read at start, when it exists but could not be
    // read: it is then not written over.
    QString notRead;

    // Adds the rules not yet present (see MovingRule::sameAs); returns how
    // many were added.
    int addMissing(const QList<MovingRule>& more);
    // Removes a rule; the lines kept before it stay before the next one.
    void removeAt(int index);
};

// The file's name in the data folder.
inline QString MovingFileName()
{
    return QStringLiteral("moving.txt");
}

// The rule a line of the file states (a blank ends each field; the name is
// the rest of the line), or false when the line is no rule.
bool ParseMovingRule(const QByteArray& line, MovingRule& rule);
// The line of a rule, without its line end.
QByteArray MovingRuleLine(const MovingRule& rule);

MovingList DecodeMovingRules(const QByteArray& bytes);
QByteArray EncodeMovingRules(const MovingList& list);

// A missing file leaves the list as it is; a file that cannot be read fails.
FileResult LoadMovingFile(const QString& path, MovingList& list);
// Writes the list atomically; fails, writing nothing, when the file was not
// read at start (`notRead`).
FileResult WriteMovingFile(const QString& path, const MovingList& list);

} // namespace almarin
