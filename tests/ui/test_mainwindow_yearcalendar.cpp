// The year as a calendar from the main window: the dialog's answers, the PDF
// through the file dialog, the printer through the print dialog as one job,
// the progress and its cancel button, answered by the scripted platform; the
// dialog itself; the birthday options' tab; and Qt's printer into a PDF file.

#include "core/output/wallpage.h"
#include "ui/mainwindow/pageview.h"
#include "pdftools.h"
#include "ui/platform/qtplatform.h"
#include "ui/platform/yearcalendardialog.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

using namespace almarin;
using namespace almarin::test;

namespace {

QImage Plain(QColor color, QSize size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

const QColor March(30, 160, 60);

// A HOME with persons and a background for March, chosen in the settings.
void PrepareHome(const QString& home)
{
    WriteFile(home + "/Almarin/almarin.csv", "01201990Ann Smith\n03141879Albert Stein\n12311987Zoe Winter\n");
    Plain(March).save(home + "/march.png");
    WriteFile(home + "/Almarin/almarin.ini",
              QString("[BACKGROUND]\nMONTH3=%1/march.png\n").arg(home).toUtf8());
}

} // namespace

class TestMainWindowYearCalendar : public QObject {
    Q_OBJECT
    QTemporaryDir m_programFolder;
    QString programFolder() const { return m_programFolder.path() + "/"; }

private Q_SLOTS:
    // Data > "Year as calendar (PDF)": the dialog starts at the shown year
    // with every page; the file dialog proposes the calendar's name; a PDF
    // of 13 pages arrives, the progress told page by page and closed.
    void pdfThroughTheDialogs()
    {
        QTemporaryDir home;
        PrepareHome(home.path());
        Program p;
        p.start(home.path(), programFolder(), QDate(2026, 12, 15));
        p.show();
        YearCalendarChoice answer = YearCalendarChoice::Whole(2027, 0);
        answer.toPdf = true;
        p.platform.yearCalendarAnswers.push_back(answer);
        const QString file = home.filePath("Wall");
        p.platform.saveFileAnswers = {file};
        p.mainWindow->saveYearPdf();

        QCOMPARE(p.platform.yearCalendarStarts.size(), 1);
        const YearCalendarChoice& start = p.platform.yearCalendarStarts.first();
        QCOMPARE(start.year, 2026);
        QVERIFY(start.toPdf);
        QCOMPARE(YearCalendarPages(start).size(), 13);
        QCOMPARE(p.platform.questions, QStringList{"Calendar 2027.pdf"});
        QVERIFY2(p.platform.errors.isEmpty(), qPrintable(p.platform.errors.join('\n')));
        QCOMPARE(PdfPageCount(file + ".pdf"), 13);
        QVERIFY(PdfText(file + ".pdf", 4, 4).contains("Albert Stein"));
        QVERIFY(PdfText(file + ".pdf", 4, 4).contains("March"));
        // March's background from the settings fills its sheet's picture area.
        const QImage march = RenderPdfPage(file + ".pdf", 20, 4);
        QVERIFY(ShareOfColor(march, march.rect(), March, 12) > 0.2);
        QCOMPARE(p.platform.progressWindows, 1);
        QCOMPARE(p.platform.progressWindowsOpen, 0);
        QCOMPARE(p.platform.progressSteps.first(), QString("0/13 Making the calendar: page 1 of 13"));
        QCOMPARE(p.platform.progressSteps.last(), QString("13/13 Making the calendar: page 13 of 13"));
        QCOMPARE(p.platform.progressSteps.size(), 14);

        // The dialog starts again where it was left, at the shown year.
        answer.cover = false;
        answer.months.fill(false);
        answer.months[3] = true;
        p.platform.yearCalendarAnswers.push_back(answer);
        p.platform.saveFileAnswers = {home.filePath("march.pdf")};
        // The proposed name in the window's language.
        p.state.texts.yearCalendar.fileName = "Kalender %1";
        p.mainWindow->saveYearPdf();
        QCOMPARE(p.platform.questions.last(), QString("Kalender 2027.pdf"));
        QCOMPARE(YearCalendarPages(p.platform.yearCalendarStarts.last()).size(), 13);
        QCOMPARE(PdfPageCount(home.filePath("march.pdf")), 1);

        // Cancelled, in the calendar dialog or the file dialog: nothing.
        p.mainWindow->saveYearPdf();
        p.platform.yearCalendarAnswers.push_back(answer);
        p.mainWindow->saveYearPdf();
        QCOMPARE(p.platform.progressWindows, 2);
    }

