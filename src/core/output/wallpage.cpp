/*
 * Lays out and paints one wall calendar sheet, the cover for month 0 or a month otherwise, from
 * the page inputs. DrawWallPage refreshes the photo folder, lays out the sheet and starts the
 * background crop (taken from the cache or run on the thread pool) before reading the photographs,
 * so that a decode overlaps the reading; it then waits for the crop and paints. The screen's wall
 * Year and Month pages use it with their pixel size as paper and copy the laid-out cells into the
 * page geometry.
 */
#include "wallpage.h"

#include "wallpainter.h"
#include "wallsheet.h"

#include "core/pages/photocache.h"
#include "core/pages/photofolder.h"
#include "core/pages/viewstate.h"
#include "core/settings/backgrounds.h"
#include "core/settings/settings.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace almarin {

namespace {

// The sheet's picture cropped to its box: taken from the kept pictures, or
// decoded on Qt's thread pool while this thread reads the photographs.
class SheetPicture {
public:
    // The picture box's size in points decides the crop; with several picture boxes the last one
    // counts.
    SheetPicture(const PictureFile& chosen, const WallSheet& sheet, PageCaches* caches) : m_caches(caches)
    {
        QSizeF points;
        for (const SheetBox& box : sheet.boxes)
            if (box.kind == WallBox::Picture)
                points = box.rect.size();
        if (chosen.isNull() || points.isEmpty())
            return;
        const PictureFile file = Current(chosen);
        // The cache key joins the file's key with the crop size, so each box size keeps a crop of
        // its own.
        m_key = file.key() + QStringLiteral("|crop|") + QString::number(points.width()) + QLatin1Char('x')
            + QString::number(points.height());
        if (m_caches)
            m_picture = m_caches->pictures.find(m_key);
        // Not kept yet: cropping starts on Qt's thread pool, and get() waits for it.
        if (m_picture.isNull())
            m_decoding = QtConcurrent::run([file, points] { return CropToFill(file, points); });
    }

    QImage get()
    {
        if (m_decoding.isValid()) {
            m_picture = m_decoding.result();
            // The future is cleared so that later calls return the stored crop without waiting or
            // caching it again.
            m_decoding = {};
            if (m_caches)
                m_caches->pictures.keep(m_key, m_picture);
        }
        return m_picture;
    }

private:
    PageCaches* m_caches;
    QString m_key;
    QImage m_picture;
    QFuture<QImage> m_decoding;
};

} // namespace

WallSheet DrawWallPage(QPainter& painter, QSizeF paper, const QMarginsF& printerMargins,
                       const WallPageChoice& choice, const PageInputs& pageIn, PhotoFolder& folder)
{
    folder.update(pageIn.photoFolder);
    // Months outside 0..12 are clamped; 0 takes the year's background, 1..12 that month's.
    const int month = std::clamp(choice.month, 0, 12);
    const PictureFile& background = pageIn.backgrounds.pictures[size_t(month == 0 ? int(BackgroundYear) : month)];
    WallSheetInput in;
    in.paper = paper;
    in.printerMargins = printerMargins;
    in.year = choice.year;
    in.persons = &pageIn.persons;
    in.settings = &pageIn.settings;
    in.texts = &pageIn.texts;
    in.holidays = &pageIn.holidays;
    in.hasPicture = !background.isNull();
    in.coverPictureOnly = choice.coverPicture;
    const PersonList& persons = pageIn.persons;
    // Without photographs the layout is told nothing about them; the check refers to folder and
    // persons, which outlive the local input it is put in.
    if (!folder.isEmpty())
        in.hasPhoto = [&](int person) { return !folder.photoFile(persons, person).isEmpty(); };
    const WallSheet sheet = month == 0 ? LayoutWallCover(in) : LayoutWallMonth(in, month);
    SheetPicture picture(background, sheet, pageIn.caches);
    const QHash<int, QImage> photos = LoadWallPhotos(sheet, persons, folder);
    PaintWallSheet(painter, sheet, picture.get(), photos);
    return sheet;
}

namespace {

void DrawScreenPage(QPainter& painter, QSize size, PageInputs& in, PageGeometry& geometry, int month)
{
    PhotoFolder own;
    // Without caches a fresh folder is used, and its photographs are looked up anew for this draw.
    PhotoFolder& folder = in.caches ? in.caches->photoFolder : own;
    const WallSheet sheet =
        DrawWallPage(painter, QSizeF(size), QMarginsF(), WallPageChoice{in.view.shownYear, month, false}, in, folder);
    // The pointer finds the cells where this sheet drew them; a cell's size
    // is the step the arrow keys scroll a zoomed page by.
    geometry.wallCells.clear();
    geometry.cellWidth = geometry.cellHeight = 0;
    for (const SheetBox& box : sheet.boxes)
        if (box.kind == WallBox::Cell && (month == 0 ? box.month : box.day) > 0)
            geometry.wallCells.append({box.rect.toAlignedRect(), month == 0 ? box.month : box.day});
    // The cell size comes from the first recorded cell and stays 0 when there are none.
    if (!geometry.wallCells.isEmpty()) {
        geometry.cellWidth = geometry.wallCells.first().first.width();
        geometry.cellHeight = geometry.wallCells.first().first.height();
    }
}

} // namespace

void DrawWallYearPage(QPainter& painter, QSize size, PageInputs& in, PageGeometry& geometry)
{
    DrawScreenPage(painter, size, in, geometry, 0);
}

void DrawWallMonthPage(QPainter& painter, QSize size, PageInputs& in, PageGeometry& geometry)
{
    DrawScreenPage(painter, size, in, geometry, in.view.shownMonth);
}

} // namespace almarin
