#pragma once
// Persons' photographs as the pages show them: decoded straight at the size of
// the photo icon (not at the camera's size) and kept for later redraws. A
// photo is read again when its file changes (time or size).

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>

#include "photofolder.h"

namespace almarin {

class PhotoCache {
public:
    explicit PhotoCache(qint64 budgetBytes = qint64(96) << 20);

    // The pictures of the files stretched to side x side, in the same order; a
    // null image where a file is missing or is no readable picture. Photos not
    // kept yet are read several at a time.
    QList<QImage> icons(const QStringList& paths, int side);

    void clear() { m_cache.clear(); }

    // How many photo files were read so far.
    qint64 decodes() const { return m_decodes; }

    // Icons are never larger than this.
    static constexpr int MaxSide = 2048;

private:
    struct Entry {
        QImage image;
        QDateTime modified;
        qint64 size = -1;
    };
    // The entry of a file, when it is kept and the file did not change since.
    const Entry* fresh(const QString& key, const QFileInfo& info) const;
    QCache<QString, Entry> m_cache;
    qint64 m_decodes = 0;
};

// Background pictures smoothly scaled to the size a page draws them at, kept
// while the page is drawn again at the same size.
class PictureCache {
public:
    explicit PictureCache(qint64 budgetBytes = qint64(192) << 20);

    // The picture scaled to `size`; a null image when the picture is null or
    // the size too large to keep (the caller then draws it directly).
    QImage scaled(const QImage& picture, QSize size);

    void clear() { m_cache.clear(); }

private:
    QCache<QString, QImage> m_cache;
};

// Texts drawn once per font and colour into small pictures that later
// redraws only stamp onto the page: the names of a large family are drawn
// again on every redraw.
class TextStamps {
public:
    struct Stamp {
        QImage image;     // the text's ink on a transparent ground
        QPoint offset;    // where the picture goes from the text's top-left corner
    };
    using FontStamps = QHash<QString, Stamp>;

    explicit TextStamps(qint64 budgetBytes = qint64(48) << 20) : m_budget(budgetBytes) {}

    // The stamps of one font in one colour.
    FontStamps& stamps(const QFont& font, const QColor& color);
    // The stamp of a text from them; a null picture for a text too large to keep.
    const Stamp& stamp(FontStamps& stamps, const QFont& font, const QColor& color, const QString& text);
    // A text wider than this, in a font whose lines are `lineHeight` high, is
    // always too large to keep.
    static qreal WidestKept(int lineHeight);
    void clear();

private:
    QHash<QString, FontStamps> m_byFont;
    qint64 m_budget;
    qint64 m_bytes = 0;
};

// What the pages keep between redraws.
struct PageCaches {
    PhotoFolder photoFolder;
    PhotoCache photos;
    PictureCache pictures;
    TextStamps stamps;
};

} // namespace almarin
