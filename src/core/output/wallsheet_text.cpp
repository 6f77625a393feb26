// The wall calendar's text in points of paper: fonts of the settings' slots,
// text measured, wrapped and fitted into a box.

#include "wallsheetparts.h"

#include "core/settings/settings.h"

#include <QImage>
#include <QTextLayout>

#include <algorithm>

namespace almarin {

namespace {

// A device of 72 dots an inch: its pixels are points.
const QImage& PointDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(72 / 0.0254));
        image.setDotsPerMeterY(qRound(72 / 0.0254));
        return image;
    }();
    return device;
}

} // namespace

QFontMetricsF PaperMetrics(const QFont& font)
{
    return QFontMetricsF(font, &PointDevice());
}

namespace wall {

QFont SlotFont(const Settings& s, int slot, qreal points, bool bold)
{
    QFont font(s.fontName[size_t(slot)]);
    font.setPointSizeF(points);
    font.setBold(bold || (s.fontStyle[size_t(slot)] & StyleBold));
    font.setItalic(s.fontStyle[size_t(slot)] & StyleItalic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont Sized(QFont font, qreal points)
{
    font.setPointSizeF(points);
    return font;
}

// The text broken into lines of at most `width`, words kept whole where
// they fit, else broken anywhere.
QStringList Wrap(const QString& text, const QFont& font, qreal width)
{
    QTextLayout layout(text, font, const_cast<QImage*>(&PointDevice()));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

qreal LineHeight(const QFont& font)
{
    return PaperMetrics(font).height();
}

Fitted FitText(const QString& text, QFont font, QSizeF box, qreal largest, qreal smallest)
{
    Fitted fit;
    for (qreal size = largest; size >= smallest - 0.01; size -= 0.5) {
        font.setPointSizeF(std::max(size, smallest));
        const QFontMetricsF metrics = PaperMetrics(font);
        if (metrics.height() <= box.height() && metrics.horizontalAdvance(text) <= box.width()) {
            fit.font = font;
            fit.lines = {text};
            return fit;
        }
    }
    font.setPointSizeF(smallest);
    const QFontMetricsF metrics = PaperMetrics(font);
    const int room = int(box.height() / metrics.height());
    fit.font = font;
    if (room <= 0) {
        fit.whole = false;
        return fit;
    }
    QStringList lines = Wrap(text, font, box.width());
    if (lines.size() > room) {
        fit.whole = false;
        lines = lines.mid(0, room);
        lines.last() = metrics.elidedText(lines.last() + QStringLiteral("…"), Qt::ElideRight, box.width());
    }
    fit.lines = lines;
    return fit;
}

} // namespace wall

} // namespace almarin
