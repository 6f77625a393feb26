/*
 * Turns a year calendar choice into printable sheets. YearCalendarPages fixes the order of the
 * sheets. YearCalendarDocument wraps one shared CalendarState, with its own copies of settings,
 * view and photo caches, in a draw function that paints sheet k either as a wall sheet or as a
 * Classic Year or Month page. YearCalendarSheetImage builds a one-sheet document of the same kind
 * and paints it into an image shaped like the chosen paper.
 */
#include "yearcalendar.h"

#include "wallpage.h"

#include "core/files/filelocations.h"
#include "core/pages/photocache.h"
#include "core/settings/backgrounds.h"
#include "core/pages/viewstate.h"
#include "core/settings/settings.h"

#include <QPagedPaintDevice>

#include <memory>

namespace almarin {

YearCalendarChoice YearCalendarChoice::Whole(int year, int orientation)
{
    YearCalendarChoice choice;
    choice.year = year;
    // Any orientation other than 1 becomes 0, landscape.
    choice.orientation = orientation == 1 ? 1 : 0;
    choice.months.fill(true);
    // Index 0 stands for no month, and YearCalendarPages reads only 1..12, so it stays false.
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
    // An index outside the list falls back to the first paper, A4.
    return QPageSize(papers.value(index, papers.first()));
}

QList<int> YearCalendarPages(const YearCalendarChoice& choice)
{
    // The cover comes first, then the months in rising order: a cover with March and July gives
    // {0, 3, 7}. Sheet k of the document draws pages[k].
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
        : in(inputs), choice(choice), settings(inputs.settings), view(inputs.view), pages(YearCalendarPages(choice))
    {
        // The Year page takes the layouts of the sheets' orientation.
        settings.pageOrientation = choice.orientation == 1 ? 1 : 0;
        // These are the state's own copies, so setting the month for each sheet never touches the
        // caller's view or settings.
        view.shownYear = choice.year;
        view.shownDay = 1;
        view.rangeView = NoRange;
    }

    PageInputs in;
    YearCalendarChoice choice;
    Settings settings;
    ViewState view;
    QList<int> pages;
    // The photographs at the sheets' resolution: the pages draw each one
    // once, so the photos of one page are enough to keep.
    PageCaches caches{PhotoFolder(), PhotoCache(qint64(32) << 20), PictureCache(qint64(64) << 20), TextStamps(qint64(8) << 20)};
};

// A wall calendar sheet in points of paper: on a paged device its paper and
// the printer's margins, elsewhere the area itself.
void DrawWallSheet(CalendarState& state, QPainter& painter, QSize area, int dpi, int page)
{
    // Converts pixels to points at dpi: 2480 pixels at 300 dpi make 595.2 points. The max keeps a
    // dpi of 0 from dividing by zero.
    QSizeF paper = QSizeF(area) * 72.0 / std::max(1, dpi);
    QMarginsF printerMargins;
    QPointF origin;
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(painter.device())) {
        const QPageLayout layout = paged->pageLayout();
        const QRectF full = layout.fullRectPoints();
        const QRectF paint = layout.paintRectPoints();
        paper = full.size();
        // Each margin is the gap between the full paper and the printable rect on that side.
        printerMargins = QMarginsF(paint.left(), paint.top(), full.right() - paint.right(), full.bottom() - paint.bottom());
        origin = paint.topLeft();
    }
    // From here on the painter works in points of paper. The translation puts the printable rect's
    // corner at the device's origin, so the wall page can lay out the whole paper with its
    // margins.
    painter.scale(dpi / 72.0, dpi / 72.0);
    painter.translate(-origin);
    const PageInputs in{state.in.persons, state.view,        state.settings,        state.in.texts,
                        state.in.holidays, state.in.backgrounds, state.in.photoFolder, &state.caches};
    DrawWallPage(painter, paper, printerMargins, WallPageChoice{state.choice.year, page, state.choice.coverPicture}, in,
                 state.caches.photoFolder);
}

} // namespace

SheetDocument YearCalendarDocument(const PageInputs& in, const YearCalendarChoice& choice)
{
    // Every copy of the draw function holds this pointer, so all copies paint from one state and
    // one set of caches for as long as any of them lives.
    auto state = std::make_shared<CalendarState>(in, choice);

    SheetDocument document;
    document.sheets = int(state->pages.size());
    document.orientation = choice.orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape;
    document.draw = [state](QPainter& painter, QSize area, int dpi, int k) {
        // A sheet index outside the pages draws nothing.
        const int page = state->pages.value(k, -1);
        if (page < 0)
            return;
        // Backgrounds are decoded at the sheet's resolution for one sheet at
        // a time: each sheet has its own.
        state->caches.pictures.clear();
        if (state->choice.style == PageWallCalendar) {
            DrawWallSheet(*state, painter, area, dpi, page);
            return;
        }
        const QSize pixels = PagePixelsOf(area, dpi);
        if (pixels.isEmpty())
            return;
        ViewState& view = state->view;
        // The cover takes January as its shown month, so the view still holds a valid date.
        view.shownMonth = page == 0 ? 1 : page;
        view.pickerDate = QDate(view.shownYear, view.shownMonth, 1);
        PageInputs in{state->in.persons,     view,
                      state->settings,       state->in.texts,
                      state->in.holidays,    state->in.backgrounds,
                      state->in.photoFolder, &state->caches};
        // The page is laid out in `pixels` and then scaled to fill the area.
        painter.scale(double(area.width()) / pixels.width(), double(area.height()) / pixels.height());
        PageGeometry geometry;
        if (page == 0)
            DrawYearPage(painter, pixels, in, geometry);
        else
            DrawMonthPage(painter, pixels, in, geometry);
    };
    return document;
}

QImage YearCalendarSheetImage(const PageInputs& in, const YearCalendarChoice& choice, int page, QSize size)
{
    YearCalendarChoice one = choice;
    // Builds a document of this one sheet only. A page outside 0..12 leaves no sheets, and the
    // plain white image is returned.
    one.cover = page == 0;
    one.months.fill(false);
    if (page >= 1 && page <= 12)
        one.months[size_t(page)] = true;
    QSizeF paper = YearCalendarPaper(choice.paper).size(QPageSize::Point);
    // Turns the paper to the orientation. A4 is 595 × 842 points; for landscape (0), both sides of
    // the test are false, so the paper becomes 842 × 595.
    if ((choice.orientation == 1) == (paper.width() > paper.height()))
        paper.transpose();
    // With a size of 421 × 421, landscape A4 scales to 421 × 298.
    const QSize pixels = paper.scaled(QSizeF(size), Qt::KeepAspectRatio).toSize();
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    const SheetDocument document = YearCalendarDocument(in, one);
    if (document.sheets == 1) {
        QPainter painter(&image);
        painter.setClipRect(image.rect());
        // Uses the dpi that maps paper points onto the image: 72 × 421 / 842 = 36.
        document.draw(painter, pixels, std::max(1, qRound(72.0 * pixels.width() / paper.width())), 0);
    }
    return image;
}

QString ProposedCalendarFileName(const QString& pattern, int year)
{
    const QString year4 = QString::number(year);
    // Every "%1" in the pattern becomes the year before PlainFileName runs, and ".pdf" is added
    // afterwards.
    return PlainFileName(QString(pattern).replace(QLatin1String("%1"), year4), year4) + QStringLiteral(".pdf");
}

} // namespace almarin
