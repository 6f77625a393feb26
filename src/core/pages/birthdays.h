#pragma once
// Whose birthdays a calendar day shows, and what the pages write beside a
// name: the persons of the day, joined in a common year by those born on 29
// February when the settings move them there; the age reached in the shown
// year; and how many names a cell has room for before "+N more".

#include <QColor>
#include <QList>
#include <QString>

namespace almarin {

class PagePainter;
class PersonList;

// A run of the person list: `count` persons from index `first` (-1 for none).
struct PersonRun {
    int first = -1;
    int count = 0;

    int end() const { return first + count; }
    bool isEmpty() const { return count <= 0; }
};

// The day in a common year that shows the 29 February birthdays under the
// leap choice: 28 February (2, 28) or 1 March (3, 1); {0, 0} when they do not
// show, or in a leap year, which has a 29 February of its own.
struct MonthDay {
    int month = 0;
    int day = 0;
};
MonthDay LeapBirthdayDay(int year, int leapChoice);

// The persons whose birthdays the day shows, as runs of the person list in
// list order: the day's own run and, on the day of LeapBirthdayDay, the run
// of 29 February (after 28 February's, before 1 March's).
QList<PersonRun> BirthdayRuns(const PersonList& persons, int year, int month, int day, int leapChoice);

// The persons a Month page's range (rule 2) covers: the month's run, joined
// by the 29 February run on 1 March's side or left without it on
// February's, as one or two runs in list order.
QList<PersonRun> MonthRuns(const PersonList& persons, int year, int month, int leapChoice);

// The age a person reaches in `year`: the year less the record's birth year;
// -1 when the record's year is not a number or the person is not yet one.
int AgeReached(const QString& record, int year);
// Round ages (10, 20, ...) stand out in the highlight colour.
bool IsRoundAge(int age);

// A person's line at (x, y) in the painter's font and colour (a lead such as
// the date, then the name), followed by the age when `age` is one
// (AgeReached): a round age in `highlight`. A name cut for drawing
// (DrawableRecord) runs past any page, and its age with it: it gets none.
void DrawPersonLine(PagePainter& pp, int x, int y, const QString& lead, QStringView name, int age,
                    const QColor& highlight);

// How the names of a cell fill it: with room for `room` lines and `count`
// names, all of them when they fit (or when full cells are not marked);
// otherwise as many as leave the last line that fits for "+N more".
struct CellFill {
    int names = 0;  // names to draw from the first on
    int more = 0;   // the N of "+N more"; 0 for no such line
};
CellFill FillCell(int count, int room, bool markFullCells);

// The "+N more" text of a language: its pattern with %1 replaced by N; a
// pattern without %1 gets the number in front.
QString MoreNamesText(const QString& pattern, int count);

} // namespace almarin
