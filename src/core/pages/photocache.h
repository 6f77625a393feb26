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
#include "core/settings/backgrounds.h"

#include <functional>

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

// Background pictures decoded at the size a page draws them, kept while the
// pages on show are drawn again at the same size (a few pages' worth).
class PictureCache {
public:
    explicit PictureCache(qint64 budgetBytes = qint64(64) << 20);

    // The picture stretched to `size` (in the 32-bit RGB format), or whole
    // and as decoded for an invalid size; null when the picture is null or no
    // longer readable. A file changed since is decoded again.
    QImage scaled(const PictureFile& picture, QSize size);
    // The picture kept under `key`, made by `make` when it is not kept yet.
    QImage kept(const QString& key, const std::function<QImage()>& make);
    // The picture kept under `key`, null when none is.
    QImage find(const QString& key) const;
    // Keeps a picture under `key` (a null one is not kept).
    void keep(const QString& key, const QImage& picture);
    // Decodes the pictures not kept yet several at a time, so that a page
    // drawing them next finds them kept.
    void prefetch(const QList<std::pair<PictureFile, QSize>>& pictures);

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
