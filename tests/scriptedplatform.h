#pragma once
// The platform for tests: every answer a dialog would give comes from a script,
// and everything shown is recorded.

#include "core/output/printpage.h"
#include "core/texts/texts.h"
#include "ui/platform/platform.h"

#include <QImage>
#include <QPainter>

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>

namespace almarin::test {

class ScriptedPlatform : public Platform {
public:
    // Answers, taken from the front; an empty queue answers "cancel".
    std::deque<QString> openFileAnswers;
    std::deque<QString> saveFileAnswers;
    std::deque<QString> pictureAnswers;
    std::deque<bool> confirmAnswers;
    // The options the import's question is answered with (OK comes from
    // confirmAnswers); none left: as asked.
    std::deque<ImportOptions> importAnswers;
    QList<ImportQuestion> importQuestions;
    // The birthday export's options window: each answer (nothing: cancel);
    // none left: as proposed. Each question asked is kept.
    std::deque<std::optional<BirthdayExportChoice>> exportAnswers;
    QList<ExportQuestion> exportQuestions;
    // Runs while a question is open, before it is answered.
    std::function<void()> whileConfirming;
    std::deque<std::optional<QDate>> dateAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    // Decides a failed write at shutdown; by default quit.
    std::function<SaveFailureChoice(const QString& text)> onRetryOrQuit;
    bool printDialogAnswer = false;
    // The paper each printer set-up chooses; nothing: cancelled.
    std::deque<std::optional<QPageLayout>> printerSetupAnswers;
    QSize printable{3000, 2000};
    // Why no printer can be reached; empty: printers are there.
    QString printerProblemText;
    // The error a print ends with; empty: it succeeds.
    QString printError;

    // What the program showed or asked.
    QStringList errors;
    QStringList questions;
    QStringList proposedFiles;  // the file each open dialog proposed
    QStringList proposedSaveNames;  // the name each save dialog (not a picture's) proposed
    QStringList retryQuestions;
    QList<QDate> datePickerStarts;
    QStringList datePickerFormats;             // the date format each picker was given
    QList<Qt::DayOfWeek> datePickerFirstDays;  // and its first weekday
    QList<QUrl> openedUrls;
    // Each page printed: the sheet as the printer would get it (the printable
    // area, white where nothing was drawn) and where the page went on it.
    struct PrintedPage {
        QString documentName;
        QSize pageSize;
        QImage sheet;
        QRect placed;
    };
    QList<PrintedPage> printedPages;
    int printDialogs = 0;
    int printerSetups = 0;

    // Documents printed: each sheet as the printer would get it (the
    // printable area at `printerDpi`), kept a fifth of its size.
    int printerDpi = 300;
    struct PrintedDocument {
        QString documentName;
        QPageLayout::Orientation orientation;
        QList<QImage> sheets;
        SheetOutcome outcome;
    };
    QList<PrintedDocument> printedDocuments;

    // The year calendar dialog: the answers, and where it started.
    std::deque<std::optional<YearCalendarChoice>> yearCalendarAnswers;
    QList<YearCalendarChoice> yearCalendarStarts;

    // Progress windows: every step shown ("done/total text"); the user
    // cancels once `cancelProgressAt` steps are done (-1: never).
    QStringList fileFilters;  // of openFileName, in turn
    int cancelProgressAt = -1;
    QStringList progressSteps;
    int progressWindows = 0;
    int progressWindowsOpen = 0;

