#pragma once

class QWidget;

namespace almarin {

// Paints the widget's background with the tool bar's texture.
void PaintWithBarTexture(QWidget* widget);

} // namespace almarin