    // Cancelled half way, the file is not written, an older one stays.
    void cancelledPdfLeavesNoHalfFile()
    {
        QTemporaryDir home;
        PrepareHome(home.path());
        Program p;
        p.start(home.path(), programFolder());
        p.show();
        YearCalendarChoice answer = YearCalendarChoice::Whole(2027, 0);
        answer.toPdf = true;
        const QString file = home.filePath("Calendar 2027.pdf");
        WriteFile(file, "older");
        p.platform.cancelProgressAt = 6;
        p.platform.yearCalendarAnswers.push_back(answer);
        p.platform.saveFileAnswers = {file};
        p.mainWindow->saveYearPdf();
        QCOMPARE(p.platform.progressSteps.last(), QString("6/13 Making the calendar: page 7 of 13"));
        QCOMPARE(ReadAll(file), QByteArray("older"));
        QCOMPARE(QDir(home.path()).entryList({"*.pdf"}, QDir::Files), QStringList{"Calendar 2027.pdf"});
        QVERIFY(p.platform.errors.isEmpty());
        QCOMPARE(p.platform.progressWindowsOpen, 0);
    }

    // Print > "Year as calendar": the print dialog, then one document of 13
    // sheets, turned as chosen; cancelled, the job is withdrawn.
    void printedAsOneJob()
    {
        QTemporaryDir home;
        PrepareHome(home.path());
        Program p;
        p.start(home.path(), programFolder());
        p.show();
        YearCalendarChoice answer = YearCalendarChoice::Whole(2027, 1);
        p.platform.yearCalendarAnswers.push_back(answer);
        p.platform.printDialogAnswer = true;
        p.mainWindow->printYear();
        QVERIFY(!p.platform.yearCalendarStarts.first().toPdf);
        QCOMPARE(p.platform.printDialogs, 1);
        QCOMPARE(p.platform.printedDocuments.size(), 1);
        const auto& printed = p.platform.printedDocuments.first();
        QCOMPARE(printed.sheets.size(), 13);
        QCOMPARE(printed.orientation, QPageLayout::Portrait);
        QCOMPARE(int(printed.outcome), int(SheetOutcome::Done));
        QCOMPARE(printed.documentName, QString("Almarin Calendar 2027"));
        // March, the fourth sheet, has its background in its picture area;
        // February has none of it.
        const QImage& sheet = printed.sheets[3];
        QVERIFY(ShareOfColor(sheet, sheet.rect(), March, 12) > 0.2);
        QVERIFY(ShareOfColor(printed.sheets[2], sheet.rect(), March, 12) < 0.01);
        QVERIFY(p.platform.errors.isEmpty());

        // The print dialog cancelled: nothing printed.
        p.platform.yearCalendarAnswers.push_back(answer);
        p.platform.printDialogAnswer = false;
        p.mainWindow->printYear();
        QCOMPARE(p.platform.printedDocuments.size(), 1);

        p.platform.yearCalendarAnswers.push_back(answer);
        p.platform.printDialogAnswer = true;
        p.platform.cancelProgressAt = 4;
        p.mainWindow->printYear();
        QCOMPARE(p.platform.printedDocuments.size(), 2);
        QCOMPARE(p.platform.printedDocuments.last().sheets.size(), 4);
        QCOMPARE(int(p.platform.printedDocuments.last().outcome), int(SheetOutcome::Cancelled));
        QVERIFY(p.platform.errors.isEmpty());
        QCOMPARE(p.platform.progressWindowsOpen, 0);

        // A printer that fails says why.
        p.platform.yearCalendarAnswers.push_back(answer);
        p.platform.cancelProgressAt = -1;
        p.platform.printError = "the printer is out of paper";
        p.mainWindow->printYear();
        QCOMPARE(p.platform.errors.size(), 1);
        QVERIFY(p.platform.errors.first().contains("out of paper"));
    }

