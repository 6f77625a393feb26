#pragma once
// The fourteen background pictures the pages draw: the year page, the twelve
// months and the day page. Only the files are kept (a phone photograph takes
// 48 MB decoded); a page decodes its picture at the size it draws it.

#include "settings.h"

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>

namespace almarin {

// A picture file as it was when chosen; its size and time tell a changed file.
struct PictureFile {
    QString path;
    qint64 bytes = -1;
    QDateTime modified;
    QSize size;  // the picture's own size, upright

    bool isNull() const { return size.isEmpty(); }
    // Names the file's present content: changes when the file does.
    QString key() const;
};

struct Backgrounds {
    std::array<PictureFile, BackgroundCount> pictures;
};

struct PictureLoad {
    PictureFile file;
    QString error;  // set when the file exists but is not a readable picture
};

// Looks at a picture file (its header, not its pixels). An empty name or a
// missing file gives an empty picture and no error.
PictureLoad LoadPicture(const QString& path);

// The file as it is now: looked at again when its size or time changed
// (null when it is gone or no longer a picture).
PictureFile Current(const PictureFile& file);

// Decodes the picture stretched to `size` (upright), letting the decoder
// scale where it can (a JPEG is then read at a fraction of its size); an
// invalid size or the picture's own size gives it whole. The file is looked at
// again, so a changed file gives its new content. Null when it is no longer
// readable.
QImage DecodePicture(const PictureFile& file, QSize size = QSize());

// The picture, scaled down by a half, a quarter or an eighth where the
// decoder does that while decoding and the result is still no smaller than
// `least`; otherwise whole.
QImage DecodePictureCovering(const PictureFile& file, QSize least);

} // namespace almarin
