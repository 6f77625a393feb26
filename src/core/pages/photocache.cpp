#include "photocache.h"

#include "core/persons/camerathumbnail.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <vector>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>

namespace almarin {

namespace {

qint64 Cost(const QImage& image)
{
    return std::max<qint64>(1, image.sizeInBytes() / 1024);
}

constexpr qint64 MaxStampBytes = qint64(256) * 1024;

} // namespace

PhotoCache::PhotoCache(qint64 budgetBytes) : m_cache(budgetBytes / 1024) {}

namespace {

QString IconKey(const QString& path, int side)
{
    return path + QLatin1Char('|') + QString::number(side);
}

// Decodes straight at the icon's size: a JPEG is then read at an eighth of
// its size or less, far faster than whole. A camera's own thumbnail serves
// instead when it is large enough, read from the file's first kilobytes.
QImage DecodeIcon(const QString& path, int side)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.read(ExifHeadBytes);
    QImage image = ThumbnailForSize(bytes, QSize(side, side));
    if (image.isNull()) {
        // From memory the decoder reads the whole file at once, which keeps
        // its Huffman decoding on the fast path (from a file it refills a few
        // kilobytes at a time): a tenth less time for a camera photo.
        bytes += file.readAll();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        reader.setScaledSize(QSize(side, side));
        image = reader.read();
    }
    if (!image.isNull() && image.size() != QSize(side, side))
        image = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!image.isNull())
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

const PhotoCache::Entry* PhotoCache::fresh(const QString& key, const QFileInfo& info) const
{
    const Entry* cached = m_cache.object(key);
    if (cached && cached->modified == info.lastModified() && cached->size == info.size())
        return cached;
    return nullptr;
}

QList<QImage> PhotoCache::icons(const QStringList& paths, int side)
{
    QList<QImage> result(paths.size());
    if (side <= 0)
        return result;
    side = std::min(side, MaxSide);

    // Each file is looked at once; the photos not kept yet (or changed since)
    // become jobs.
    struct Job {
        QString path;
        QString key;
        QFileInfo info;
        QImage image;
        QList<qsizetype> places;  // where the picture goes in the result
    };
    std::vector<Job> jobs;
    QHash<QString, size_t> jobOf;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        if (path.isEmpty())
            continue;
        if (const auto known = jobOf.constFind(path); known != jobOf.cend()) {
            jobs[*known].places << i;
            continue;
        }
        const QFileInfo info(path);
        if (!info.isFile())
            continue;
        QString key = IconKey(path, side);
        if (const Entry* cached = fresh(key, info)) {
            result[i] = cached->image;
            continue;
        }
        jobOf.insert(path, jobs.size());
        jobs.push_back({path, std::move(key), info, {}, {i}});
    }

    // Several photos are decoded at a time on Qt's thread pool, a single one
    // in this thread; nothing but the jobs is shared, and the cache is filled
    // after all have finished.
    m_decodes += qint64(jobs.size());
    const auto decode = [side](Job& job) { job.image = DecodeIcon(job.path, side); };
    if (jobs.size() > 1)
        QtConcurrent::blockingMap(jobs, decode);
    else
        std::for_each(jobs.begin(), jobs.end(), decode);
    for (Job& job : jobs) {
        for (qsizetype place : job.places)
            result[place] = job.image;
        m_cache.insert(job.key, new Entry{job.image, job.info.lastModified(), job.info.size()}, Cost(job.image));
    }
    return result;
}

PictureCache::PictureCache(qint64 budgetBytes) : m_cache(budgetBytes / 1024) {}

namespace {

QString PictureKey(const PictureFile& picture, QSize size)
{
    return picture.key() + QLatin1Char('|') + QString::number(size.width()) + QLatin1Char('x')
        + QString::number(size.height());
}

QImage DecodeForPage(const PictureFile& picture, QSize size)
{
    QImage image = DecodePicture(picture, size);
    if (image.isNull() || !size.isValid())
        return image;
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage PictureCache::scaled(const PictureFile& picture, QSize size)
{
    if (picture.isNull() || (size.isValid() && size.isEmpty()))
        return {};
    return kept(PictureKey(picture, size), [&] { return DecodeForPage(picture, size); });
}

QImage PictureCache::kept(const QString& key, const std::function<QImage()>& make)
{
    if (const QImage* cached = m_cache.object(key))
        return *cached;
    QImage result = make();
    keep(key, result);
    return result;
}

QImage PictureCache::find(const QString& key) const
{
    const QImage* cached = m_cache.object(key);
    return cached ? *cached : QImage();
}

void PictureCache::keep(const QString& key, const QImage& picture)
{
    if (!picture.isNull())
        m_cache.insert(key, new QImage(picture), Cost(picture));
}

void PictureCache::prefetch(const QList<std::pair<PictureFile, QSize>>& pictures)
{
    struct Job {
        PictureFile picture;
        QSize size;
        QString key;
        QImage image;
    };
    std::vector<Job> jobs;
    QSet<QString> seen;
    for (const auto& [picture, size] : pictures) {
        if (picture.isNull() || (size.isValid() && size.isEmpty()))
            continue;
        QString key = PictureKey(picture, size);
        if (m_cache.contains(key) || seen.contains(key))
            continue;
        seen.insert(key);
        jobs.push_back({picture, size, std::move(key), {}});
    }
    if (jobs.size() < 2)
        return;  // one picture is decoded where it is drawn
    QtConcurrent::blockingMap(jobs, [](Job& job) { job.image = DecodeForPage(job.picture, job.size); });
    for (const Job& job : jobs)
        keep(job.key, job.image);
}

TextStamps::FontStamps& TextStamps::stamps(const QFont& font, const QColor& color)
{
    return m_byFont[font.key() + QLatin1Char('|') + color.name()];
}

const TextStamps::Stamp& TextStamps::stamp(FontStamps& stamps, const QFont& font, const QColor& color,
                                           const QString& text)
{
    auto it = stamps.find(text);
    if (it != stamps.end())
        return *it;

    const QFontMetrics metrics(font);
    // The ink, and the advance where an underline or strike-out runs.
    const QRect ink = metrics.boundingRect(text).united(QRect(0, -metrics.ascent(), metrics.horizontalAdvance(text),
                                                              metrics.height()))
                          .adjusted(-2, -2, 2, 2);
    Stamp made;
    made.offset = QPoint(ink.left(), metrics.ascent() + ink.top());
    const qint64 bytes = qint64(ink.width()) * ink.height() * 4;
    if (bytes <= MaxStampBytes) {
        made.image = QImage(ink.size(), QImage::Format_ARGB32_Premultiplied);
        made.image.fill(Qt::transparent);
        QPainter painter(&made.image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QPoint(-ink.left(), -ink.top()), text);
    }
    // The text itself counts too: a long text kept without a picture is not free.
    const qint64 cost = made.image.sizeInBytes() + text.size() * qint64(sizeof(QChar));
    if (m_bytes + cost > m_budget) {
        // Start over, keeping the fonts' maps themselves (callers hold them).
        for (FontStamps& f : m_byFont)
            f.clear();
        m_bytes = 0;
    }
    m_bytes += cost;
    return *stamps.insert(text, made);
}

qreal TextStamps::WidestKept(int lineHeight)
{
    // A stamp is at least the text's advance plus 4 wide and the line's
    // height plus 4 high (less one for the rounding of the height), at 4
    // bytes a pixel.
    return qreal(MaxStampBytes) / 4 / std::max(1, lineHeight + 3);
}

void TextStamps::clear()
{
    m_byFont.clear();
    m_bytes = 0;
}

} // namespace almarin
