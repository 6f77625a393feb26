/*
 * Puts the Platform interface into practice with Qt widgets: file dialogs that start in the last
 * folder used, message boxes, the date, colour, exchange and year-calendar dialogs, the desktop
 * opener, printing and a progress window. remembered() stores the folder of each file chosen, and
 * inLastFolder() starts the next dialog there; m_pictureFolder is kept apart from m_fileFolder for
 * opened pictures. A single QPrinter, made on first use, serves printableSize(), both print
 * dialogs and both print calls, so the paper and printer chosen in a dialog carry over to later
 * printing. Each dialog method runs exec() modally and turns a cancel into an empty string or
 * nullopt.
 */
#include "qtplatform.h"

#include "calendardialog.h"
#include "exchangedialogs.h"
#include "core/output/printpage.h"
#include "yearcalendardialog.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace almarin {

QtPlatform::QtPlatform() = default;

// Uses m_texts when it is set, else a default Texts that is built on the first call and kept for
// the rest of the run.
const Texts::Program& QtPlatform::texts() const
{
    static const Texts builtIn;
    return (m_texts ? *m_texts : builtIn).program;
}
QtPlatform::~QtPlatform() = default;

QPrinter& QtPlatform::printer()
{
    // Kept after creation, so the settings chosen in the print and set-up dialogs last for later
    // jobs.
    if (!m_printer)
    {
        // Pages are pictures drawn at the printer's size: 300 dots an inch
        // print sharply and keep a page picture of a sensible size.
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setResolution(300);
    }
    return *m_printer;
}

QString QtPlatform::inLastFolder(const QString& proposed, const QString& last) const
{
    // An absolute proposal is used as it stands. A relative one is joined to the last folder, or
    // to home when there is none: last "/data" and "tree.ged" give "/data/tree.ged". An empty
    // proposal gives the folder itself.
    if (!proposed.isEmpty() && QFileInfo(proposed).isAbsolute())
        return proposed;
    const QString folder = !last.isEmpty() ? last : QDir::homePath();
    return proposed.isEmpty() ? folder : QDir(folder).filePath(proposed);
}

QString QtPlatform::remembered(const QString& chosen, QString& last)
{
    // A cancelled dialog gives an empty string and keeps the old folder; "/data/out/tree.ged"
    // stores "/data/out".
    if (!chosen.isEmpty())
        last = QFileInfo(chosen).absolutePath();
    return chosen;
}

QString QtPlatform::openFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& proposed)
{
    return remembered(QFileDialog::getOpenFileName(parent, title, inLastFolder(proposed, m_fileFolder), filter),
                      m_fileFolder);
}

namespace {

// The extension of a filter entry's first pattern: "png" of "PNG pictures (*.png)".
QString FirstSuffix(const QString& filterEntry)
{
    // For "PNG pictures (*.png *.jpg)", the text after "*." is "png *.jpg)", and the first space,
    // parenthesis or semicolon cuts it to "png". An entry without "*.", such as "All (*)", gives
    // no suffix, so none is added.
    const qsizetype star = filterEntry.indexOf(QLatin1String("*."));
    if (star < 0)
        return {};
    QString suffix = filterEntry.mid(star + 2);
    const qsizetype end = suffix.indexOf(QRegularExpression(QStringLiteral("[ );]")));
    return end < 0 ? suffix : suffix.left(end);
}

} // namespace

QString QtPlatform::savePictureFileName(QWidget* parent, const QString& filter, const QString& proposed)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.selectFile(inLastFolder(proposed, m_fileFolder));
    // A name typed without an extension gets the chosen filter's.
    dialog.setDefaultSuffix(FirstSuffix(filter.section(QLatin1String(";;"), 0, 0)));
    // Choosing another filter while the dialog is open changes the suffix that is added as well.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& entry) { dialog.setDefaultSuffix(FirstSuffix(entry)); });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string when no file came back.
    return remembered(dialog.selectedFiles().value(0), m_fileFolder);
}

