#include "pagepainter.h"

#include "core/settings/colors.h"
#include "core/calendar/holidays.h"
#include "photocache.h"
#include "visibletext.h"
#include "core/settings/settings.h"

#include <QPaintEngine>

#include <algorithm>
#include <cmath>
#include <vector>

namespace almarin {

namespace {

// Anything but a picture in memory (a PDF, a printer) keeps drawings as
// drawings.
bool IsVectorDevice(QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return !engine || engine->type() != QPaintEngine::Raster;
}

// Pictures drawn larger than this are not kept scaled.
constexpr qint64 MaxKeptPixels = qint64(4096) * 4096;

// Pictures that a PDF or a printer scales keep this many dots an inch of
// paper at least.
constexpr double PictureDotsPerInch = 300;

// How many device dots one page pixel needs to look sharp: the painter's
// scale, and on a PDF of screen-sized pixels enough for print.
double DetailScale(QPainter& painter)
{
    const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    const int dpi = painter.device() ? painter.device()->logicalDpiX() : 0;
    return std::max(scale, 1e-3) * (dpi > 0 ? std::max(1.0, PictureDotsPerInch / dpi) : 1.0);
}

// The part `shown` of a picture stretched over `target`: nearest-neighbour
// scaling in integer arithmetic, so bands of a page drawn one at a time meet
// without seams; drawn in strips, so no second page-sized picture is made.
void DrawStretchedPart(QPainter& painter, const QImage& picture, const QRect& target, const QRect& shown)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const qint64 sw = source.width();
    const qint64 sh = source.height();
    const qint64 tw = target.width();
    const qint64 th = target.height();
    std::vector<int> columns(size_t(shown.width()));
    for (int x = 0; x < shown.width(); ++x)
        columns[size_t(x)] = int(std::min(sw - 1, (2 * qint64(shown.left() + x - target.left()) + 1) * sw / (2 * tw)));
    const int stripRows = std::max(1, (1 << 20) / std::max(1, shown.width()));
    for (int top = 0; top < shown.height(); top += stripRows) {
        QImage strip(shown.width(), std::min(stripRows, shown.height() - top), QImage::Format_RGB32);
        for (int y = 0; y < strip.height(); ++y) {
            const qint64 py = shown.top() + top + y - target.top();
            const int sy = int(std::min(sh - 1, (2 * py + 1) * sh / (2 * th)));
            const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
            auto* out = reinterpret_cast<QRgb*>(strip.scanLine(y));
            for (int x = 0; x < strip.width(); ++x)
                out[x] = in[columns[size_t(x)]];
        }
        painter.drawImage(QPoint(shown.left(), shown.top() + top), strip);
    }
}

} // namespace

bool IsWeekendColumn(int column, int weekStart)
{
    return weekStart == 0 ? (column == 5 || column == 6) : (column == 0 || column == 6);
}

int WeekdayOfColumn(int column, int weekStart)
{
    return weekStart == 0 ? (column + 1) % 7 + 1 : column + 1;
}

QString DayNumberText(int day)
{
    return day < 10 ? QStringLiteral("  ") + QString::number(day) : QString::number(day);
}

int DayNumberSlot(int column, int weekStart, const HolidayTable& holidays, int month, int day)
{
    if (IsWeekendColumn(column, weekStart) || holidays.contains(month, day))
        return 4;
    return 3;
}

int TitleFontSize(const QString& text, const QRect& page)
{
    const int w = page.width();
    const int h = page.height();
    // A text has at least as many UTF-8 bytes as UTF-16 units: one longer than
    // the page's side gets no size, without being converted.
    if (text.size() > std::max(w, h))
        return 0;
    const qsizetype n = text.toUtf8().size();
    if (n == 0)
        return 0;
    return int((w > h ? h : w) / n);
}

std::optional<QPoint> TitlePosition(const QRect& page, int tw, int th, int vertical, int horizontal)
{
    const int left = page.left();
    const int top = page.top();
    const int right = page.left() + page.width();
    const int bottom = page.top() + page.height();
    int x = 0;
    int y = 0;
    switch (horizontal) {
    case 0: x = left + (right - left - tw) / 2; break;
    case 1: x = left; break;
    case 2: x = right - tw; break;
    default: return std::nullopt;
    }
    switch (vertical) {
    case 0: y = top + (bottom - top - th) / 2; break;
    case 1: y = top; break;
    case 2: y = bottom - th; break;
    default: return std::nullopt;
    }
    return QPoint(x, y);
}

PagePainter::PagePainter(QPainter& painter, const QRect& page, const QRect& area, const Settings& settings,
                         PageCaches* caches)
    : m_painter(painter), m_vector(IsVectorDevice(painter)), m_page(page), m_area(area & page),
      m_settings(settings), m_pictures(caches ? &caches->pictures : nullptr),
      // Texts stay texts in a PDF or on a printer: no stamps there.
      m_stamps(caches && !m_vector ? &caches->stamps : nullptr)
{
    m_painter.setClipRect(m_area);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    // Pages are pictures to be saved and printed: grey edges, no colour fringes.
    m_font.setStyleStrategy(QFont::NoSubpixelAntialias);
}