    // The dialog: what it shows is what it gives back; OK needs a page.
    void theDialog()
    {
        Texts texts;
        YearCalendarChoice choice = YearCalendarChoice::Whole(2031, 1);
        choice.months[5] = false;
        choice.toPdf = true;
        choice.paper = 2;
        YearCalendarDialog dialog(nullptr, choice, texts);
        QVERIFY(dialog.choice() == choice);
        QCOMPARE(dialog.findChild<QSpinBox*>("YearEdit1")->value(), 2031);
        QVERIFY(dialog.findChild<QComboBox*>("PaperSize1")->isEnabled());
        dialog.findChild<QRadioButton*>("RadioPrinter1")->setChecked(true);
        QVERIFY(!dialog.findChild<QComboBox*>("PaperSize1")->isEnabled());
        QVERIFY(!dialog.choice().toPdf);

        auto* ok = dialog.findChild<QPushButton*>("ButtonOK");
        QVERIFY(ok->isEnabled());
        dialog.findChild<QCheckBox*>("CheckCover1")->setChecked(false);
        for (int m = 1; m <= 12; ++m)
            dialog.findChild<QCheckBox*>(QString("CheckMonth%1").arg(m))->setChecked(false);
        QVERIFY(!ok->isEnabled());
        dialog.findChild<QCheckBox*>("CheckMonth12")->setChecked(true);
        QVERIFY(ok->isEnabled());
        QCOMPARE(YearCalendarPages(dialog.choice()), QList<int>{12});
    }

    // The page style and the cover's picture are part of the choice; the
    // preview shows the first page chosen, then the month under the pointer,
    // and follows the choice.
    void dialogPreview()
    {
        Texts texts;
        YearCalendarChoice choice = YearCalendarChoice::Whole(2027, 0);
        choice.cover = false;
        choice.style = PageClassic;
        choice.coverPicture = true;
        QList<std::pair<int, int>> drawn;  // page, style
        const auto preview = [&](const YearCalendarChoice& c, int page, QSize size) {
            drawn << std::pair{page, c.style};
            QImage image(size.boundedTo(QSize(100, 70)), QImage::Format_RGB32);
            image.fill(Qt::red);
            return image;
        };
        YearCalendarDialog dialog(nullptr, choice, texts, preview);
        QVERIFY(dialog.choice() == choice);
        QCOMPARE(drawn.value(0), (std::pair{1, int(PageClassic)}));
        auto* label = dialog.findChild<QLabel*>("SheetPreview1");
        QVERIFY(label && !label->pixmap().isNull());

        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(dialog.findChild<QCheckBox*>("CheckMonth5"), &enter);
        QCOMPARE(dialog.previewPage(), 5);
        QCOMPARE(drawn.last(), (std::pair{5, int(PageClassic)}));
        QApplication::sendEvent(dialog.findChild<QCheckBox*>("CheckCover1"), &enter);
        QCOMPARE(drawn.last().first, 0);

        dialog.findChild<QComboBox*>("PageStyle1")->setCurrentIndex(1);
        QTRY_COMPARE(drawn.last(), (std::pair{0, int(PageWallCalendar)}));
        QCOMPARE(dialog.choice().style, int(PageWallCalendar));
        dialog.findChild<QCheckBox*>("CheckCoverPicture1")->setChecked(false);
        QVERIFY(!dialog.choice().coverPicture);
        // A new choice is the wall calendar with the months' cover.
        QCOMPARE(YearCalendarChoice::Whole(2027, 0).style, int(PageWallCalendar));
        QVERIFY(!YearCalendarChoice::Whole(2027, 0).coverPicture);
    }

    // The birthday options on their own tab: set there, kept in the
    // settings, saved in a section of their own after the others; a Save
    // with them untouched writes no such section, and a restart reads them.
    void birthdayOptionsTab()
    {
        QTemporaryDir home;
        const QString ini = home.path() + "/Almarin/almarin.ini";
        QByteArray untouched;
        {
            Program p;
            p.start(home.path(), programFolder());
            auto* tabs = p.settingsDialog->findChild<QTabWidget*>();
            QWidget* tab = p.settingsDialog->findChild<QWidget*>("TabSheet7");
            QVERIFY(tabs && tab);
            QCOMPARE(tabs->tabText(tabs->indexOf(tab)), QString("Birthdays"));
            p.settingsDialog->save();
            untouched = ReadAll(ini);
            QVERIFY(!untouched.contains("BIRTHDAYS"));

            p.settingsDialog->findChild<QCheckBox*>("CheckAge1")->setChecked(true);
            p.settingsDialog->findChild<QCheckBox*>("CheckMore1")->setChecked(true);
            p.settingsDialog->findChild<QWidget*>("LeapDay1")->findChildren<QRadioButton*>().at(2)->setChecked(true);
            p.settingsDialog->save();
            QVERIFY(p.state.settings.birthdays.showAge);
            QVERIFY(p.state.settings.birthdays.markFullCells);
            QCOMPARE(p.state.settings.birthdays.leapBirthdays, int(LeapOnMar1));
            const QByteArray saved = ReadAll(ini);
            QVERIFY(saved.startsWith(untouched.trimmed()));
            QVERIFY2(saved.contains("[BIRTHDAYS]\nAGE=1\nLEAPDAY=2\nMORE=1"), saved.constData());
        }
        Program again;
        again.start(home.path(), programFolder());
        QVERIFY(again.state.settings.birthdays.showAge);
        QCOMPARE(again.state.settings.birthdays.leapBirthdays, int(LeapOnMar1));
        QVERIFY(again.settingsDialog->findChild<QCheckBox*>("CheckMore1")->isChecked());
    }