QString QtPlatform::saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& proposed)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.selectFile(inLastFolder(proposed, m_fileFolder));
    // Only the first filter entry's suffix is set here; choosing another filter does not change
    // it.
    dialog.setDefaultSuffix(FirstSuffix(filter.section(QLatin1String(";;"), 0, 0)));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return remembered(dialog.selectedFiles().value(0), m_fileFolder);
}

QString QtPlatform::openPictureFileName(QWidget* parent)
{
    // One pattern for each image format Qt can read, followed by an entry for all files.
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    const QString filter = QStringLiteral("%1 (%2);;%3 (*)").arg(texts().pictures, patterns.join(QLatin1Char(' ')), texts().allFiles);
    // The first picture dialog opens in the system's pictures folder, or in home when there is
    // none. After that, it opens in the folder of the last picture opened.
    if (m_pictureFolder.isEmpty()) {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        m_pictureFolder = QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
    }
    return remembered(QFileDialog::getOpenFileName(parent, QString(), m_pictureFolder, filter), m_pictureFolder);
}

bool QtPlatform::confirm(QWidget* parent, const QString& title, const QString& text, const QString& okText,
                         const QString& cancelText)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Ok);
    // An empty caption keeps the standard button's text.
    if (!okText.isEmpty())
        box.button(QMessageBox::Ok)->setText(okText);
    if (!cancelText.isEmpty())
        box.button(QMessageBox::Cancel)->setText(cancelText);
    return box.exec() == QMessageBox::Ok;
}

std::optional<ImportOptions> QtPlatform::askImport(QWidget* parent, const ImportQuestion& question,
                                                   const Texts& texts)
{
    // The folder chooser opens over the import dialog itself, in the imported file's folder. It is
    // only called during exec(), while dialog, texts and question are all still in scope.
    ImportQuestionDialog dialog(parent, question, texts, [&dialog, &texts, &question] {
        return QFileDialog::getExistingDirectory(&dialog, texts.exchange.folderTitle, question.folder);
    });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.options();
}

std::optional<BirthdayExportChoice> QtPlatform::askBirthdayExport(QWidget* parent, const ExportQuestion& question,
                                                                  const Texts& texts)
{
    BirthdayExportDialog dialog(parent, question, texts);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

void QtPlatform::showError(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::critical(parent, title, text);
}

Platform::SaveFailureChoice QtPlatform::askRetryOrQuit(QWidget* parent, const QString& title, const QString& text)
{
    // The box starts without buttons. Retry is added and made the default, and the quit button
    // gets the destructive role.
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::NoButton, parent);
    QPushButton* retry = box.addButton(QMessageBox::Retry);
    box.addButton(texts().quitUnsaved, QMessageBox::DestructiveRole);
    box.setDefaultButton(retry);
    box.exec();
    // Anything but a click on Retry counts as quitting, including a close that clicks no button.
    return box.clickedButton() == retry ? SaveFailureChoice::Retry : SaveFailureChoice::Quit;
}

std::optional<QDate> QtPlatform::pickDate(QWidget* parent, QDate initial, const Texts& texts,
                                          Qt::DayOfWeek firstDay)
{
    CalendarDialog dialog(parent, initial, texts, firstDay);
    // An OK with an invalid date counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedDate().isValid())
        return std::nullopt;
    return dialog.selectedDate();
}

std::optional<QColor> QtPlatform::pickColor(QWidget* parent, QColor initial)
{
    const QColor color = QColorDialog::getColor(initial, parent);
    // getColor() returns an invalid colour when the dialog is cancelled.
    if (!color.isValid())
        return std::nullopt;
    return color;
}

void QtPlatform::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

QSize QtPlatform::printableSize()
{
    // The page area without margins, in pixels at the printer's resolution, which printer() sets
    // to 300 dots an inch.
    return printer().pageLayout().paintRectPixels(printer().resolution()).size();
}

