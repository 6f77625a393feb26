/*
 * A push button that draws its 0x00BBGGRR value as a framed swatch icon and lets the injected
 * picker replace it.
 */
#include "colorbutton.h"

#include <QPainter>
#include <QPixmap>

namespace almarin {

ColorButton::ColorButton(Picker picker, QWidget* parent) : QPushButton(parent), m_picker(std::move(picker))
{
    setIconSize(QSize(48, 16));
    connect(this, &QPushButton::clicked, this, &ColorButton::pick);
    // Draws the swatch at once, so a new button is never blank.
    setValue(0);
}

void ColorButton::setValue(std::int32_t value)
{
    m_value = value;
    QPixmap swatch(iconSize());
    swatch.fill(ColorFromValue(value));
    QPainter p(&swatch);
    p.setPen(Qt::darkGray);
    // The rectangle is shrunk by one pixel so its right and bottom edges fall inside the pixmap.
    p.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    p.end();
    setIcon(QIcon(swatch));
    // The tooltip is the colour's name, such as "#ff0000".
    setToolTip(ColorFromValue(value).name());
}

void ColorButton::pick()
{
    // The picker gets the window as parent and the current colour; an empty result leaves the
    // value as it was.
    if (const auto color = m_picker(window(), ColorFromValue(m_value)))
        setValue(ValueFromColor(*color));
}

} // namespace almarin
