/*
 * Scales a page image to the printable area, keeping its proportions: an image smaller in both
 * directions is first enlarged, then any side still too large is shrunk.
 */
#include "printfit.h"

namespace almarin {

QSize FitToPrintable(QSize image, QSize printable)
{
    if (image.isEmpty())
        return {};
    const float pageWidth = float(printable.width());
    const float pageHeight = float(printable.height());
    float w = float(image.width());
    float h = float(image.height());
    const float r = w / h;

    // E.g. 400x300 in 1000x800 grows to 1000x750 and needs no shrinking.
    if (w < pageWidth && h < pageHeight) {
        if (w < h) {
            h = pageHeight;
            w = r * h;
        } else {
            w = pageWidth;
            h = w / r;
        }
    }
    if (w > pageWidth) {
        w = pageWidth;
        h = w / r;
    }
    if (h > pageHeight) {
        h = pageHeight;
        w = r * h;
    }
    return QSize(int(w), int(h));
}

} // namespace almarin