    QString openFileName(QWidget*, const QString& title, const QString& filter, const QString& proposed) override
    {
        questions << title;
        proposedFiles << proposed;
        fileFilters << filter;
        return take(openFileAnswers, QString());
    }
    QString savePictureFileName(QWidget*, const QString&, const QString& proposed) override
    {
        questions << proposed;
        return take(saveFileAnswers, QString());
    }
    QString saveFileName(QWidget*, const QString& title, const QString&, const QString& proposed) override
    {
        questions << title;
        proposedSaveNames << proposed;
        return take(saveFileAnswers, QString());
    }
    QString openPictureFileName(QWidget*) override
    {
        questions << QStringLiteral("open picture");
        return take(pictureAnswers, QString());
    }
    bool confirm(QWidget*, const QString& title, const QString& text, const QString&, const QString&) override
    {
        questions << title + QLatin1Char('|') + text;
        if (whileConfirming)
            whileConfirming();
        return take(confirmAnswers, false);
    }
    std::optional<ImportOptions> askImport(QWidget*, const ImportQuestion& question, const Texts&) override
    {
        questions << question.title + QLatin1Char('|') + question.text;
        importQuestions << question;
        if (whileConfirming)
            whileConfirming();
        if (!take(confirmAnswers, false))
            return std::nullopt;
        return take(importAnswers, question.options);
    }
    std::optional<BirthdayExportChoice> askBirthdayExport(QWidget*, const ExportQuestion& question,
                                                          const Texts&) override
    {
        questions << QStringLiteral("birthday export");
        exportQuestions << question;
        return take(exportAnswers, std::optional<BirthdayExportChoice>(question.proposed));
    }
    void showError(QWidget*, const QString&, const QString& text) override { errors << text; }
    SaveFailureChoice askRetryOrQuit(QWidget*, const QString&, const QString& text) override
    {
        retryQuestions << text;
        return onRetryOrQuit ? onRetryOrQuit(text) : SaveFailureChoice::Quit;
    }
    std::optional<QDate> pickDate(QWidget*, QDate initial, const Texts& texts, Qt::DayOfWeek firstDay) override
    {
        datePickerStarts << initial;
        datePickerFormats << texts.dateFormat.text;
        datePickerFirstDays << firstDay;
        return take(dateAnswers, std::optional<QDate>());
    }
    std::optional<QColor> pickColor(QWidget*, QColor) override { return take(colorAnswers, std::optional<QColor>()); }
    void openUrl(const QUrl& url) override { openedUrls << url; }
    QSize printableSize() override { return printable; }
    QString printerProblem() override { return printerProblemText; }
    bool printDialog(QWidget*) override
    {
        ++printDialogs;
        return printDialogAnswer;
    }
    std::optional<QPageLayout> printerSetupDialog(QWidget*) override
    {
        ++printerSetups;
        return take(printerSetupAnswers, std::optional<QPageLayout>());
    }
    QString printPage(const PageSource& page, const QString& documentName, const OutputProgress& progress) override
    {
        QImage sheet(printable, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        const QRect placed = DrawFittedPage(painter, page, printable, progress);
        painter.end();
        printedPages << PrintedPage{documentName, page.size, sheet, placed};
        return printError;
    }

    SheetResult printSheets(const SheetDocument& document, const QString& documentName,
                            const SheetProgress& progress) override
    {
        PrintedDocument printed{documentName, document.orientation, {}, SheetOutcome::Done};
        QImage sheet(printable, QImage::Format_RGB32);
        SheetResult result;
        for (int k = 0; k < document.sheets; ++k) {
            sheet.fill(Qt::white);
            QPainter painter(&sheet);
            document.draw(painter, printable, printerDpi, k);
            painter.end();
            printed.sheets << sheet.scaled(printable / 5, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            result.sheets = k + 1;
            if (progress && !progress(k + 1, document.sheets) && k + 1 < document.sheets) {
                result.outcome = SheetOutcome::Cancelled;
                break;
            }
        }
        if (result.outcome == SheetOutcome::Done && !printError.isEmpty())
            result = {SheetOutcome::Failed, printError, result.sheets};
        printed.outcome = result.outcome;
        printedDocuments << printed;
        return result;
    }

    std::optional<YearCalendarChoice> chooseYearCalendar(QWidget*, const YearCalendarChoice& initial,
                                                         const Texts&, const YearCalendarPreview&) override
    {
        yearCalendarStarts << initial;
        return take(yearCalendarAnswers, std::optional<YearCalendarChoice>());
    }

    class Progress : public ShownProgress {
    public:
        explicit Progress(ScriptedPlatform& platform) : m_platform(platform)
        {
            ++m_platform.progressWindows;
            ++m_platform.progressWindowsOpen;
        }
        ~Progress() override { --m_platform.progressWindowsOpen; }
        bool step(int done, int total, const QString& text) override
        {
            m_platform.progressSteps << QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(text);
            return m_platform.cancelProgressAt < 0 || done < m_platform.cancelProgressAt;
        }

    private:
        ScriptedPlatform& m_platform;
    };
    std::unique_ptr<ShownProgress> showProgress(QWidget*, const QString&, const QString&) override
    {
        return std::make_unique<Progress>(*this);
    }

private:
    template <typename T>
    static T take(std::deque<T>& queue, T otherwise)
    {
        if (queue.empty())
            return otherwise;
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};

} // namespace almarin::test
