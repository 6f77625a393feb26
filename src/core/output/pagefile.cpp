#include "pagefile.h"

#include "core/pages/pagegeometry.h"
#include "core/texts/texts.h"
#include "printfit.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace almarin {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("PageFile", text);
}

// The PDF's dots an inch, as the printer's: the page is drawn anew at this
// resolution, and pictures keep it.
constexpr int PdfDotsPerInch = 300;

// Qt's PDF writer takes and gives back about a megabyte of buffers for every
// page it compresses. By default glibc returns such memory to the system at
// once and faults it in again for the next page, which costs more than
// drawing the page (a long Day page has thousands). While a PDF is written the
// memory stays with the program, with the limits glibc's own tuning reaches
// after large frees; at the end what is free goes back.
class KeepPageBuffers {
public:
    KeepPageBuffers()
    {
#if defined(__GLIBC__)
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    }
    ~KeepPageBuffers()
    {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
    KeepPageBuffers(const KeepPageBuffers&) = delete;
    KeepPageBuffers& operator=(const KeepPageBuffers&) = delete;
};

} // namespace

FileTypeNames FileTypesOf(const Texts& texts)
{
    return {texts.program.filterPng, texts.program.filterJpeg, texts.program.filterPdf};
}

QString PageFileFilter(const FileTypeNames& names)
{
    return QStringLiteral("Bitmaps (*.bmp);;%1 (*.png);;%2 (*.jpg *.jpeg);;%3")
        .arg(names.png, names.jpeg, PdfFileFilter(names));
}

QString PdfFileFilter(const FileTypeNames& names)
{
    return names.pdf + QStringLiteral(" (*.pdf)");
}

bool IsPdfPath(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

QByteArray PictureFormatOf(const QString& path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix.isEmpty() || suffix == "pdf")
        return {};
    return QImageWriter::supportedImageFormats().contains(suffix) ? suffix : QByteArray();
}

bool PictureTooLarge(QSize size)
{
    return qint64(size.width()) * size.height() > MaxPagePixels;
}

FileResult SavePagePicture(const PageSource& page, const QString& path, const QByteArray& format,
                           const OutputProgress& progress)
{
    if (page.isNull())
        return FileResult::Failure(Tr("there is no page to save"));
    if (PictureTooLarge(page.size))
        return FileResult::Failure(Tr("the page is too large for a picture"));
    QImage drawn;
    if (page.ready.isNull()) {
        drawn = QImage(page.size, QImage::Format_RGB32);
        if (drawn.isNull())
            return FileResult::Failure(Tr("there is not enough memory for a picture of this size"));
        QPainter painter(&drawn);
        DrawPageInto(painter, page, QRectF(QPointF(0, 0), QSizeF(page.size)), progress);
    }
    const QImage& picture = page.ready.isNull() ? drawn : page.ready;

    return WriteFileAtomically(path, [&](QIODevice& file) {
        QImageWriter writer(&file, format);
        if (format == "jpg" || format == "jpeg")
            writer.setQuality(92);
        return writer.write(picture) ? QString() : writer.errorString();
    });
}

QPageLayout DefaultPdfPaper(const QLocale& locale)
{
    const QPageSize::PageSizeId paper =
        locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
    return QPageLayout(QPageSize(paper), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

FileResult SavePagePdf(const PageSource& page, const QString& path, const QString& title, const QPageLayout& paper,
                       const OutputProgress& progress)
{
    if (page.isNull())
        return FileResult::Failure(Tr("there is no page to save"));

    const KeepPageBuffers buffers;
    const int width = page.size.width();
    const int sheet = page.sheetHeight > 0 ? std::min(page.sheetHeight, page.size.height()) : page.size.height();
    const qint64 sheets = (qint64(page.size.height()) + sheet - 1) / sheet;
    return WriteFileAtomically(path, [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Almarin"));
        writer.setTitle(title);
        writer.setResolution(PdfDotsPerInch);
        QPageLayout landscape = paper;
        landscape.setOrientation(QPageLayout::Landscape);
        writer.setPageLayout(landscape);
        // Every sheet at the scale of a full one: the last rows of a long
        // page are not enlarged.
        const QSize fitted = FitToPrintable(QSize(width, sheet), QSize(writer.width(), writer.height()));
        QPainter painter;
        if (!painter.begin(&writer))
            return Tr("the PDF could not be started");
        qint64 total = 0;
        for (qint64 k = 0; k < sheets; ++k)
            total += PageBandCount(page, int(k * sheet), sheet);
        qint64 done = 0;
        for (qint64 k = 0; k < sheets; ++k) {
            if (k > 0 && !writer.newPage())
                break;
            const int top = int(k * sheet);
            const int rows = std::min(sheet, page.size.height() - top);
            const qint64 before = done;
            DrawPageInto(painter, page, QRectF(0, 0, fitted.width(), qreal(fitted.height()) * rows / sheet),
                         [&](qint64 band, qint64) {
                             done = before + band;
                             if (progress)
                                 progress(done, total);
                         },
                         top, rows);
        }
        painter.end();
        return QString();
    });
}

} // namespace almarin
