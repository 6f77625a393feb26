#pragma once
// What the three pages draw with: the font slots, page texts clipped to the
// page, pictures, the title, and the rules of a month grid's weekdays.

#include <QFont>
#include "photocache.h"

#include <QHash>
#include <QList>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <optional>

namespace almarin {

struct Settings;
class HolidayTable;
class PictureCache;
class TextStamps;

// Weekend columns: 5 and 6 when weeks begin on Monday (weekStart 0), 0 and 6
// when they begin on Sunday.
bool IsWeekendColumn(int column, int weekStart);
// The weekday (1 = Sunday .. 7 = Saturday) of a grid column.
int WeekdayOfColumn(int column, int weekStart);
// A day number; one digit gets two spaces in front.
QString DayNumberText(int day);
// The font slot of a day number: 4 for weekends and holidays, else 3.
int DayNumberSlot(int column, int weekStart, const HolidayTable& holidays, int month, int day);

// The title's font size: the page's shorter side, here the height when the
// page is wider than high, divided by the title's length in UTF-8 bytes.
int TitleFontSize(const QString& text, const QRect& page);
// Where a title of tw x th stands on the page by the two placement settings
// (0 centre; vertical 1 top, 2 bottom; horizontal 1 left, 2 right); nothing
// for a setting outside 0..2.
std::optional<QPoint> TitlePosition(const QRect& page, int tw, int th, int vertical, int horizontal);

class PagePainter {
public:
    // Draws on `painter` within `page`; only `area` (page coordinates) needs
    // drawing, everything outside it may be skipped.
    PagePainter(QPainter& painter, const QRect& page, const QRect& area, const Settings& settings,
                PageCaches* caches = nullptr);

    // The font of slot 1..5 (name, colour, style); other slots change nothing.
    void applySlot(int slot);
    // Only the colour changes.
    void setColor(const QColor& color);
    // The height of the font in pixels; 0 or less draws nothing.
    void setSize(int pixels);
    int size() const { return m_size; }

    // The text with its top-left corner at (x, y), clipped to the page. A
    // text far longer than a page is wide is cut first (DrawableText).
    void text(int x, int y, const QString& text);
    void text(int x, int y, QStringView text);
    // A lead (a date) and the rest of a line (a name) drawn as one text.
    void text(int x, int y, const QString& lead, QStringView rest);
    // How far the text reaches to the right in the current font.
    int advance(const QString& text);
    QColor color() const { return m_color; }

    // A picture stretched over a rectangle (the whole page for a background),
    // decoded at the size it is drawn at.
    void picture(const PictureFile& file, const QRect& target);
    // Several pictures in this order, decoded several at a time.
    void pictures(const QList<std::pair<PictureFile, QRect>>& pictures);

    // The side in pixels to decode a photo of `side` page pixels at: more on
    // a printer or in a PDF, where the page is drawn enlarged.
    int photoSide(int side) const;
    // A photo (decoded at photoSide) drawn as a side x side square at `at`.
    void photo(const QImage& icon, QPoint at, int side);

    // True when drawing into a PDF or onto a printer rather than into a picture:
    // texts are then drawn as texts, and pictures at their own resolution.
    bool vector() const { return m_vector; }

    // The page title in a font slot, opaque or merged (transparent) by the settings.
    void title(const QString& text, int slot);

    QPainter& painter() { return m_painter; }
    Qt::LayoutDirection direction() const { return m_painter.layoutDirection(); }
    const QRect& page() const { return m_page; }
    const QRect& area() const { return m_area; }

private:
    void useFont();
    // The transparent title on a PDF or a printer, where there is no raster
    // operation: the title's box is merged as a picture.
    void mergeTitleAsPicture(const QString& text, QPoint at, int tw, int th);
    // Whether a text at (x, y) can show at all.
    bool reaches(int x, int y) const;
    // Draws the text, from a stamp when `stamped` and stamps are kept.
    void draw(int x, int y, const QString& text, bool stamped);
    // The picture at `size` (whole for an invalid size), kept when pictures are.
    QImage decoded(const PictureFile& file, QSize size);

    QPainter& m_painter;
    bool m_vector = false;
    // On a PDF or a printer: the pictures drawn so far, which lie under a
    // transparent title.
    QList<std::pair<QImage, QRect>> m_underlay;
    QRect m_page;
    QRect m_area;
    const Settings& m_settings;
    PictureCache* m_pictures;
    TextStamps* m_stamps;
    QFont m_font;
    QHash<QString, TextStamps::Stamp>* m_fontStamps = nullptr;  // of the font and colour in use
    QColor m_stampColor;
    QColor m_color = Qt::black;
    QColor m_penColor;
    int m_size = 0;
    bool m_fontDirty = true;
    std::optional<QFontMetrics> m_metrics;
};

} // namespace almarin
