// The year as a wall calendar: the cover and the Month pages of a year in one
// PDF or one print job, with a progress window that can stop it.

#include "mainwindow.h"

#include "core/output/pagefile.h"
#include "ui/platform/platform.h"

#include <QFileInfo>

namespace almarin {

namespace {

// "page %1 of %2" with the numbers, whatever of them the language's text holds.
QString MakingText(const QString& pattern, int page, int pages)
{
    // Plain text replacement instead of QString::arg, so a pattern holding one marker, both or
    // neither still comes out whole; page 3 of 12 turns "%1/%2" into "3/12".
    return QString(pattern).replace(QLatin1String("%1"), QString::number(page))
        .replace(QLatin1String("%2"), QString::number(pages));
}

} // namespace

// Both commands open the same dialog; the flag is only the dialog's starting value, and the toPdf
// of the returned choice decides between file and printer.
void MainWindow::printYear()
{
    askYearCalendar(false);
}

void MainWindow::saveYearPdf()
{
    askYearCalendar(true);
}

void MainWindow::askYearCalendar(bool toPdf)
{
    // The calendar's progress would take over the import's.
    if (m_windowState.importRunning)
        return;
    // Starts from the last accepted choice, or from a whole year in the settings' orientation, but
    // always on the year now shown and with the command's own target.
    YearCalendarChoice initial = m_yearChoice.value_or(
        YearCalendarChoice::Whole(m_state.view.shownYear, m_state.settings.pageOrientation));
    initial.year = m_state.view.shownYear;
    initial.toPdf = toPdf;
    // The dialog calls this to draw sample sheets from the page inputs at that moment and the
    // choice being edited.
    const auto preview = [this](const YearCalendarChoice& c, int page, QSize size) {
        return YearCalendarSheetImage(pageInputs(), c, page, size);
    };
    const std::optional<YearCalendarChoice> choice = m_platform.chooseYearCalendar(this, initial, m_state.texts, preview);
    // Cancel, or a choice that yields no pages, leaves the remembered choice as it was.
    if (!choice || YearCalendarPages(*choice).isEmpty())
        return;
    m_yearChoice = choice;

    if (choice->toPdf) {
        QString path = m_platform.savePictureFileName(this, PdfFileFilter(FileTypesOf(m_state.texts)), ProposedCalendarFileName(m_state.texts.yearCalendar.fileName, choice->year));
        // An empty path means the file dialog was cancelled; a name without a PDF ending gets one,
        // so "Calendar" is saved as "Calendar.pdf".
        if (path.isEmpty())
            return;
        if (!IsPdfPath(path))
            path += QStringLiteral(".pdf");
        saveYearCalendar(*choice, path);
        return;
    }
    // A printer problem is only reported; the print dialog still opens afterwards.
    if (const QString problem = m_platform.printerProblem(); !problem.isEmpty())
        m_platform.showError(this, windowTitle(), problem);
    if (m_platform.printDialog(this))
        printYearCalendar(*choice);
}

// Returns true only for a Done outcome; Failed shows a message with the path and returns false,
// and any other outcome returns false with no message.
bool MainWindow::saveYearCalendar(const YearCalendarChoice& choice, const QString& path)
{
    const Texts::YearCalendar& t = m_state.texts.yearCalendar;
    const SheetDocument document = YearCalendarDocument(pageInputs(), choice);
    SheetResult result;
    {
        // The progress window lives only inside this block, so it is gone before any error message
        // appears.
        const std::unique_ptr<ShownProgress> progress =
            m_platform.showProgress(this, t.caption, m_state.texts.buttonCancel);
        progress->step(0, document.sheets, MakingText(t.making, 1, document.sheets));
        // The callback passes back whatever the progress window's step returns after each sheet;
        // min keeps the text in range, so with 12 sheets, done 4 shows page 5 of 12 and done 12
        // shows page 12 of 12, not 13.
        result = SaveSheetsPdf(document, YearCalendarPaper(choice.paper), path, ProposedCalendarFileName(t.fileName, choice.year).chopped(4),
                               [&](int done, int total) {
                                   return progress->step(done, total, MakingText(t.making, std::min(done + 1, total), total));
                               });
    }
    if (result.outcome == SheetOutcome::Failed) {
        m_platform.showError(this, windowTitle(),
                             m_state.texts.program.calendarNotSaved.arg(path, result.error));
        return false;
    }
    return result.outcome == SheetOutcome::Done;
}

// Same steps as saving, but the sheets go through the platform's printSheets under the proposed
// name with "Almarin " in front, and the failure message carries only the error, since there is no
// path.
bool MainWindow::printYearCalendar(const YearCalendarChoice& choice)
{
    const Texts::YearCalendar& t = m_state.texts.yearCalendar;
    const SheetDocument document = YearCalendarDocument(pageInputs(), choice);
    SheetResult result;
    {
        const std::unique_ptr<ShownProgress> progress =
            m_platform.showProgress(this, t.caption, m_state.texts.buttonCancel);
        progress->step(0, document.sheets, MakingText(t.making, 1, document.sheets));
        result = m_platform.printSheets(document, QStringLiteral("Almarin ") + ProposedCalendarFileName(t.fileName, choice.year).chopped(4),
                                        [&](int done, int total) {
                                            return progress->step(done, total,
                                                                  MakingText(t.making, std::min(done + 1, total), total));
                                        });
    }
    if (result.outcome == SheetOutcome::Failed) {
        m_platform.showError(this, windowTitle(), m_state.texts.program.calendarNotPrinted.arg(result.error));
        return false;
    }
    return result.outcome == SheetOutcome::Done;
}

} // namespace almarin