void PagePainter::applySlot(int slot)
{
    if (slot < 1 || slot > 5)
        return;
    const int style = m_settings.fontStyle[size_t(slot)];
    const QString& family = m_settings.fontName[size_t(slot)];
    const bool bold = style & StyleBold;
    const bool italic = style & StyleItalic;
    const bool strikeOut = style & StyleStrikeOut;
    if (m_font.family() != family || m_font.bold() != bold || m_font.italic() != italic
        || m_font.strikeOut() != strikeOut) {
        m_font.setFamily(family);
        m_font.setBold(bold);
        m_font.setItalic(italic);
        m_font.setStrikeOut(strikeOut);
        m_fontDirty = true;
    }
    m_color = ColorFromValue(m_settings.fontColor[size_t(slot)]);
}

void PagePainter::setColor(const QColor& color)
{
    m_color = color;
}

void PagePainter::setSize(int pixels)
{
    if (pixels == m_size)
        return;
    m_size = pixels;
    if (pixels > 0)
        m_font.setPixelSize(pixels);
    m_fontDirty = true;
}

void PagePainter::useFont()
{
    if (!m_fontDirty)
        return;
    m_painter.setFont(m_font);
    m_metrics.emplace(m_font);
    m_fontStamps = nullptr;
    m_fontDirty = false;
}

bool PagePainter::reaches(int x, int y) const
{
    // Texts wholly outside what is drawn are clipped anyway: skip them early.
    // A line is at most a few font heights tall, and starts at x.
    return m_size > 0 && y <= m_area.bottom() && x <= m_area.right() && y + 3 * m_size >= m_area.top();
}

void PagePainter::text(int x, int y, const QString& text)
{
    if (text.size() > MaxDrawnText) {
        this->text(x, y, QStringView(text));
        return;
    }
    if (!text.isEmpty() && reaches(x, y))
        draw(x, y, text, true);
}

// A cut text is wider than any stamp: it is drawn directly.
void PagePainter::text(int x, int y, QStringView text)
{
    if (text.isEmpty() || !reaches(x, y))
        return;
    const QStringView drawn = DrawableText(text, m_painter.layoutDirection());
    draw(x, y, drawn.toString(), drawn.size() == text.size());
}

void PagePainter::text(int x, int y, const QString& lead, QStringView rest)
{
    if ((lead.isEmpty() && rest.isEmpty()) || !reaches(x, y))
        return;
    // The rest (a name) is cut as if it stood alone.
    const QStringView drawn = DrawableText(rest, m_painter.layoutDirection());
    draw(x, y, QString(lead).append(drawn), drawn.size() == rest.size());
}

void PagePainter::draw(int x, int y, const QString& text, bool stamped)
{
    useFont();
    if (m_stamps && stamped) {
        if (!m_fontStamps || m_stampColor != m_color) {
            m_fontStamps = &m_stamps->stamps(m_font, m_color);
            m_stampColor = m_color;
        }
        const TextStamps::Stamp& stamp = m_stamps->stamp(*m_fontStamps, m_font, m_color, text);
        if (!stamp.image.isNull()) {
            m_painter.drawImage(QPoint(x, y) + stamp.offset, stamp.image);
            return;
        }
    }
    if (m_penColor != m_color) {
        m_painter.setPen(m_color);
        m_penColor = m_color;
    }
    m_painter.drawText(QPoint(x, y + m_metrics->ascent()), text);
}

int PagePainter::advance(const QString& text)
{
    if (m_size <= 0 || text.isEmpty())
        return 0;
    useFont();
    return m_metrics->horizontalAdvance(text);
}

QImage PagePainter::decoded(const PictureFile& file, QSize size)
{
    if (m_pictures)
        return m_pictures->scaled(file, size);
    QImage image = DecodePicture(file, size);
    if (image.isNull() || !size.isValid())
        return image;
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_RGB32);
}

void PagePainter::picture(const PictureFile& chosen, const QRect& target)
{
    if (chosen.isNull() || target.isEmpty() || !target.intersects(m_area))
        return;
    const PictureFile file = Current(chosen);
    if (file.isNull())
        return;
    if (m_vector) {
        // The device scales the picture itself: give it the picture at the
        // resolution it is printed at (not more), the same picture for the
        // same size so that a PDF holds it once.
        const QSizeF dots = QSizeF(target.size()) * DetailScale(m_painter);
        const bool smaller = 2 * dots.width() * dots.height() < double(file.size.width()) * file.size.height();
        const QImage drawn = decoded(file, smaller ? dots.toSize().expandedTo(QSize(1, 1)) : QSize());
        if (drawn.isNull())
            return;
        m_painter.save();
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_painter.drawImage(target, drawn);
        m_painter.restore();
        m_underlay.append({drawn, target});
        return;
    }
    // Pages far larger than the screen (a tall Day page) are drawn from the
    // whole picture a part at a time.
    if (m_pictures && target.width() * qint64(target.height()) <= MaxKeptPixels) {
        const QImage scaled = decoded(file, target.size());
        if (!scaled.isNull())
            m_painter.drawImage(target.topLeft(), scaled);
        return;
    }
    const QImage whole = decoded(file, QSize());
    if (!whole.isNull())
        DrawStretchedPart(m_painter, whole, target, target & m_area);
}

