#pragma once
// How large a page image is printed: the largest size that keeps its
// proportions and fits the printable area, except that an image which already
// reaches the paper in one direction is only shrunk, never enlarged.

#include <QSize>

namespace almarin {

QSize FitToPrintable(QSize image, QSize printable);

} // namespace almarin
