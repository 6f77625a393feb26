#pragma once
// The platform as Qt provides it.

#include "platform.h"
#include "core/texts/texts.h"

#include <memory>

class QPrinter;

namespace almarin {

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    QString openFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& proposed) override;
    QString savePictureFileName(QWidget* parent, const QString& filter, const QString& proposed) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& proposed) override;
    QString openPictureFileName(QWidget* parent) override;
    bool confirm(QWidget* parent, const QString& title, const QString& text, const QString& okText,
                 const QString& cancelText) override;
    void showError(QWidget* parent, const QString& title, const QString& text) override;
    SaveFailureChoice askRetryOrQuit(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QDate> pickDate(QWidget* parent, QDate initial, const Texts& texts,
                                  Qt::DayOfWeek firstDay) override;
    std::optional<QColor> pickColor(QWidget* parent, QColor initial) override;
    void openUrl(const QUrl& url) override;
    QSize printableSize() override;
    QString printerProblem() override;
    bool printDialog(QWidget* parent) override;
    std::optional<QPageLayout> printerSetupDialog(QWidget* parent) override;
    QString printPage(const PageSource& page, const QString& documentName, const OutputProgress& progress) override;
    SheetResult printSheets(const SheetDocument& document, const QString& documentName,
                            const SheetProgress& progress) override;
    std::optional<ImportOptions> askImport(QWidget* parent, const ImportQuestion& question,
                                           const Texts& texts) override;
    std::optional<BirthdayExportChoice> askBirthdayExport(QWidget* parent, const ExportQuestion& question,
                                                          const Texts& texts) override;
    std::optional<YearCalendarChoice> chooseYearCalendar(QWidget* parent, const YearCalendarChoice& initial,
                                                         const Texts& texts, const YearCalendarPreview& preview) override;
    std::unique_ptr<ShownProgress> showProgress(QWidget* parent, const QString& title,
                                                const QString& cancelText) override;

    // The printer the dialogs set up and the pages are printed on, made when
    // first needed: the system's default printer.
    QPrinter& printer();

    // The texts of the window language for the platform's own words (file
    // filters, the quit button, the printer problem); built-in ones until set.
    void useTexts(const Texts& texts) { m_texts = &texts; }

private:
    // File dialogs open where the user last chose a file in this run (pictures
    // and other files apart); at first in the pictures folder or the home
    // folder. A proposed bare file name is put there.
    QString inLastFolder(const QString& proposed, const QString& last) const;
    QString remembered(const QString& chosen, QString& last);
    QString m_fileFolder;
    QString m_pictureFolder;
    const Texts::Program& texts() const;
    const Texts* m_texts = nullptr;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace almarin
