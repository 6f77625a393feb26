#pragma once
// The wall calendar's sheets laid out for paper: every box of a sheet (the
// picture area, the heading, the weekday heads, the day cells with each
// person's photograph and name, "+N more", the month's birthday list, the
// cover's small months) in points from the paper's top-left corner. Nothing
// is drawn here; WallPainter draws a sheet, tests look at its boxes.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

namespace almarin {

struct HolidayList;
class PersonList;
struct Settings;
struct Texts;

enum class WallBox : int {
    Picture,      // the month's (or the year's) background, cropped to fill
    Heading,      // the month and the year; the cover's year
    WeekdayHead,
    Cell,         // a day of the month; its contents lie inside it
    DayNumber,
    Photo,        // a person's photograph, square
    Name,         // a person's name (and age), shrunk and wrapped to fit
    More,         // "+N more"
    ListHeading,  // "Birthdays this month"
    ListEntry,    // a person of the month's list
    MonthName,    // a small month's name on the cover
};

struct SheetBox {
    WallBox kind = WallBox::Cell;
    QRectF rect;          // points
    int parent = -1;      // the box this one lies in (a cell, a small month), -1 for the sheet
    QStringList lines;    // the text, a line each
    QFont font;           // point size in points of paper
    QColor color = Qt::black;
    int person = -1;      // Photo, Name, ListEntry: the index in the person list
    int day = 0;          // Cell, DayNumber: the day
    int month = 0;        // Cell of the cover: its small month
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

struct WallSheet {
    QSizeF paper;         // points
    QRectF content;       // within the margins
    int month = 0;        // 1..12, 0 for the cover
    QList<SheetBox> boxes;
    // A month sheet: the persons it must show, in a cell or in its list.
    QList<int> personsOfMonth;
};

struct WallSheetInput {
    QSizeF paper;                  // points, turned as the sheet
    QMarginsF printerMargins;      // what the printer cannot print, points
    int year = 0;
    const PersonList* persons = nullptr;
    const Settings* settings = nullptr;
    const Texts* texts = nullptr;
    const HolidayList* holidays = nullptr;
    bool hasPicture = false;       // the sheet's background picture exists
    bool coverPictureOnly = false; // the cover is the year's picture alone
    // Whether the person has a photograph to show (never asked when the
    // settings show no photographs).
    std::function<bool(int person)> hasPhoto;
};

// The margins of a sheet: 10 mm, or the printer's where they are larger.
QMarginsF WallMargins(const QMarginsF& printerMargins);

// Month 1..12 of the year.
WallSheet LayoutWallMonth(const WallSheetInput& in, int month);
// The cover: the year as title and twelve small months with their birthdays,
// or the year's picture alone.
WallSheet LayoutWallCover(const WallSheetInput& in);

// Text measured in points of paper, whatever the screen.
QFontMetricsF PaperMetrics(const QFont& font);

} // namespace almarin
