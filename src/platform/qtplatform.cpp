/*
 * Provides the platform services through Qt: file choosers, message boxes, the date and colour
 * pickers, opening links, and printing. One printer object is made on first use and kept, so the
 * print and page setup dialogs, printableSize and printImage all share its settings. A cancelled
 * date or colour picker returns no value.
 */
#include "qtplatform.h"

#include "calendardialog.h"
#include "common/printfit.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace almarin {

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

QPrinter& QtPlatform::printer()
{
    // The printer is created on first use, so a session that never prints makes none.
    if (!m_printer)
    {
        // Pages are pictures drawn at the printer's size: 300 dots an inch
        // print sharply and keep a page picture of a sensible size.
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setResolution(300);
    }
    return *m_printer;
}

QString QtPlatform::openFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& proposed)
{
    // Qt takes the proposed name as its starting directory or file, in the third argument.
    return QFileDialog::getOpenFileName(parent, title, proposed, filter);
}

QString QtPlatform::savePictureFileName(QWidget* parent, const QString& filter, const QString& proposed)
{
    return QFileDialog::getSaveFileName(parent, QString(), proposed, filter);
}

QString QtPlatform::openPictureFileName(QWidget* parent)
{
    QStringList patterns;
    // Each format Qt's image reader supports becomes a pattern such as *.png, so the filter offers
    // what ReadChosenPicture can decode.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    const QString filter = QObject::tr("Pictures (%1);;All files (*)").arg(patterns.join(QLatin1Char(' ')));
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

bool QtPlatform::confirm(QWidget* parent, const QString& title, const QString& text)
{
    // Ok is the default button; any other way of closing the box counts as Cancel.
    return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        == QMessageBox::Ok;
}

void QtPlatform::showError(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::critical(parent, title, text);
}

Platform::SaveFailureChoice QtPlatform::askRetryOrQuit(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::NoButton, parent);
    QPushButton* retry = box.addButton(QMessageBox::Retry);
    box.addButton(QObject::tr("Quit without saving"), QMessageBox::DestructiveRole);
    box.setDefaultButton(retry);
    box.exec();
    // Any answer other than Retry, including closing the box, gives Quit.
    return box.clickedButton() == retry ? SaveFailureChoice::Retry : SaveFailureChoice::Quit;
}

std::optional<QDate> QtPlatform::pickDate(QWidget* parent, QDate initial, const QString& okText,
                                          const QString& cancelText)
{
    CalendarDialog dialog(parent, initial, okText, cancelText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedDate();
}

std::optional<QColor> QtPlatform::pickColor(QWidget* parent, QColor initial)
{
    const QColor color = QColorDialog::getColor(initial, parent);
    // QColorDialog returns an invalid colour on cancel, and that becomes no value.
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
    // The page's printable area in device pixels at the printer's current resolution.
    return printer().pageLayout().paintRectPixels(printer().resolution()).size();
}

bool QtPlatform::printDialog(QWidget* parent)
{
    QPrintDialog dialog(&printer(), parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtPlatform::printerSetupDialog(QWidget* parent)
{
    QPageSetupDialog dialog(&printer(), parent);
    dialog.exec();
}

QString QtPlatform::printImage(const QImage& image)
{
    QPrinter& p = printer();
    // Every print is landscape, set before painting starts.
    p.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    // begin() fails when the printer cannot start. The reason is returned as text, and an empty
    // string means success.
    if (!painter.begin(&p))
        return QObject::tr("The printer could not start the document.");
    // printableSize is read after the orientation change, so it gives the landscape area. The
    // picture is scaled to fit that area and drawn from the top left corner.
    const QSize target = FitToPrintable(image.size(), printableSize());
    painter.drawImage(QRect(QPoint(0, 0), target), image);
    painter.end();
    return {};
}

} // namespace almarin
