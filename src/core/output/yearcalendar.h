#pragma once
// The whole year as a wall calendar: a cover (the Year page) and the Month
// pages, each on a sheet of its own with its month's background, title and
// fonts as the settings give them, drawn anew at the sheet's size.

#include "sheets.h"
#include "core/pages/pagedraw.h"
#include "core/settings/settings.h"

#include <QImage>
#include <QList>
#include <QPageSize>
#include <QString>

#include <array>
#include <functional>

namespace almarin {

struct YearCalendarChoice {
    int year = 0;
    bool cover = true;               // the Year page first
    std::array<bool, 13> months{};   // [1..12]: the Month pages wanted
    int orientation = 0;             // sheets and Year page layouts: 0 landscape, 1 portrait
    bool toPdf = false;              // a PDF file, or else the printer
    int paper = 0;                   // the PDF's paper, an index into YearCalendarPapers()
    int style = PageWallCalendar;    // the sheets made for paper unless Classic is chosen
    bool coverPicture = false;       // the wall calendar's cover is the year's picture alone

    // The cover and all twelve months of `year`.
    static YearCalendarChoice Whole(int year, int orientation);
    friend bool operator==(const YearCalendarChoice&, const YearCalendarChoice&) = default;
};

// The papers of a PDF calendar, the first the default: A4, A3, Letter.
const QList<QPageSize::PageSizeId>& YearCalendarPapers();
QPageSize YearCalendarPaper(int index);

// The pages in their order: 0 for the cover, 1..12 for a month.
QList<int> YearCalendarPages(const YearCalendarChoice& choice);

// The calendar as a document of sheets. It reads the state behind `in`
// (persons, settings, texts, backgrounds) while it is drawn, never the
// window's view or geometry; its photographs are kept apart from the
// window's, and only while it lives.
SheetDocument YearCalendarDocument(const PageInputs& in, const YearCalendarChoice& choice);

// Sheet `page` (0 the cover, 1..12 a month) of the calendar as a picture of
// at most `size`, turned and shaped as the chosen paper: what the dialog
// shows before the whole year is made.
QImage YearCalendarSheetImage(const PageInputs& in, const YearCalendarChoice& choice, int page, QSize size);
using YearCalendarPreview = std::function<QImage(const YearCalendarChoice& choice, int page, QSize size)>;

// The PDF's proposed name from the language's pattern (%1 the year), such as
// "Calendar 2027.pdf", made a plain file name (PlainFileName).
QString ProposedCalendarFileName(const QString& pattern, int year);

} // namespace almarin
