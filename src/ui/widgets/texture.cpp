/*
 * Fills a widget's background from the Window palette brush, set to the bar's texture.
 */
#include "texture.h"

#include "core/program/pictures.h"

#include <QWidget>

namespace almarin {

void PaintWithBarTexture(QWidget* widget)
{
    // Without auto-fill, the widget's palette brush would not be painted behind it.
    widget->setAutoFillBackground(true);
    QPalette texture = widget->palette();
    texture.setBrush(QPalette::Window, QBrush(BarTexture()));
    widget->setPalette(texture);
}

} // namespace almarin
