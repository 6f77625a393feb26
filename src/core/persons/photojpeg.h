#pragma once
// The bytes of a photograph file: a picture encoded as the JPEG the photo
// folder holds, and the test whether a picture's bytes already are such a
// JPEG, so that they can be kept as they are instead of decoded and encoded
// again.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace almarin {

// Encodes the picture as a photograph's JPEG, with a thumbnail in its Exif
// block when it is larger than one. JPEG has no transparency: what
// shows through is laid on white. Fails with the reason when the picture is
// null or cannot be encoded.
bool EncodePhotoJpeg(const QImage& picture, QByteArray& bytes, QString* error);

// Whether the bytes are a JPEG that reads as the photograph decoding and
// encoding it would give, so they can be written as they are:
// - they begin with the start-of-image marker and end with the end-of-image
//   marker (a file cut short lacks the end);
// - the header's segments hold together up to the start of the picture data,
//   with one frame of 8-bit Huffman-coded samples (baseline, extended or
//   progressive) in one or three components (grey or colour; CMYK and
//   arithmetic coding are encoded anew, since not every viewer reads them);
// - Qt's reader reads the header, with a size that Qt decodes within its
//   allocation limit, as every page reading the photograph does;
// - no camera orientation turns it: such a picture is stored turned, as the
//   photographs the program writes always are;
// - the picture data decodes: read at an eighth of its size, where the
//   decoder reads all the data but computes few pixels, so a picture the
//   decoder refuses (sampling it does not implement, data it cannot read)
//   goes the decoding way and is refused with the decoder's reason there.
// Damage the decoder only warns about (data cut short in the middle) passes,
// as the pages would show the picture with the damage as well.
bool IsKeptAsJpeg(QByteArrayView bytes);

} // namespace almarin
