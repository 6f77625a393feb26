#pragma once
// Draws a page onto a device that keeps a list of what was drawn instead of
// pixels: every text with its top-left corner, pixel size and colour (and so
// its font slot, as the fixture gives each slot its own colour), and every
// picture with the rectangle it was drawn into. Pages drawn without caches
// hand their texts straight to the painter, so each text arrives here whole.

#include "pagefixture.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QStringList>
#include <QTextItem>

namespace almarin::test {

struct RecordedText {
    QString text;
    QPoint at;  // top-left corner
    int size = 0;
    QColor color;
};

struct RecordedPicture {
    QRect target;
    QImage image;
};

struct PageRecording {
    QList<RecordedText> texts;
    QList<RecordedPicture> pictures;

    // The font slot of a colour, 0 when no slot has it.
    static int SlotOf(const QColor& color)
    {
        for (int slot = 1; slot <= 6; ++slot)
            if (SlotColor[slot] == color)
                return slot;
        return 0;
    }

    // The texts of one pixel size, as "text @x,y slot n", sorted, for
    // comparing with what should stand there.
    QStringList textsOfSize(int size, const QList<int>& slots = {}) const
    {
        QStringList out;
        for (const RecordedText& t : texts)
            if (t.size == size && (slots.isEmpty() || slots.contains(SlotOf(t.color))))
                out << Describe(t.text, t.at, SlotOf(t.color));
        out.sort();
        return out;
    }

    static QString Describe(const QString& text, QPoint at, int slot)
    {
        return QStringLiteral("'%1' @%2,%3 slot %4").arg(text).arg(at.x()).arg(at.y()).arg(slot);
    }
};

class RecordingEngine : public QPaintEngine {
public:
    explicit RecordingEngine(PageRecording& out) : QPaintEngine(QPaintEngine::AllFeatures), m_out(out) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen().color();
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }

    void drawTextItem(const QPointF& baseline, const QTextItem& item) override
    {
        const QFont font = item.font();
        const QPointF top = m_transform.map(baseline) - QPointF(0, QFontMetrics(font).ascent());
        m_out.texts.append({item.text(), top.toPoint(), font.pixelSize(), m_pen});
    }

    void drawImage(const QRectF& target, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override
    {
        m_out.pictures.append({m_transform.mapRect(target).toRect(), image});
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF&) override
    {
        m_out.pictures.append({m_transform.mapRect(target).toRect(), pixmap.toImage()});
    }

    // Fills and lines leave nothing to look at.
    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawEllipse(const QRectF&) override {}

private:
    PageRecording& m_out;
    QColor m_pen;
    QTransform m_transform;
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(QSize size) : m_size(size), m_engine(recording) {}

    PageRecording recording;

    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return 1 << 24;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize m_size;
    mutable RecordingEngine m_engine;
};

// The pages drawn onto a recording device, without caches (so with no
// photographs).
inline PageRecording RecordYearPage(PageWorld& w, QSize size)
{
    RecordingDevice device(size);
    {
        QPainter painter(&device);
        PageInputs in = PageInputsOf(w, nullptr);
        DrawYearPage(painter, size, in, w.geometry);
    }
    return device.recording;
}

inline PageRecording RecordMonthPage(PageWorld& w, QSize size)
{
    RecordingDevice device(size);
    {
        QPainter painter(&device);
        PageInputs in = PageInputsOf(w, nullptr);
        DrawMonthPage(painter, size, in, w.geometry);
    }
    return device.recording;
}

inline PageRecording RecordDayPage(PageWorld& w, QSize size)
{
    LayoutDayPage(size, size.height(), w.view, w.geometry);
    RecordingDevice device(w.geometry.pageRect.size());
    {
        QPainter painter(&device);
        PageInputs in = PageInputsOf(w, nullptr);
        DrawDayPageArea(painter, w.geometry.pageRect, in, w.geometry);
    }
    return device.recording;
}

} // namespace almarin::test
