#include "yearcalendar.h"

#include "core/pages/photocache.h"
#include "core/pages/viewstate.h"
#include "core/settings/settings.h"

#include <memory>

namespace almarin {

YearCalendarChoice YearCalendarChoice::Whole(int year, int orientation)
{
    YearCalendarChoice choice;
    choice.year = year;
    choice.orientation = orientation == 1 ? 1 : 0;
    choice.months.fill(true);
    choice.months[0] = false;
    return choice;
}

const QList<QPageSize::PageSizeId>& YearCalendarPapers()
{
    static const QList<QPageSize::PageSizeId> papers{QPageSize::A4, QPageSize::A3, QPageSize::Letter};
    return papers;
}

QPageSize YearCalendarPaper(int index)
{
    const QList<QPageSize::PageSizeId>& papers = YearCalendarPapers();
    return QPageSize(papers.value(index, papers.first()));
}

QList<int> YearCalendarPages(const YearCalendarChoice& choice)
{
    QList<int> pages;
    if (choice.cover)
        pages << 0;
    for (int m = 1; m <= 12; ++m)
        if (choice.months[size_t(m)])
            pages << m;
    return pages;
}

namespace {

// What the sheets draw from, shared by the copies of the document.
struct CalendarState {
    CalendarState(const PageInputs& inputs, const YearCalendarChoice& choice)
        : in(inputs), settings(inputs.settings), view(inputs.view), pages(YearCalendarPages(choice))
    {
        // The Year page takes the layouts of the sheets' orientation.
        settings.pageOrientation = choice.orientation == 1 ? 1 : 0;
        view.shownYear = choice.year;
        view.shownDay = 1;
        view.rangeView = NoRange;
    }

    PageInputs in;
    Settings settings;
    ViewState view;
    QList<int> pages;
    // The photographs at the sheets' resolution: the pages draw each one
    // once, so the photos of one page are enough to keep.
    PageCaches caches{PhotoFolder(), PhotoCache(qint64(32) << 20), PictureCache(qint64(64) << 20), TextStamps(qint64(8) << 20)};
};

} // namespace

SheetDocument YearCalendarDocument(const PageInputs& in, const YearCalendarChoice& choice)
{
    auto state = std::make_shared<CalendarState>(in, choice);

    SheetDocument document;
    document.sheets = int(state->pages.size());
    document.orientation = choice.orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape;
    document.draw = [state](QPainter& painter, QSize area, int dpi, int k) {
        const int page = state->pages.value(k, -1);
        if (page < 0)
            return;
        const QSize pixels = PagePixelsOf(area, dpi);
        if (pixels.isEmpty())
            return;
        ViewState& view = state->view;
        view.shownMonth = page == 0 ? 1 : page;
        view.pickerDate = QDate(view.shownYear, view.shownMonth, 1);
        PageInputs in{state->in.persons,     view,
                      state->settings,       state->in.texts,
                      state->in.holidays,    state->in.backgrounds,
                      state->in.photoFolder, &state->caches};
        painter.scale(double(area.width()) / pixels.width(), double(area.height()) / pixels.height());
        PageGeometry geometry;
        if (page == 0)
            DrawYearPage(painter, pixels, in, geometry);
        else
            DrawMonthPage(painter, pixels, in, geometry);
    };
    return document;
}

QString ProposedCalendarFileName(int year)
{
    return QStringLiteral("Calendar %1.pdf").arg(year);
}

} // namespace almarin
