#pragma once
// Everything the windows ask of the desktop: file dialogs, message boxes, the
// date picker, the colour dialog, the opener and the printer. The program uses
// the Qt implementation; tests use a scripted one.

#include "core/exchange/personimport.h"
#include "core/output/pagesource.h"
#include "core/output/sheets.h"
#include "core/output/yearcalendar.h"

#include <QColor>
#include <QDate>
#include <QPageLayout>
#include <QSize>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QWidget;

namespace almarin {

struct Texts;

// A long task's progress as the user sees it, with a button to cancel it;
// shown until the object goes.
class ShownProgress {
public:
    virtual ~ShownProgress() = default;
    // Shows `done` of `total` steps with the text; false once the user has
    // cancelled.
    virtual bool step(int done, int total, const QString& text) = 0;
};

// The first day of a calendar's week for the settings' week start (0 Monday,
// 1 Sunday).
inline Qt::DayOfWeek FirstDayOfWeek(int weekStart)
{
    return weekStart == 1 ? Qt::Sunday : Qt::Monday;
}

// What the window asks before an import.
struct ImportQuestion {
    QString title;
    QString text;
    QString folder;              // the imported file's, where the folder dialog opens
    bool personOptions = false;  // the file can mark the dead and the private (GEDCOM)
    ImportOptions options;       // as remembered
};

// The choices of the birthday export: a reminder some days before each
// birthday (0 none), and whether the file holds the holidays that move, for
// which years.
struct BirthdayExportChoice {
    int reminderDays = 0;
    bool holidays = false;
    int fromYear = 0;
    int toYear = 0;
};

// What the window asks before the birthday export: the choices offered, and
// the holidays' part only when there are holidays that move.
struct ExportQuestion {
    bool askHolidays = false;
    BirthdayExportChoice proposed;
};

class Platform {
public:
    virtual ~Platform() = default;

    // File dialogs; an empty string means the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& proposed) = 0;
    virtual QString savePictureFileName(QWidget* parent, const QString& filter, const QString& proposed) = 0;
    // A file to write, of the filter's kind; a name typed without an
    // extension gets the filter's.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& proposed) = 0;
    // The open-picture dialog, offering every picture format the program reads.
    virtual QString openPictureFileName(QWidget* parent) = 0;

    // A question with OK and Cancel, captioned in the window language; true
    // for OK.
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text, const QString& okText,
                         const QString& cancelText) = 0;
    // The question before an import with its options; nothing when cancelled.
    virtual std::optional<ImportOptions> askImport(QWidget* parent, const ImportQuestion& question,
                                                   const Texts& texts) = 0;
    // The birthday export's options, before its file is chosen; nothing when
    // cancelled.
    virtual std::optional<BirthdayExportChoice> askBirthdayExport(QWidget* parent, const ExportQuestion& question,
                                                                  const Texts& texts) = 0;

    // An error the user has to read.
    virtual void showError(QWidget* parent, const QString& title, const QString& text) = 0;

    enum class SaveFailureChoice { Retry, Quit };
    // A file could not be written while the program ends: try again or quit.
    virtual SaveFailureChoice askRetryOrQuit(QWidget* parent, const QString& title, const QString& text) = 0;

    // The calendar date picker in the language of `texts` (its date format,
    // month and weekday names, button captions), weeks starting on
    // `firstDay`; nothing when cancelled.
    virtual std::optional<QDate> pickDate(QWidget* parent, QDate initial, const Texts& texts,
                                          Qt::DayOfWeek firstDay) = 0;

    virtual std::optional<QColor> pickColor(QWidget* parent, QColor initial) = 0;

    // Opens a file or an address with the desktop's default application.
    virtual void openUrl(const QUrl& url) = 0;

    // Printing: the printable area in printer pixels in the printer's current
    // orientation, the print and set-up dialogs, and printing a page on one
    // landscape sheet fitted to the printable area (PrintPageImage) under a
    // document name (empty result, or the error).
    virtual QSize printableSize() = 0;
    // Why no printer can be reached (no print service, no printer set up);
    // empty when there are printers.
    virtual QString printerProblem() = 0;
    virtual bool printDialog(QWidget* parent) = 0;
    // The printer set-up dialog: the paper chosen, or nothing when cancelled.
    virtual std::optional<QPageLayout> printerSetupDialog(QWidget* parent) = 0;
    virtual QString printPage(const PageSource& page, const QString& documentName,
                              const OutputProgress& progress) = 0;
    // Prints a document of several sheets as one job on the printer the
    // print dialog chose. Stopped by the progress, no sheet reaches the
    // printer.
    virtual SheetResult printSheets(const SheetDocument& document, const QString& documentName,
                                    const SheetProgress& progress) = 0;

    // The year as a calendar: the dialog of the year, the pages and the
    // output; nothing when cancelled.
    // `preview` draws a sheet of the calendar being chosen for the dialog.
    virtual std::optional<YearCalendarChoice> chooseYearCalendar(QWidget* parent, const YearCalendarChoice& initial,
                                                                 const Texts& texts, const YearCalendarPreview& preview) = 0;
    // A progress window over `parent` with a cancel button.
    virtual std::unique_ptr<ShownProgress> showProgress(QWidget* parent, const QString& title,
                                                        const QString& cancelText) = 0;
};

} // namespace almarin