void PagePainter::pictures(const QList<std::pair<PictureFile, QRect>>& pictures)
{
    if (m_pictures && !m_vector) {
        QList<std::pair<PictureFile, QSize>> wanted;
        for (const auto& [file, target] : pictures)
            if (!file.isNull() && target.intersects(m_area) && target.width() * qint64(target.height()) <= MaxKeptPixels)
                wanted.append({Current(file), target.size()});
        m_pictures->prefetch(wanted);
    }
    for (const auto& [file, target] : pictures)
        picture(file, target);
}

void PagePainter::title(const QString& text, int slot)
{
    const int size = TitleFontSize(text, m_page);
    if (size <= 0)
        return;
    applySlot(slot);
    setSize(size);
    useFont();
    const int tw = m_metrics->horizontalAdvance(text);
    const int th = m_metrics->height();
    const auto at = TitlePosition(m_page, tw, th, m_settings.titleVertical, m_settings.titleHorizontal);
    if (!at)
        return;
    if (m_settings.titleTransparent == 0) {
        this->text(at->x(), at->y(), text);
        return;
    }
    if (m_vector) {
        mergeTitleAsPicture(text, *at, tw, th);
        return;
    }
    // Transparent: the title drawn on white is merged by the merge-paint raster
    // operation (page OR NOT title): white leaves the page as it is.
    const QRect merged = m_area;
    if (merged.isEmpty())
        return;
    QImage layer(merged.size(), QImage::Format_RGB32);
    layer.fill(Qt::white);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(m_font);
        p.setPen(m_color);
        p.drawText(QPoint(at->x() - merged.left(), at->y() - merged.top() + m_metrics->ascent()), text);
    }
    m_painter.save();
    m_painter.setCompositionMode(QPainter::RasterOp_NotSourceOrDestination);
    m_painter.drawImage(merged.topLeft(), layer);
    m_painter.restore();
    m_penColor = QColor();
}

int PagePainter::photoSide(int side) const
{
    if (!m_vector || side <= 0)
        return side;
    const double detailed = std::ceil(side * DetailScale(m_painter));
    return int(std::clamp<double>(detailed, side, std::max(side, PhotoCache::MaxSide)));
}

void PagePainter::photo(const QImage& icon, QPoint at, int side)
{
    if (icon.isNull() || side <= 0)
        return;
    if (icon.width() == side && icon.height() == side) {
        m_painter.drawImage(at, icon);
        return;
    }
    m_painter.save();
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.drawImage(QRect(at, QSize(side, side)), icon);
    m_painter.restore();
}

void PagePainter::mergeTitleAsPicture(const QString& text, QPoint at, int tw, int th)
{
    // The title's box, with room for letters that lean out of it.
    const QRect box = QRect(at.x() - th / 2, at.y(), tw + th, th) & m_area;
    if (box.isEmpty())
        return;
    double scale = DetailScale(m_painter);
    constexpr double MaxPixels = 16.0 * 1024 * 1024;
    const double pixels = double(box.width()) * box.height() * scale * scale;
    if (pixels > MaxPixels)
        scale *= std::sqrt(MaxPixels / pixels);
    const QSize size(std::max(1, int(std::ceil(box.width() * scale))), std::max(1, int(std::ceil(box.height() * scale))));
    const auto prepare = [&](QPainter& p) {
        p.scale(double(size.width()) / box.width(), double(size.height()) / box.height());
        p.translate(-box.topLeft());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::TextAntialiasing);
    };
    // What lies under the title: the white page and the pictures drawn so far.
    QImage merged(size, QImage::Format_RGB32);
    merged.fill(Qt::white);
    {
        QPainter p(&merged);
        prepare(p);
        for (const auto& [picture, target] : m_underlay)
            p.drawImage(target, picture);
    }
    QImage title(size, QImage::Format_RGB32);
    title.fill(Qt::white);
    {
        QPainter p(&title);
        prepare(p);
        p.setFont(m_font);
        p.setPen(m_color);
        p.drawText(QPoint(at.x(), at.y() + m_metrics->ascent()), text);
    }
    {
        QPainter p(&merged);
        p.setCompositionMode(QPainter::RasterOp_NotSourceOrDestination);
        p.drawImage(0, 0, title);
    }
    m_painter.drawImage(QRectF(box), merged);
}

} // namespace almarin
