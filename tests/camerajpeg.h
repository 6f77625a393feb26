#pragma once
// JPEG files as cameras write them: an Exif APP1 segment right after the
// start of the file, whose second directory (IFD1) holds a small JPEG of the
// picture, and whose first may give an orientation.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

namespace almarin::test {

inline QByteArray JpegBytes(const QImage& image, int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

// `picture` with `thumbnail` stored in its Exif block (little-endian TIFF).
inline QByteArray CameraJpeg(const QImage& picture, const QImage& thumbnail, int orientation = 1)
{
    const QByteArray small = JpegBytes(thumbnail, 75);
    QByteArray tiff("II*\0", 4);
    const auto add16 = [&tiff](quint16 v) { tiff.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto add32 = [&](quint32 v) { add16(quint16(v & 0xFFFF)); add16(quint16(v >> 16)); };
    const auto entry = [&](quint16 tag, quint16 type, quint32 value) {
        add16(tag);
        add16(type);
        add32(1);
        if (type == 3) {
            add16(quint16(value));
            add16(0);
        } else {
            add32(value);
        }
    };
    add32(8);            // IFD0
    add16(1);
    entry(0x0112, 3, quint32(orientation));
    add32(26);           // IFD1
    add16(3);
    entry(0x0103, 3, 6); // compressed as JPEG
    entry(0x0201, 4, 68);
    entry(0x0202, 4, quint32(small.size()));
    add32(0);
    tiff += small;

    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1");
    segment.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF));
    segment += payload;
    QByteArray file = JpegBytes(picture);
    file.insert(2, segment);
    return file;
}

} // namespace almarin::test
