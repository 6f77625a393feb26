#pragma once
// JPEG files as cameras write them: an Exif APP1 segment right after the
// start of the file, whose second directory (IFD1) holds a small JPEG of the
// picture, and whose first gives an orientation.

#include "core/persons/camerathumbnail.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace almarin::test {

inline QByteArray JpegBytes(const QImage& image, int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

// `picture` with `thumbnail` stored in its Exif block.
inline QByteArray CameraJpeg(const QImage& picture, const QImage& thumbnail, int orientation = 1)
{
    return WithExifThumbnail(JpegBytes(picture), JpegBytes(thumbnail, 75), orientation);
}

} // namespace almarin::test
