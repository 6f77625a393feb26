/*
 * Paints a laid-out wall sheet and prepares its images: photographs are read in parallel, shrunk
 * while decoding and cut to a square around the face, and backgrounds are cropped to the picture
 * box's proportions at the resolution the sheet needs. Sizes in points become pixels at
 * WallPictureDpi, and text boxes are drawn row by row in fonts corrected for the painter's device.
 */
#include "wallpainter.h"

#include "core/pages/photofolder.h"
#include "core/persons/personlist.h"

#include <QImageReader>
#include <QPaintDevice>
#include <QtConcurrent/QtConcurrentMap>

#include <cmath>

namespace almarin {

namespace {

int PixelsFor(qreal points)
{
    // 72 points make an inch; the result is rounded up and is at least 1.
    return std::max(1, int(std::ceil(points * WallPictureDpi / 72)));
}

// The painter's fonts are sized for its device; the sheet's are in points
// of paper drawn through a transform that already makes points.
QFont DeviceFont(QFont font, const QPainter& painter)
{
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
    // The painter already maps points to device pixels, so the size is scaled by 72/dpi: a 12 pt
    // font on a 300 dpi device is set to 2.88 pt. Without a device, 72 is used and the size stays.
    font.setPointSizeF(font.pointSizeF() * 72.0 / std::max(1, dpi));
    return font;
}

void DrawLines(QPainter& painter, const SheetBox& box)
{
    if (box.lines.isEmpty())
        return;
    painter.setFont(DeviceFont(box.font, painter));
    painter.setPen(box.color);
    // Each line gets an equal share of the box's height.
    const qreal lh = box.rect.height() / box.lines.size();
    for (qsizetype i = 0; i < box.lines.size(); ++i)
        painter.drawText(QRectF(box.rect.left(), box.rect.top() + i * lh, box.rect.width(), lh), int(box.align),
                         box.lines[i]);
}

} // namespace

QImage ReadFacePhoto(const QString& path, int pixels)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {};
    // The header gives the stored image's size; a quarter turn swaps it to the size as shown.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    const int side = std::min(size.width(), size.height());
    // A JPEG decodes at 1/8, 1/4 or 1/2 of its size far faster than whole:
    // the smallest of them that gives at least 80 % of the pixels wanted
    // (240 dots an inch of 300) is read as it comes.
    int target = std::min(side, pixels);
    // E.g. with a shorter side of 4000 and 600 pixels wanted, 4000/8 = 500 reaches 480, so 500 is
    // asked; from 2000 it is 2000/4 = 500.
    for (int denominator : {8, 4, 2})
        if (side / denominator >= pixels * 4 / 5) {
            target = std::min(target, side / denominator);
            break;
        }
    // The shorter side becomes target and the longer follows proportionally: 4000x6000 asks
    // 500x750.
    const QSize scaled(std::max(target, int(qint64(size.width()) * target / side)),
                       std::max(target, int(qint64(size.height()) * target / side)));
    QSize request = scaled;
    // The request is turned back to the file's orientation, which the scaled size applies to.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        request.transpose();
    reader.setScaledSize(request);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    const int s = std::min(image.width(), image.height());
    // Faces sit in the upper part of a portrait photograph.
    const int x = (image.width() - s) / 2;
    // Centred across and a quarter of the spare height from the top: 500x750 gives the square at
    // (0, 62).
    const int y = (image.height() - s) / 4;
    return image.copy(x, y, s, s).convertToFormat(QImage::Format_RGB32);
}

QHash<int, QImage> LoadWallPhotos(const WallSheet& sheet, const PersonList& persons, const PhotoFolder& folder)
{
    struct Job {
        int person;
        QString path;
        int pixels;
        QImage image;
    };
    QList<Job> jobs;
    for (const SheetBox& box : sheet.boxes) {
        if (box.kind != WallBox::Photo || box.person < 0)
            continue;
        const QString path = folder.photoFile(persons, box.person);
        if (!path.isEmpty())
            jobs << Job{box.person, path, PixelsFor(box.rect.width()), {}};
    }
    // blockingMap returns only after every job has run; unreadable photographs stay null and are
    // left out, so their boxes get the grey fill. A person in two boxes keeps the later image.
    QtConcurrent::blockingMap(jobs, [](Job& job) { job.image = ReadFacePhoto(job.path, job.pixels); });
    QHash<int, QImage> photos;
    for (const Job& job : jobs)
        if (!job.image.isNull())
            photos.insert(job.person, job.image);
    return photos;
}

QImage CropToFill(const QImage& picture, QSizeF points)
{
    if (picture.isNull() || points.isEmpty())
        return {};
    const qreal aspect = points.width() / points.height();
    QRectF source(QPointF(0, 0), QSizeF(picture.size()));
    // The centred part with the box's proportions: a 3000x2000 picture for a 300x100 box keeps
    // 3000x1000 from y = 500.
    if (source.width() / source.height() > aspect)
        source = QRectF((source.width() - source.height() * aspect) / 2, 0, source.height() * aspect, source.height());
    else
        source = QRectF(0, (source.height() - source.width() / aspect) / 2, source.width(), source.width() / aspect);
    // Never larger than that part, so a small picture is not enlarged here.
    const QSize target(std::min(int(source.width()), PixelsFor(points.width())),
                       std::min(int(source.height()), PixelsFor(points.height())));
    QImage out(target, QImage::Format_RGB32);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(target)), picture, source);
    return out;
}

QImage CropToFill(const PictureFile& picture, QSizeF points)
{
    if (picture.isNull() || points.isEmpty())
        return {};
    // The part of the picture kept (as above), and the decoded size at which
    // that part has the pixels the sheet wants.
    const QSizeF own(picture.size);
    const qreal aspect = points.width() / points.height();
    const QSizeF part = own.width() / own.height() > aspect ? QSizeF(own.height() * aspect, own.height())
                                                            : QSizeF(own.width(), own.width() / aspect);
    // The decode must be large enough for the kept part to still have the wanted pixels: a
    // 6000x4000 picture for a 300x100 box keeps 6000x2000, so the height asked is twice
    // PixelsFor(100).
    const QSize least(int(std::ceil(own.width() * PixelsFor(points.width()) / part.width())),
                      int(std::ceil(own.height() * PixelsFor(points.height()) / part.height())));
    return CropToFill(DecodePictureCovering(picture, least), points);
}

void PaintWallSheet(QPainter& painter, const WallSheet& sheet, const QImage& picture, const QHash<int, QImage>& photos)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(QRectF(QPointF(0, 0), sheet.paper), Qt::white);
    QPen line(QColor(196, 198, 204));
    line.setWidthF(0.5);
    for (const SheetBox& box : sheet.boxes) {
        switch (box.kind) {
        case WallBox::Picture:
            if (!picture.isNull())
                painter.drawImage(box.rect, picture);
            break;
        case WallBox::Cell:
            // Cells are outlined only on month sheets; the cover's month blocks get no frame.
            if (sheet.month != 0) {
                painter.setPen(line);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box.rect);
            }
            break;
        case WallBox::Photo:
            if (const auto it = photos.constFind(box.person); it != photos.cend()) {
                painter.drawImage(box.rect, *it);
            } else {
                // A photograph that cannot be read: its place stays quiet.
                painter.fillRect(box.rect, QColor(236, 237, 240));
            }
            break;
        default:
            // Every other kind of box is text.
            DrawLines(painter, box);
            break;
        }
    }
    painter.restore();
}

} // namespace almarin
