#include "camerathumbnail.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>

namespace almarin {

namespace {

constexpr int MaxThumbnailSide = 1024;

// Reads the unsigned integers of a TIFF structure in its byte order, refusing
// any read outside it.
class TiffData {
public:
    explicit TiffData(QByteArrayView data) : m_data(data), m_bigEndian(data.startsWith("MM")) {}

    bool valid() const
    {
        return (m_data.startsWith("II") || m_data.startsWith("MM")) && value(2, 2) == 42;
    }
    qint64 value(qint64 at, int bytes) const
    {
        if (at < 0 || at + bytes > m_data.size())
            return -1;
        qint64 v = 0;
        for (int i = 0; i < bytes; ++i) {
            const int byte = quint8(m_data[at + (m_bigEndian ? i : bytes - 1 - i)]);
            v = (v << 8) | byte;
        }
        return v;
    }
    // The value of a SHORT or LONG entry of the directory at `ifd`, or -1.
    qint64 tag(qint64 ifd, int wanted) const
    {
        // Only the entries within the data: a directory of a few bytes that
        // claims 65535 entries costs no more than its bytes.
        const qint64 count = std::min(value(ifd, 2), (m_data.size() - ifd - 2) / 12);
        for (qint64 i = 0; i < count; ++i) {
            const qint64 entry = ifd + 2 + 12 * i;
            if (value(entry, 2) != wanted)
                continue;
            const qint64 type = value(entry + 2, 2);
            return type == 3 ? value(entry + 8, 2) : type == 4 ? value(entry + 8, 4) : -1;
        }
        return -1;
    }
    // The offset of the directory after the one at `ifd`, or -1.
    qint64 next(qint64 ifd) const
    {
        const qint64 count = value(ifd, 2);
        return count < 0 ? -1 : value(ifd + 2 + 12 * count, 4);
    }
    QByteArrayView slice(qint64 at, qint64 length) const
    {
        if (at <= 0 || length <= 0 || at > m_data.size() || length > m_data.size() - at)
            return {};
        return m_data.sliced(at, length);
    }

private:
    QByteArrayView m_data;
    bool m_bigEndian;
};

// The thumbnail and orientation of an Exif block (the APP1 payload after
// "Exif\0\0").
void ReadExif(QByteArrayView tiffBytes, ExifThumbnail& result)
{
    const TiffData tiff(tiffBytes);
    if (!tiff.valid())
        return;
    const qint64 ifd0 = tiff.value(4, 4);
    // The decoder turns the picture by the first orientation it finds in the
    // chain of directories (the thumbnail's included) of the first Exif
    // segment: a turn anywhere, in this segment or an earlier one, rules the
    // thumbnail out.
    qint64 ifd = ifd0;
    for (int n = 0; n < 10 && ifd > 0; ++n) {
        if (tiff.tag(ifd, 0x0112) > 1)
            result.oriented = true;
        ifd = tiff.next(ifd);
    }
    const qint64 ifd1 = tiff.next(ifd0);
    if (ifd1 <= 0)
        return;
    const QByteArrayView jpeg = tiff.slice(tiff.tag(ifd1, 0x0201), tiff.tag(ifd1, 0x0202));
    if (jpeg.startsWith("\xFF\xD8"))
        result.jpeg = jpeg.toByteArray();
}

bool IsFrameHeader(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

ExifThumbnail FindExifThumbnail(QByteArrayView head)
{
    ExifThumbnail result;
    if (!head.startsWith("\xFF\xD8"))
        return result;
    qint64 at = 2;
    while (at + 4 <= head.size()) {
        if (quint8(head[at]) != 0xFF)
            return {};
        const int marker = quint8(head[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const qint64 length = (quint8(head[at + 2]) << 8) | quint8(head[at + 3]);
        if (length < 2 || marker == 0xDA || marker == 0xD9)
            return {};
        const qint64 payload = at + 4;
        if (IsFrameHeader(marker)) {
            if (payload + 5 > head.size())
                return {};
            result.pictureSize = QSize((quint8(head[payload + 3]) << 8) | quint8(head[payload + 4]),
                                       (quint8(head[payload + 1]) << 8) | quint8(head[payload + 2]));
            return result;
        }
        if (payload + length - 2 > head.size())
            return {};
        const QByteArrayView segment = head.sliced(payload, length - 2);
        if (marker == 0xE1 && result.jpeg.isEmpty() && segment.startsWith(QByteArrayView("Exif\0\0", 6)))
            ReadExif(segment.sliced(6), result);
        at = payload + length - 2;
    }
    return {};
}

QByteArray WithExifThumbnail(const QByteArray& jpeg, const QByteArray& thumbnail, int orientation)
{
    // A little-endian TIFF structure: IFD0 with the orientation, IFD1 with
    // the thumbnail's place and length, then the thumbnail.
    QByteArray tiff("II*\0", 4);
    const auto add16 = [&tiff](quint32 v) { tiff.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    const auto add32 = [&](quint32 v) { add16(v & 0xFFFF); add16(v >> 16); };
    const auto entry = [&](quint16 tag, quint16 type, quint32 value) {
        add16(tag);
        add16(type);
        add32(1);
        add32(value);  // a SHORT sits in the low bytes, little-endian
    };
    constexpr quint32 Ifd1 = 8 + 2 + 12 + 4;
    constexpr quint32 Data = Ifd1 + 2 + 3 * 12 + 4;
    add32(8);
    add16(1);
    entry(0x0112, 3, quint32(orientation));
    add32(Ifd1);
    add16(3);
    entry(0x0103, 3, 6);  // compressed as JPEG
    entry(0x0201, 4, Data);
    entry(0x0202, 4, quint32(thumbnail.size()));
    add32(0);
    tiff += thumbnail;

    const qsizetype length = 2 + 6 + tiff.size();
    if (!jpeg.startsWith("\xFF\xD8") || length > 0xFFFF)
        return jpeg;
    QByteArray segment("\xFF\xE1");
    segment.append(char(length >> 8)).append(char(length & 0xFF));
    segment += QByteArray("Exif\0\0", 6);
    segment += tiff;
    QByteArray result = jpeg;
    result.insert(2, segment);
    return result;
}

QImage ThumbnailForSize(QByteArrayView head, QSize size)
{
    const ExifThumbnail found = FindExifThumbnail(head);
    if (found.jpeg.isEmpty() || found.oriented || found.pictureSize.isEmpty())
        return {};
    QByteArray bytes = found.jpeg;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    const QSize thumbnail = reader.size();
    if (thumbnail.width() < size.width() || thumbnail.height() < size.height())
        return {};
    // A thumbnail fits in its 64 KB segment; one claiming to be larger than
    // a screen is damage, not worth decoding.
    if (thumbnail.width() > MaxThumbnailSide || thumbnail.height() > MaxThumbnailSide)
        return {};
    // Within a pixel of the picture's proportions: a letterboxed thumbnail
    // (a wide picture in a 4:3 frame) does not qualify.
    const QSize picture = found.pictureSize;
    const qint64 skew = qint64(thumbnail.width()) * picture.height() - qint64(picture.width()) * thumbnail.height();
    if (std::llabs(skew) > qMax(picture.width(), picture.height()))
        return {};
    return reader.read();
}

} // namespace almarin
