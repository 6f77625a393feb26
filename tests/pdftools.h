#pragma once
// Looking into the PDFs the program writes with poppler's command-line tools:
// the text, the page count and size, the pictures, the pages as pixels.

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <QTemporaryDir>

namespace almarin::test {

// The standard output of a tool; empty when it failed.
inline QByteArray RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// The text of the pages first..last (all pages by default).
inline QString PdfText(const QString& pdf, int first = 0, int last = 0)
{
    QStringList arguments;
    if (first > 0)
        arguments << "-f" << QString::number(first);
    if (last > 0)
        arguments << "-l" << QString::number(last);
    arguments << pdf << "-";
    return QString::fromUtf8(RunTool("pdftotext", arguments));
}

// A field of pdfinfo ("Pages", "Page size"); empty when the file is no PDF.
inline QString PdfInfo(const QString& pdf, const QString& field)
{
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {pdf}));
    const QRegularExpression line("^" + QRegularExpression::escape(field) + ":\\s*(.*)$",
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

inline int PdfPageCount(const QString& pdf)
{
    bool ok = false;
    const int pages = PdfInfo(pdf, "Pages").toInt(&ok);
    return ok ? pages : -1;
}

// The first page's size in points.
inline QSizeF PdfPageSize(const QString& pdf)
{
    const auto m = QRegularExpression("([0-9.]+) x ([0-9.]+) pts").match(PdfInfo(pdf, "Page size"));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// How many pictures the PDF draws.
inline int PdfPictureCount(const QString& pdf)
{
    const QStringList lines = QString::fromUtf8(RunTool("pdfimages", {"-list", pdf})).split('\n', Qt::SkipEmptyParts);
    return std::max<int>(0, int(lines.size()) - 2);  // two heading lines
}

// The pixel sizes of the pictures the PDF draws.
inline QList<QSize> PdfPictureSizes(const QString& pdf)
{
    QList<QSize> sizes;
    const QStringList lines = QString::fromUtf8(RunTool("pdfimages", {"-list", pdf})).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(' ', Qt::SkipEmptyParts);
        if (fields.size() > 4)
            sizes << QSize(fields[3].toInt(), fields[4].toInt());
    }
    return sizes;
}

// A page rendered at `dpi` dots an inch.
inline QImage RenderPdfPage(const QString& pdf, int dpi, int page = 1)
{
    QTemporaryDir dir;
    const QString stem = dir.path() + "/page";
    RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
                         "-png", "-singlefile", pdf, stem});
    return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

// The share of the region's pixels that are near `color` (each channel
// within `tolerance`).
inline double ShareOfColor(const QImage& image, const QRect& region, const QColor& color, int tolerance = 40)
{
    const QRect r = region & image.rect();
    if (r.isEmpty())
        return 0;
    qint64 near = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) <= tolerance && std::abs(c.green() - color.green()) <= tolerance
                && std::abs(c.blue() - color.blue()) <= tolerance)
                ++near;
        }
    return double(near) / (qint64(r.width()) * r.height());
}

} // namespace almarin::test
