#pragma once
// A document of several sheets, drawn one sheet at a time onto a paged
// device (a PDF writer or a printer): only the sheet being drawn is in
// memory, whatever the number of sheets.

#include "core/files/fileresult.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace almarin {

struct SheetDocument {
    int sheets = 0;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    // Draws sheet `k` (from 0) filling `area`, the sheet's paintable area in
    // device pixels from the painter's origin, on a device of `dpi` dots an
    // inch.
    std::function<void(QPainter& painter, QSize area, int dpi, int k)> draw;

    bool isNull() const { return sheets <= 0 || !draw; }
};

// Told after each sheet: `done` of `total`. Returning false stops the
// document before the next sheet.
using SheetProgress = std::function<bool(int done, int total)>;

enum class SheetOutcome { Done, Cancelled, Failed };

struct SheetResult {
    SheetOutcome outcome = SheetOutcome::Done;
    QString error;   // why it failed
    int sheets = 0;  // the sheets drawn
};

// Draws the document on the device, a sheet each, turned as the document
// says: begins the painting, starts a new sheet for every sheet after the
// first and ends the painting, also when stopped or failed.
SheetResult DrawSheets(QPagedPaintDevice& device, const SheetDocument& document, const SheetProgress& progress = {});

// Page pixels an inch: the pages are drawn at the size they have on a usual
// screen, whatever the device's resolution.
inline constexpr int PagePixelsPerInch = 96;

// The size in page pixels of a sheet area of `area` device pixels at `dpi`.
QSize PagePixelsOf(QSize area, int dpi);

// The document as one PDF on paper of `paper` without margins: written to a
// new file beside `path` that takes its place only when every sheet is in
// it. Stopped or failed, it leaves whatever was at `path` as it was.
SheetResult SaveSheetsPdf(const SheetDocument& document, const QPageSize& paper, const QString& path,
                          const QString& title, const SheetProgress& progress = {});

} // namespace almarin
