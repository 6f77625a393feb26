/*
 * Draws a thumbnail of a year-page layout: a grey ground, a white page inset three pixels with a
 * grey border, and a blue block labelled with its month number for each non-zero cell of the
 * layout grid.
 */
#include "stylepreview.h"

#include "layouts.h"

#include <QPainter>

namespace almarin {

QImage DrawStyleThumbnail(int orientation, int style)
{
    const QSize size = orientation == 0 ? QSize(150, 90) : QSize(90, 150);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(236, 240, 246));
    const LayoutGrid grid = LayoutOf(orientation, style);
    if (grid.rows == 0)
        return image;

    QPainter p(&image);
    const QRectF page(3, 3, size.width() - 6, size.height() - 6);
    p.fillRect(page, Qt::white);
    p.setPen(QColor(160, 168, 182));
    p.drawRect(page.adjusted(0, 0, -1, -1));

    const qreal w = page.width() / grid.cols;
    const qreal h = page.height() / grid.rows;
    QFont font(QStringLiteral("DejaVu Sans"));
    // Digits are 45% of the smaller cell side and at least 6 pixels. For example, a 144 x 84 page
    // in 4 columns by 3 rows gives 36 x 28 cells and 12-pixel digits.
    font.setPixelSize(int(std::max<qreal>(6, std::min(w, h) * 0.45)));
    p.setFont(font);
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            const int month = grid.at(r, c);
            if (month == 0)
                continue;
            const QRectF cell(page.left() + c * w + 1, page.top() + r * h + 1, w - 2, h - 2);
            p.fillRect(cell, QColor(72, 112, 176));
            p.setPen(Qt::white);
            p.drawText(cell, Qt::AlignCenter, QString::number(month));
        }
    }
    return image;
}

} // namespace almarin
