#pragma once
// The small picture a camera stores in its JPEG files: the Exif thumbnail
// (IFD1 of the APP1 segment, 160 x 120 under the camera file system rule).
// A page showing a photograph as a small icon reads it from the file's first
// kilobytes instead of decoding the whole picture's megabytes. The
// photographs the program encodes itself get one the same way.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace almarin {

struct ExifThumbnail {
    QByteArray jpeg;       // the thumbnail's own JPEG file; empty when there is none
    QSize pictureSize;     // the whole picture's size, from its frame header
    bool oriented = false; // the picture is to be turned or mirrored when shown
};

// Reads the markers of a JPEG file from its start (`head` may be only the
// first bytes of the file) up to the frame header. Damaged or cut-off data
// gives an empty thumbnail.
ExifThumbnail FindExifThumbnail(QByteArrayView head);

// The thumbnail decoded, when it can stand in for the picture at `size`: at
// least that large, of the picture's own proportions (not letterboxed) and
// needing no turning. Null otherwise.
QImage ThumbnailForSize(QByteArrayView head, QSize size);

// `jpeg` (a JPEG file) with an Exif block right after its start holding
// `thumbnail` (a JPEG file of its own) and the orientation (1: as stored), as
// cameras write them; `jpeg` unchanged when the thumbnail is too large for
// the block's 64 KB.
QByteArray WithExifThumbnail(const QByteArray& jpeg, const QByteArray& thumbnail, int orientation = 1);

// The longer side of the thumbnails the program writes: the camera file
// system rule's 160 x 120, turned for a picture taller than wide.
inline constexpr int ThumbnailSide = 160;

// How much of a file's start FindExifThumbnail needs: the APP1 segment is at
// most 64 KB, and a few smaller segments may come before the frame header.
inline constexpr qint64 ExifHeadBytes = 128 * 1024;

} // namespace almarin
