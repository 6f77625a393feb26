#pragma once
// Saving a page as a file: a picture in the format its extension names, or a
// PDF whose texts stay texts.

#include "core/files/fileresult.h"
#include "pagesource.h"

#include <QByteArray>
#include <QString>

namespace almarin {

// The save dialog's filter: bitmaps first (the default), then PNG, JPEG and PDF.
QString PageFileFilter();
// The filter of PDF files alone.
QString PdfFileFilter();

// True when the path's extension is ".pdf" (any case).
bool IsPdfPath(const QString& path);
// The picture format that the path's extension names and that can be
// written ("bmp", "png", "jpg" ...); empty when it names none.
QByteArray PictureFormatOf(const QString& path);

// Pages larger than this many pixels are not saved as pictures.
bool PictureTooLarge(QSize size);

// Writes the page at its full pixel size in `format`; the file is replaced
// only when the whole picture was written.
FileResult SavePagePicture(const PageSource& page, const QString& path, const QByteArray& format,
                           const OutputProgress& progress = {});

// Writes the page as a PDF, one page per sheet of a long page, whose size is
// the page's at 96 pixels an inch. The texts are texts; the pictures keep the
// resolution they are printed at.
FileResult SavePagePdf(const PageSource& page, const QString& path, const QString& title,
                       const OutputProgress& progress = {});

} // namespace almarin
