#include "backgrounds.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace almarin {

QString PictureFile::key() const
{
    return path + QLatin1Char('|') + QString::number(bytes) + QLatin1Char('|')
        + QString::number(modified.toMSecsSinceEpoch());
}

PictureLoad LoadPicture(const QString& path)
{
    PictureLoad result;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return result;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.canRead() ? reader.size() : QSize();
    if (size.isEmpty()) {
        result.error = reader.errorString();
        return result;
    }
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    result.file = PictureFile{path, info.size(), info.lastModified(), size};
    return result;
}

PictureFile Current(const PictureFile& file)
{
    if (file.isNull())
        return file;
    const QFileInfo info(file.path);
    if (info.size() == file.bytes && info.lastModified() == file.modified)
        return file;
    return LoadPicture(file.path).file;
}

QImage DecodePicture(const PictureFile& file, QSize size)
{
    if (file.isNull())
        return {};
    QImageReader reader(file.path);
    reader.setAutoTransform(true);
    if (!size.isValid() || size.isEmpty() || size == file.size)
        return reader.read();
    // A JPEG decoder scales while it decodes (by eighths, smoothing the
    // rest); other pictures are read whole and smoothly scaled.
    if (reader.format() != "jpeg") {
        const QImage whole = reader.read();
        return whole.isNull() ? whole : whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The decoder scales the picture as stored, before it is turned upright.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    reader.setScaledSize(size);
    return reader.read();
}

QImage DecodePictureCovering(const PictureFile& file, QSize least)
{
    if (file.isNull() || least.isEmpty())
        return {};
    // A JPEG decoder scales by halves at no cost; anything between would
    // take a second, smoothing pass over the whole picture.
    int divisor = 8;
    while (divisor > 1 && (file.size.width() / divisor < least.width() || file.size.height() / divisor < least.height()))
        divisor /= 2;
    if (divisor == 1 || QImageReader(file.path).format() != "jpeg")
        return DecodePicture(file);
    return DecodePicture(file, QSize((file.size.width() + divisor - 1) / divisor,
                                     (file.size.height() + divisor - 1) / divisor));
}

} // namespace almarin
