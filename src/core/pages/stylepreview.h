#pragma once
// Thumbnails of the year page's layout styles for the settings dialog: the
// page with its month blocks, drawn from the layout tables.

#include <QImage>

namespace almarin {

// 150 x 90 for landscape styles, 90 x 150 for portrait styles.
QImage DrawStyleThumbnail(int orientation, int style);

} // namespace almarin
