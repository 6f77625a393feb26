/*
 * Draws a multi-sheet document onto a paged device, one device page per sheet, and saves such a
 * document as a PDF through a save file so that the old file survives a stop or a failure.
 * DrawSheets does the painting for printers and PDFs alike; SaveSheetsPdf sets the writer to
 * PagePixelsPerInch, so on it device pixels and page pixels match.
 */
#include "sheets.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>

namespace almarin {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Sheets", text);
}

} // namespace

QSize PagePixelsOf(QSize area, int dpi)
{
    if (dpi <= 0)
        return area;
    // The product is taken in 64 bits before dividing; e.g. 2480 pixels at 300 dpi give 2480 * 96
    // / 300 = 793.
    return QSize(int(qint64(area.width()) * PagePixelsPerInch / dpi),
                 int(qint64(area.height()) * PagePixelsPerInch / dpi));
}

SheetResult DrawSheets(QPagedPaintDevice& device, const SheetDocument& document, const SheetProgress& progress)
{
    SheetResult result;
    if (document.isNull())
        return {SheetOutcome::Failed, Tr("There are no pages to print."), 0};
    device.setPageOrientation(document.orientation);
    QPainter painter;
    if (!painter.begin(&device))
        return {SheetOutcome::Failed, Tr("The document could not be started."), 0};
    for (int k = 0; k < document.sheets; ++k) {
        if (k > 0 && !device.newPage()) {
            result = {SheetOutcome::Failed, Tr("A new sheet could not be started."), k};
            break;
        }
        // Saved and restored so that one sheet's pen, transform or clip never reaches the next.
        painter.save();
        document.draw(painter, QSize(device.width(), device.height()), device.logicalDpiX(), k);
        painter.restore();
        result.sheets = k + 1;
        // A stop asked after the last sheet is ignored: the document is complete and stays Done.
        if (progress && !progress(k + 1, document.sheets) && k + 1 < document.sheets) {
            result.outcome = SheetOutcome::Cancelled;
            break;
        }
    }
    // A failed end replaces only success; a cancel or an earlier failure keeps its own outcome and
    // message.
    if (!painter.end() && result.outcome == SheetOutcome::Done)
        result = {SheetOutcome::Failed, Tr("The document could not be finished."), result.sheets};
    return result;
}

SheetResult SaveSheetsPdf(const SheetDocument& document, const QPageSize& paper, const QString& path,
                          const QString& title, const SheetProgress& progress)
{
    if (document.isNull())
        return {SheetOutcome::Failed, Tr("There are no pages to save."), 0};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {SheetOutcome::Failed, file.errorString(), 0};
    SheetResult result;
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Almarin"));
        writer.setTitle(title);
        writer.setResolution(PagePixelsPerInch);
        writer.setPageLayout(QPageLayout(paper, document.orientation, QMarginsF()));
        result = DrawSheets(writer, document, progress);
    }
    if (result.outcome == SheetOutcome::Done && file.error() != QFileDevice::NoError)
        result = {SheetOutcome::Failed, file.errorString(), result.sheets};
    if (result.outcome != SheetOutcome::Done) {
        // Drops the new file, leaving whatever was at the path untouched.
        file.cancelWriting();
        return result;
    }
    if (!file.commit())
        return {SheetOutcome::Failed, file.errorString(), result.sheets};
    return result;
}

} // namespace almarin