QString QtPlatform::printerProblem()
{
    // One printer known to the system is enough here; whether it can be reached is not checked.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        return {};
    return texts().noPrinter;
}

bool QtPlatform::printDialog(QWidget* parent)
{
    QPrintDialog dialog(&printer(), parent);
    // The dialog offers neither a page range nor a selection, since the output is printed whole.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QPageLayout> QtPlatform::printerSetupDialog(QWidget* parent)
{
    QPageSetupDialog dialog(&printer(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Read back from the shared printer, which the dialog has just changed.
    return printer().pageLayout();
}

QString QtPlatform::printPage(const PageSource& page, const QString& documentName, const OutputProgress& progress)
{
    QPrinter& p = printer();
    // The name is set on the shared printer before PrintPageImage draws the page onto it.
    p.setDocName(documentName);
    return PrintPageImage(p, page, progress);
}

SheetResult QtPlatform::printSheets(const SheetDocument& document, const QString& documentName,
                                    const SheetProgress& progress)
{
    QPrinter& p = printer();
    p.setDocName(documentName);
    // Stopped before its last sheet, the job is withdrawn: the print system
    // gets the document only when it ends, so nothing reaches the printer.
    const SheetResult result = DrawSheets(p, document, [&](int done, int total) {
        // Printing goes on when there is no progress callback, when the callback allows it, or
        // once done reaches total, since a finished document is not withdrawn. With total 5, a
        // refusal at 3 aborts the job, but at 5 it is ignored.
        if (!progress || progress(done, total) || done >= total)
            return true;
        p.abort();
        return false;
    });
    // Printed into a file (the print dialog's choice), a stopped document
    // leaves no part of itself.
    if (result.outcome != SheetOutcome::Done && !p.outputFileName().isEmpty())
        QFile::remove(p.outputFileName());
    return result;
}

std::optional<YearCalendarChoice> QtPlatform::chooseYearCalendar(QWidget* parent, const YearCalendarChoice& initial,
                                                                 const Texts& texts, const YearCalendarPreview& preview)
{
    YearCalendarDialog dialog(parent, initial, texts, preview);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

namespace {

// Shows a QProgressDialog from construction until the object is destroyed; the long task calls
// step() to update it and to check for a cancel.
class DialogProgress : public ShownProgress {
public:
    DialogProgress(QWidget* parent, const QString& title, const QString& cancelText)
        : m_dialog(QString(), cancelText, 0, 1, parent)
    {
        m_dialog.setObjectName(QStringLiteral("ProgressDialog1"));
        m_dialog.setWindowTitle(title);
        // Blocks only the parent's window, not the whole application.
        m_dialog.setWindowModality(Qt::WindowModal);
        // Shown at once, and not hidden or reset on reaching the maximum, so its lifetime alone
        // decides when it goes.
        m_dialog.setMinimumDuration(0);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.setMinimumWidth(360);
        m_dialog.setValue(0);
        m_dialog.show();
        // Lets the dialog paint before the task takes over the event loop.
        QCoreApplication::processEvents();
    }

    bool step(int done, int total, const QString& text) override
    {
        // A total of 0 or less becomes 1, and done is capped at the maximum: done 7 of total 5
        // shows 5 of 5, and 0 of 0 shows 0 of 1.
        m_dialog.setMaximum(std::max(1, total));
        m_dialog.setLabelText(text);
        m_dialog.setValue(std::min(done, std::max(1, total)));
        // Handles pending events, so a click on Cancel is seen by wasCanceled() below.
        QCoreApplication::processEvents();
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
};

} // namespace

std::unique_ptr<ShownProgress> QtPlatform::showProgress(QWidget* parent, const QString& title,
                                                        const QString& cancelText)
{
    // The dialog is already shown when the pointer comes back, and it closes when the caller drops
    // the pointer.
    return std::make_unique<DialogProgress>(parent, title, cancelText);
}

} // namespace almarin
