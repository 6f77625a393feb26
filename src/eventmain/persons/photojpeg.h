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

// Encodes the picture as a photograph's JPEG. JPEG has no transparency: what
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
//   photographs the program writes always are.
// Only the header is decoded: a picture whose compressed data is damaged in
// the middle passes, as the decoder, too, would have read it with the damage.
bool IsKeptAsJpeg(QByteArrayView bytes);

} // namespace almarin
