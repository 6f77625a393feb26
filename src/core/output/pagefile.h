#pragma once
// Saving a page as a file: a picture in the format its extension names, or a
// PDF whose texts stay texts.

#include "core/files/fileresult.h"
#include "pagesource.h"

#include <QByteArray>
#include <QLocale>
#include <QPageLayout>
#include <QString>

namespace almarin {

// The names the save dialog gives the file types, in the window's language.
struct FileTypeNames {
    QString png = QStringLiteral("PNG pictures");
    QString jpeg = QStringLiteral("JPEG pictures");
    QString pdf = QStringLiteral("PDF documents");
};

struct Texts;
// The names in the texts' language.
FileTypeNames FileTypesOf(const Texts& texts);

// The save dialog's filter: bitmaps first (the default), then PNG, JPEG and PDF.
QString PageFileFilter(const FileTypeNames& names = {});
// The filter of PDF files alone.
QString PdfFileFilter(const FileTypeNames& names = {});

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

// The paper of a PDF when the printer set-up chose none: Letter where the
// locale measures in US units, A4 elsewhere, with margins of 10 mm.
QPageLayout DefaultPdfPaper(const QLocale& locale = QLocale());

// Writes the page as a PDF on sheets of `paper` turned to landscape, as the
// page is printed: the page (each screen of rows of a long Day page on a
// sheet of its own) fitted into the paper's printable area as printing fits
// it, in its top left corner. The texts are texts; the pictures keep the
// resolution they are printed at.
FileResult SavePagePdf(const PageSource& page, const QString& path, const QString& title, const QPageLayout& paper,
                       const OutputProgress& progress = {});

} // namespace almarin