    // The page style: Classic unless chosen, kept in a section of its own;
    // the Month page in the wall calendar's style is the wall sheet of the
    // window's size.
    void pageStyleSetting()
    {
        QTemporaryDir home;
        const QString ini = home.path() + "/Almarin/almarin.ini";
        Program p;
        p.start(home.path(), programFolder(), QDate(2027, 3, 14));
        p.show();
        QCOMPARE(p.state.settings.pageStyle, int(PageClassic));
        p.mainWindow->showMonth();
        const QImage classic = p.mainWindow->pageView()->image();
        auto* style = p.settingsDialog->findChild<QWidget*>("PageStyle1");
        QVERIFY(style);
        QCOMPARE(style->findChildren<QRadioButton*>().size(), 2);
        QCOMPARE(style->findChildren<QRadioButton*>().at(1)->text(), QString("Wall calendar"));
        style->findChildren<QRadioButton*>().at(1)->setChecked(true);
        p.settingsDialog->save();
        QCOMPARE(p.state.settings.pageStyle, int(PageWallCalendar));
        QVERIFY2(ReadAll(ini).contains("[PAGES]\nSTYLE=1"), ReadAll(ini).constData());

        p.mainWindow->drawMonthPage();
        const QImage wall = p.mainWindow->pageView()->image();
        QCOMPARE(wall.size(), classic.size());
        QImage expected(wall.size(), QImage::Format_RGB32);
        {
            QPainter painter(&expected);
            PageInputs in = PageInputsOf(p.state, nullptr);
            PageGeometry scratch;
            DrawWallMonthPage(painter, expected.size(), in, scratch);
        }
        QVERIFY(wall.convertToFormat(QImage::Format_RGB32) == expected);
        QVERIFY(wall.convertToFormat(QImage::Format_RGB32) != classic.convertToFormat(QImage::Format_RGB32));
        // The pointer still finds the days: the geometry is the classic one's.
        QVERIFY(p.state.geometry.cellWidth > 0);
    }

    // Qt's printer into a PDF file (the print dialog's "print to file"):
    // one document of 13 pages; stopped half way, no file.
    void qtPrinterIntoAPdfFile()
    {
        QTemporaryDir home;
        PrepareHome(home.path());
        Program p;
        p.start(home.path(), programFolder());
        const SheetDocument document = YearCalendarDocument(PageInputsOf(p.state, nullptr),
                                                            YearCalendarChoice::Whole(2027, 0));
        QtPlatform platform;
        const QString file = home.filePath("printed.pdf");
        platform.printer().setOutputFormat(QPrinter::PdfFormat);
        platform.printer().setOutputFileName(file);
        platform.printer().setPageSize(QPageSize(QPageSize::A4));
        SheetResult result = platform.printSheets(document, "Calendar", {});
        QCOMPARE(int(result.outcome), int(SheetOutcome::Done));
        QCOMPARE(PdfPageCount(file), 13);
        QCOMPARE(PdfPageSize(file).toSize(), QSize(842, 595));
        QVERIFY(PdfText(file, 13, 13).contains("Zoe Winter"));
        QVERIFY(PdfText(file, 13, 13).contains("December"));

        QFile::remove(file);
        result = platform.printSheets(document, "Calendar", [](int done, int) { return done < 5; });
        QCOMPARE(int(result.outcome), int(SheetOutcome::Cancelled));
        QCOMPARE(result.sheets, 5);
        QVERIFY(!QFile::exists(file));
    }
};

ALMARIN_TEST_MAIN(TestMainWindowYearCalendar, QApplication)
#include "test_mainwindow_yearcalendar.moc"
