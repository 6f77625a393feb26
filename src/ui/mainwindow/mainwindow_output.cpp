// Page output: save, preview, printer set-up and print.

#include "mainwindow.h"

#include "core/output/pagefile.h"
#include "pageview.h"
#include "ui/platform/platform.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>

namespace almarin {

// The progress bar shows from the start of the output (busy until the first
// step is known) to its end; between steps the window repaints, but takes no
// input.
class MainWindow::OutputFeedback {
public:
    // Sets the bar busy (range 0 to 0) until the first progress call gives it a real range. It
    // then repaints once, without user input, so the bar is seen before the output starts blocking
    // the event loop.
    explicit OutputFeedback(MainWindow& window) : m_window(window)
    {
        m_window.m_progressBar->setRange(0, 0);
        m_window.m_progressAction->setVisible(true);
        m_window.m_progressBar->setVisible(true);  // now, not at the tool bar's next layout
        // The clock spaces the repaints that the progress callback makes.
        m_clock.start();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Runs on every way out of the scope that holds the feedback, error returns included, so the
    // bar never stays visible after an output.
    ~OutputFeedback()
    {
        m_window.m_progressAction->setVisible(false);
        m_window.m_progressBar->setVisible(false);
        m_window.m_progressBar->reset();
    }
    // The progress callback captures this object by pointer, so the object is neither copied nor
    // assigned.
    OutputFeedback(const OutputFeedback&) = delete;
    OutputFeedback& operator=(const OutputFeedback&) = delete;

    // The returned callback holds this object's address. Each caller in this file uses it only
    // while the feedback is in scope.
    OutputProgress progress()
    {
        return [this](qint64 done, qint64 total) {
            // Steps are counted in thousandths: a page may have millions of bands.
            QProgressBar* bar = m_window.m_progressBar;
            // Each call sets the range again, which ends the busy state. The product is computed
            // in qint64, so a large done count cannot overflow int; for example, 250000 of 1000000
            // gives 250.
            bar->setRange(0, 1000);
            bar->setValue(total > 0 ? int(done * 1000 / total) : 0);
            // Repaints at most about every 40 ms, and always at the last step so the bar is drawn
            // full before it is hidden.
            if (m_clock.elapsed() >= 40 || done == total) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                m_clock.restart();
            }
        };
    }

private:
    MainWindow& m_window;
    QElapsedTimer m_clock;
};

// The page to save or print: the current view mode, inputs and geometry, together with the image
// the page view holds.
PageSource MainWindow::currentPageSource()
{
    return PageSourceFor(m_state.view.viewMode, pageInputs(), m_state.geometry, m_pageView->image());
}

// Does nothing while an import runs or when the view mode proposes no file name; a cancelled file
// dialog returns an empty path and saves nothing.
void MainWindow::savePageAs()
{
    if (m_windowState.importRunning)
        return;
    const QString proposed = ProposedPageFileName(m_state.view.viewMode);
    if (proposed.isEmpty())
        return;
    const QString path = m_platform.savePictureFileName(this, PageFileFilter(FileTypesOf(m_state.texts)), proposed);
    if (!path.isEmpty())
        savePage(path);
}

// Returns false for a null page, a file name that is not a picture name, a cancelled PDF offer or
// a failed save. A name without a suffix is saved as a bitmap, so "page" becomes "page.bmp".
bool MainWindow::savePage(QString path)
{
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".bmp");
    const PageSource page = currentPageSource();
    if (page.isNull())
        return false;

    FileResult result;
    if (IsPdfPath(path)) {
        // This feedback is scoped to the PDF branch, so the bar is already hidden when an error
        // message is shown below.
        OutputFeedback feedback(*this);
        result = SavePagePdf(page, path, QFileInfo(path).completeBaseName(), pdfPaper(), feedback.progress());
    } else {
        const QByteArray format = PictureFormatOf(path);
        if (format.isEmpty()) {
            m_platform.showError(this, windowTitle(),
                                 m_state.texts.program.notPictureName.arg(path));
            return false;
        }
        // For a picture too large to save, the user confirms, then chooses a PDF name. The name
        // proposed is in the same folder with the same base name, for example "/x/page.png"
        // becomes "/x/page.pdf". That path goes through savePage again, and its result is
        // returned.
        if (PictureTooLarge(page.size)) {
            // A PDF has no such limit: offer it.
            if (!m_platform.confirm(this, windowTitle(),
                                    m_state.texts.program.pageTooLarge.arg(page.size.width())
                                        .arg(page.size.height()),
                                    m_state.texts.buttonOK, m_state.texts.buttonCancel))
                return false;
            const QFileInfo chosen(path);
            QString pdf = m_platform.savePictureFileName(
                this, PdfFileFilter(FileTypesOf(m_state.texts)), chosen.dir().filePath(chosen.completeBaseName() + QStringLiteral(".pdf")));
            if (pdf.isEmpty())
                return false;
            // A name typed without the PDF suffix gets it added.
            if (!IsPdfPath(pdf))
                pdf += QStringLiteral(".pdf");
            return savePage(pdf);
        }
        OutputFeedback feedback(*this);
        result = SavePagePicture(page, path, format, feedback.progress());
    }
    if (!result.ok) {
        m_platform.showError(this, windowTitle(),
                             m_state.texts.program.pageNotSaved.arg(path, result.error));
        return false;
    }
    return true;
}

// Flips the preview mode and keeps the preview action's check mark in step. It shows or hides the
// zoom bar, which returns to fit mode, and redraws because a previewed page is placed by the
// printable size.
void MainWindow::togglePreview()
{
    m_state.view.previewMode = !m_state.view.previewMode;
    if (QAction* preview = action(QStringLiteral("ActionPreview1"))) {
        preview->setCheckable(true);
        preview->setChecked(m_state.view.previewMode);
    }
    showPreviewBar(m_state.view.previewMode);
    redrawPage();
}

// A cancelled set-up keeps the earlier paper. The preview is redrawn either way.
void MainWindow::setUpPrinter()
{
    if (m_windowState.importRunning)
        return;
    if (std::optional<QPageLayout> paper = m_platform.printerSetupDialog(this))
        m_setupPaper = std::move(paper);
    // Another paper or orientation changes the previewed page.
    if (m_state.view.previewMode)
        redrawPage();
}

// The paper from printer set-up when there is one, else the default PDF paper.
QPageLayout MainWindow::pdfPaper() const
{
    return m_setupPaper ? *m_setupPaper : DefaultPdfPaper();
}

// A printer problem is reported, but the print dialog still opens after it.
void MainWindow::print()
{
    if (m_windowState.importRunning)
        return;
    if (const QString problem = m_platform.printerProblem(); !problem.isEmpty())
        m_platform.showError(this, windowTitle(), problem);
    if (m_platform.printDialog(this))
        printPage();
}

bool MainWindow::printPage()
{
    const PageSource page = currentPageSource();
    if (page.isNull())
        return false;
    // The job name is "Almarin " followed by the base name of the proposed file name.
    const QString name = QStringLiteral("Almarin ") + QFileInfo(ProposedPageFileName(m_state.view.viewMode)).completeBaseName();
    QString error;
    {
        // The inner block ends the feedback, and so hides the bar, before any error is shown.
        OutputFeedback feedback(*this);
        error = m_platform.printPage(page, name, feedback.progress());
    }
    if (!error.isEmpty()) {
        m_platform.showError(this, windowTitle(), m_state.texts.program.pageNotPrinted.arg(error));
        return false;
    }
    return true;
}

} // namespace almarin
