#pragma once
// A small world for drawing pages in tests: persons, settings with a distinct
// colour per font slot, texts, holidays, backgrounds and a photo folder.

#include "core/settings/colors.h"
#include "core/state/appstate.h"
#include "core/calendar/holidays.h"
#include "core/pages/pagedraw.h"
#include "core/persons/personlist.h"
#include "core/pages/photocache.h"
#include "core/pages/viewstate.h"
#include "core/texts/texts.h"
#include "core/settings/backgrounds.h"
#include "core/settings/settings.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace almarin::test {

// One colour per slot; slot 6 is the highlight.
inline const QColor SlotColor[7] = {QColor(), QColor(200, 0, 0), QColor(0, 160, 0), QColor(0, 0, 200),
                                    QColor(200, 0, 200), QColor(0, 150, 150), QColor(230, 130, 0)};

struct PageWorld : AppState {
    QTemporaryDir folder;
    PageCaches caches;

    explicit PageWorld(QDate shown)
    {
        locations.photoFolderPath = folder.path() + QStringLiteral("/foto");
        InitViewState(view, shown);
        InitMonthTable(view);
        for (int slot = 1; slot <= 5; ++slot) {
            settings.fontName[size_t(slot)] = QStringLiteral("DejaVu Sans");
            settings.fontStyle[size_t(slot)] = StyleBold;
        }
        for (int slot = 1; slot <= 6; ++slot)
            settings.fontColor[size_t(slot)] = ValueFromColor(SlotColor[slot]);
        QDir().mkpath(photoFolder());
    }

    QString photoFolder() const { return locations.photoFolderPath; }

    void setPersons(const QStringList& lines) { persons.assignFromLines(lines); }

    void savePhoto(const QString& name, QColor color, QSize size = QSize(400, 300))
    {
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(color);
        // Lossless content keeps the colours exact; the reader goes by content.
        photo.save(photoFolder() + QLatin1Char('/') + name + QStringLiteral(".jpg"), "PNG");
    }

    PageInputs inputs()
    {
        return PageInputsOf(*this, &caches);
    }

    QImage year(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        PageInputs in = inputs();
        DrawYearPage(painter, size, in, geometry);
        return image;
    }

    QImage month(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        PageInputs in = inputs();
        DrawMonthPage(painter, size, in, geometry);
        return image;
    }

    // The Day page of the visible range, laid out for a screen of `size`;
    // the picture holds `area` of it (the whole page by default).
    QImage day(QSize size, QRect area = QRect())
    {
        LayoutDayPage(size, size.height(), view, geometry);
        if (area.isNull())
            area = geometry.pageRect;
        QImage image(area.size(), QImage::Format_RGB32);
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        PageInputs in = inputs();
        DrawDayPageArea(painter, area, in, geometry);
        return image;
    }
};

// Pixels of exactly this colour inside the region.
inline int CountColor(const QImage& image, const QRect& region, const QColor& color)
{
    const QRgb wanted = color.rgb();
    int count = 0;
    const QRect r = region & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) == wanted)
                ++count;
    return count;
}

} // namespace almarin::test
