#include "photojpeg.h"

#include "camerathumbnail.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace almarin {

namespace {

// Walks the segments from the start-of-image marker to the start of the
// picture data: each must lie within the bytes, and the one frame header
// must describe 8-bit Huffman-coded samples in one or three components.
bool HeaderHoldsTogether(QByteArrayView bytes)
{
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const qsizetype size = bytes.size();
    qsizetype pos = 2;  // after the start-of-image marker
    bool frame = false;
    while (true) {
        if (pos + 4 > size || at(pos) != 0xFF)
            return false;
        while (pos + 4 < size && at(pos + 1) == 0xFF)  // fill bytes before a marker
            ++pos;
        const unsigned char marker = at(pos + 1);
        // Markers without a length (start or end of image, restarts) have no
        // place before the picture data.
        if (marker == 0x00 || marker == 0x01 || marker == 0xD8 || marker == 0xD9 || (marker >= 0xD0 && marker <= 0xD7))
            return false;
        pos += 2;
        if (pos + 2 > size)
            return false;
        const qsizetype length = (qsizetype(at(pos)) << 8) | at(pos + 1);
        if (length < 2 || pos + length > size)
            return false;
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (frame || (marker != 0xC0 && marker != 0xC1 && marker != 0xC2) || length < 8)
                return false;
            const int precision = at(pos + 2);
            const int components = at(pos + 7);
            if (precision != 8 || (components != 1 && components != 3))
                return false;
            frame = true;
        }
        if (marker == 0xDA)  // start of scan: the picture data follows
            return frame;
        pos += length;
    }
}

bool WriteJpeg(const QImage& image, QByteArray& bytes, QString* error)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    if (writer.write(image))
        return true;
    if (error)
        *error = writer.errorString();
    bytes.clear();
    return false;
}

} // namespace

bool EncodePhotoJpeg(const QImage& picture, QByteArray& bytes, QString* error)
{
    bytes.clear();
    if (picture.isNull()) {
        if (error)
            *error = QCoreApplication::translate("PhotoFiles", "there is no picture to write");
        return false;
    }
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, picture);
    }
    if (!WriteJpeg(flat, bytes, error))
        return false;
    // A small copy in the Exif block, as a camera writes it: a page showing
    // the photograph as an icon reads that instead of the whole picture.
    if (flat.width() > ThumbnailSide || flat.height() > ThumbnailSide) {
        QByteArray thumbnail;
        const QImage small = flat.scaled(ThumbnailSide, ThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (WriteJpeg(small, thumbnail, nullptr))
            bytes = WithExifThumbnail(bytes, thumbnail);
    }
    return true;
}

bool IsKeptAsJpeg(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    if (size < 8 || !bytes.startsWith("\xFF\xD8\xFF") || !bytes.endsWith("\xFF\xD9"))
        return false;
    if (!HeaderHoldsTogether(bytes))
        return false;

    QByteArray data = QByteArray::fromRawData(bytes.data(), size);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    const QSize pictureSize = reader.size();
    if (!pictureSize.isValid() || pictureSize.isEmpty())
        return false;
    // The decoder refuses a picture whose pixels exceed Qt's allocation limit
    // (in megabytes; 0 is none); the pages could then not read the file.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limit > 0 && qint64(pictureSize.width()) * pictureSize.height() * 4 > limit)
        return false;
    if (reader.transformation() != QImageIOHandler::TransformationNone)
        return false;
    // Decoding at an eighth of the size still reads every coefficient and
    // sets up the same sampling as a full decode, so a picture the decoder
    // refuses is found; only the inverse transforms and colour conversion
    // shrink to a sixty-fourth.
    reader.setScaledSize(QSize(qMax(1, pictureSize.width() / 8), qMax(1, pictureSize.height() / 8)));
    return !reader.read().isNull();
}

} // namespace almarin
