// The main window's page output: Save with its proposed names, formats and
// failures, a PDF on paper, the preview, the printer set-up and Print,
// answered by the scripted platform.

#include "pictures.h"
#include "core/output/printfit.h"
#include "core/pages/pagegeometry.h"
#include "core/persons/personrecord.h"
#include "ui/mainwindow/pageview.h"
#include "pdftools.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QImageReader>
#include <QProgressBar>
#include <QScrollArea>
#include <QTimer>

using namespace almarin;
using namespace almarin::test;

namespace {

const QColor Blue(20, 40, 220);

QImage Plain(QColor color)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Persons born in the spring of several years, one a day.
QByteArray Family(int count)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += QString::asprintf("%02d%02d1990Person %d\n", i % 12 + 1, i % 28 + 1, i).toUtf8();
    return lines;
}

} // namespace

class TestMainWindowOutput : public QObject {
    Q_OBJECT
    QTemporaryDir m_programFolder;
    QString programFolder() const { return m_programFolder.path() + "/"; }

    void showView(Program& p, int view)
    {
        switch (view) {
        case YearView: p.mainWindow->showYear(); break;
        case MonthView: p.mainWindow->showMonth(); break;
        case DayView: p.mainWindow->showDay(); break;
        }
        Settle(p);
    }

    // Lets the window follow its scroll bars, which come and go with the page.
    static void Settle(Program& p)
    {
        for (int i = 0; i < 3; ++i) {
            QTest::qWait(10);
            QCoreApplication::processEvents();
        }
        QCOMPARE(p.mainWindow->pageView()->pageSize(), p.state.geometry.pageRect.size());
    }

private Q_SLOTS:
    // Save proposes the view's name and writes a bitmap of the page's pixel size.
    void saveProposesTheViewsName_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("year") << 1 << "Year.bmp";
        QTest::newRow("month") << 2 << "Month.bmp";
        QTest::newRow("day") << 3 << "Day.bmp";
    }
    void saveProposesTheViewsName()
    {
        QFETCH(int, view);
        QFETCH(QString, proposed);
        QTemporaryDir home;
        WriteFile(home.path() + "/Almarin/almarin.csv", Family(40));
        Program p;
        p.start(home.path(), programFolder());
        p.show();
        showView(p, view);
        const QString file = home.filePath(proposed);
        p.platform.saveFileAnswers = {file};
        p.mainWindow->savePageAs();
        QCOMPARE(p.platform.questions, QStringList{proposed});
        QVERIFY(p.platform.errors.isEmpty());
        QImageReader reader(file);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        QCOMPARE(reader.size(), p.mainWindow->pageView()->size());
        QCOMPARE(reader.size(), p.state.geometry.pageRect.size());
        if (view == DayView)
            QCOMPARE(reader.size().height(), 40 * p.state.geometry.cellHeight);

        // Cancel writes nothing.
        QFile::remove(file);
        p.mainWindow->savePageAs();
        QVERIFY(!QFile::exists(file));
    }

    // A name without extension gets ".bmp"; other extensions choose the format.
    void saveChoosesTheFormatByExtension_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("none") << "page" << "page.bmp" << QByteArray("bmp");
        QTest::newRow("png") << "page.png" << "page.png" << QByteArray("png");
        QTest::newRow("jpg") << "page.JPG" << "page.JPG" << QByteArray("jpeg");
    }
    void saveChoosesTheFormatByExtension()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder());
        p.show();
        p.platform.saveFileAnswers = {home.filePath(answer)};
        p.mainWindow->savePageAs();
        QVERIFY(p.platform.errors.isEmpty());
        QImageReader reader(home.filePath(written));
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), p.mainWindow->pageView()->size());
    }

    // An extension that names no picture format, and a write that fails, are
    // told with the file's name; nothing is written.
    void saveFailuresAreTold()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder());
        p.show();
        const QString text = home.filePath("Year.txt");
        WriteFile(home.filePath("plain"), "x");
        const QString inAFile = home.filePath("plain/Year.png");
        p.platform.saveFileAnswers = {text, inAFile};
        p.mainWindow->savePageAs();
        p.mainWindow->savePageAs();
        QCOMPARE(p.platform.errors.size(), 2);
        QVERIFY(p.platform.errors[0].contains(text));
        QVERIFY(p.platform.errors[0].contains(".png"));
        QVERIFY(p.platform.errors[1].contains(inAFile));
        QVERIFY(p.platform.errors[1].contains("Reason: "));
        QVERIFY(!p.platform.errors[1].endsWith("Reason: "));
        QVERIFY(!QFile::exists(text));
        QCOMPARE(QDir(home.path()).entryList(QDir::Files), QStringList{"plain"});
        QCOMPARE(ReadAll(home.filePath("plain")), QByteArray("x"));
    }

    // A Day page too large for a picture offers a PDF instead.
    void tooLargeDayPageOffersAPdf()
    {
        QTemporaryDir home;
        WriteFile(home.path() + "/Almarin/almarin.csv", Family(3000));
        Program p;
        p.start(home.path(), programFolder());
        p.show();
        showView(p, DayView);
        const QSize size = p.state.geometry.pageRect.size();
        QVERIFY(qint64(size.width()) * size.height() > MaxPagePixels);

        // Declined: nothing is written.
        p.platform.saveFileAnswers = {home.filePath("Day.bmp")};
        p.platform.confirmAnswers = {false};
        p.mainWindow->savePageAs();
        QCOMPARE(p.platform.questions.size(), 2);
        QVERIFY(p.platform.questions[1].contains(QString("%1 x %2").arg(size.width()).arg(size.height())));
        QVERIFY(QDir(home.path()).entryList(QDir::Files).isEmpty());

        // Accepted: the PDF's name is proposed, and the PDF holds every row.
        p.platform.questions.clear();
        p.platform.saveFileAnswers = {home.filePath("Day.bmp"), home.filePath("Family")};
        p.platform.confirmAnswers = {true};
        p.mainWindow->savePageAs();
        QCOMPARE(p.platform.questions.last(), home.filePath("Day.pdf"));
        QVERIFY(p.platform.errors.isEmpty());
        const QString pdf = home.filePath("Family.pdf");
        QCOMPARE(PdfPageCount(pdf), (3000 + DayRowsPerScreen - 1) / DayRowsPerScreen);
        const QString last = PersonName(p.state.persons.at(2999));
        QVERIFY2(PdfText(pdf, PdfPageCount(pdf)).contains(last), qPrintable(last));
    }

    // The progress bar shows while the page is written, and the window
    // handles its events meanwhile; afterwards it is gone.
    void progressShowsWhileSaving()
    {
        QTemporaryDir home;
        WriteFile(home.path() + "/Almarin/almarin.csv", Family(300));
        Program p;
        p.start(home.path(), programFolder());
        p.show();
        p.mainWindow->showDay();
        auto* bar = p.mainWindow->findChild<QProgressBar*>("ProgressBar1");
        bool shown = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] { shown = shown || bar->isVisible(); });
        watch.start(0);
        QVERIFY(p.mainWindow->savePage(home.filePath("Day.pdf")));
        watch.stop();
        QVERIFY(shown);
        QVERIFY(!bar->isVisible());
        QCOMPARE(PdfPageCount(home.filePath("Day.pdf")), 20);
    }

    // The preview draws the page at the printer's size (the Month page
    // turned); switched twice, the page is the window's again.
    void previewToggledTwice_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("previewed");
        QTest::newRow("year, landscape") << 1 << 0 << QSize(3000, 2000);
        QTest::newRow("year, portrait") << 1 << 1 << QSize(2000, 3000);
        QTest::newRow("month") << 2 << 0 << QSize(2000, 3000);
        // The Day page's height follows its rows (none here: the scroll box's).
        QTest::newRow("day") << 3 << 0 << QSize(2000, 3000);
    }
    void previewToggledTwice()
    {
        QFETCH(int, view);
        QFETCH(int, orientation);
        QFETCH(QSize, previewed);
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder());
        p.state.settings.pageOrientation = orientation;
        p.show();
        showView(p, view);
        const QSize window = p.mainWindow->pageView()->size();
        QVERIFY(window.width() < 1500);

        p.mainWindow->action("ActionPreview1")->trigger();
        Settle(p);
        QVERIFY(p.state.view.previewMode);
        if (view == DayView) {
            QCOMPARE(p.mainWindow->pageView()->pageSize().width(), previewed.width());
            QCOMPARE(p.state.geometry.cellHeight, previewed.height() / DayRowsPerScreen);
        } else {
            QCOMPARE(p.mainWindow->pageView()->pageSize(), previewed);
        }
        QVERIFY(p.mainWindow->action("ActionPreview1")->isChecked());

        p.mainWindow->action("ActionPreview1")->trigger();
        Settle(p);
        QVERIFY(!p.state.view.previewMode);
        QCOMPARE(p.mainWindow->pageView()->size(), window);
        QVERIFY(!p.mainWindow->action("ActionPreview1")->isChecked());
    }

    // The printer set-up opens its dialog; a previewed page follows the paper.
    void printerSetup()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder());
        p.show();
        p.mainWindow->togglePreview();
        p.platform.printable = QSize(1500, 1000);
        p.mainWindow->setUpPrinter();
        QCOMPARE(p.platform.printerSetups, 1);
        QCOMPARE(p.mainWindow->pageView()->pageSize(), QSize(1500, 1000));
    }

    // Print asks the print dialog; on OK the page goes on the sheet fitted to
    // the printable area, in its top left corner.
    void printFitsThePage_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("preview");
        QTest::newRow("month") << 2 << false;
        QTest::newRow("month previewed") << 2 << true;
        QTest::newRow("year") << 1 << false;
    }
    void printFitsThePage()
    {
        QFETCH(int, view);
        QFETCH(bool, preview);
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder(), QDate(2026, 11, 4));
        p.show();
        p.state.settings.titleMode = 2;
        const PictureFile blue = PictureOf(Plain(Blue));
        for (PictureFile& picture : p.state.backgrounds.pictures)
            picture = blue;
        showView(p, view);
        if (preview)
            p.mainWindow->togglePreview();

        p.mainWindow->print();
        QCOMPARE(p.platform.printDialogs, 1);
        QVERIFY(p.platform.printedPages.isEmpty());

        p.platform.printDialogAnswer = true;
        p.mainWindow->print();
        QVERIFY(p.platform.errors.isEmpty());
        QCOMPARE(p.platform.printedPages.size(), 1);
        const auto& printed = p.platform.printedPages[0];
        const QSize page = p.mainWindow->pageView()->pageSize();
        QCOMPARE(printed.pageSize, page);
        QCOMPARE(printed.placed, QRect(QPoint(0, 0), FitToPrintable(page, p.platform.printable)));
        QCOMPARE(printed.documentName, view == YearView ? QString("Almarin Year") : QString("Almarin Month"));
        const QRect inside = printed.placed.adjusted(2, 2, -2, -2);
        QVERIFY(ShareOfColor(printed.sheet, inside, Blue, 0) > 0.8);
        const QRect beside = QRect(QPoint(0, 0), p.platform.printable).adjusted(printed.placed.width() + 1, 0, 0, 0);
        const QRect below = QRect(QPoint(0, 0), p.platform.printable).adjusted(0, printed.placed.height() + 1, 0, 0);
        QVERIFY(!beside.isEmpty() || !below.isEmpty());
        QCOMPARE(ShareOfColor(printed.sheet, beside.isEmpty() ? below : beside, Qt::white, 0), 1.0);
        // The window's page stays as it was.
        QCOMPARE(p.mainWindow->pageView()->pageSize(), page);
    }

    // Without a printer the user is told before the dialog, which can still
    // print into a file; a failed print is told.
    void printProblemsAreTold()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder());
        p.show();
        p.platform.printerProblemText = "No printer can be reached";
        p.mainWindow->print();
        QCOMPARE(p.platform.errors, QStringList{"No printer can be reached"});
        QCOMPARE(p.platform.printDialogs, 1);

        p.platform.printerProblemText.clear();
        p.platform.printDialogAnswer = true;
        p.platform.printError = "The printer is out of paper.";
        p.mainWindow->print();
        QCOMPARE(p.platform.errors.size(), 2);
        QVERIFY(p.platform.errors[1].contains("The printer is out of paper."));
        QVERIFY(!p.mainWindow->findChild<QProgressBar*>("ProgressBar1")->isVisible());
    }

    // A PDF is written on paper: the printer set-up's, once one was chosen
    // in this session, else the locale's (Letter in the US, A4 elsewhere),
    // turned to landscape as for printing.
    void pdfOnThePaper()
    {
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder(), QDate(2026, 3, 5));
        p.show(QSize(1000, 700));
        p.mainWindow->showMonth();
        const auto savedSize = [&](const QString& name) {
            const QString file = home.filePath(name);
            if (!p.mainWindow->savePage(file))
                return QSize();
            return PdfPageSize(file).toSize();
        };
        QCOMPARE(savedSize("us.pdf"), QSize(792, 612));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QSize german = savedSize("de.pdf");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(german, QSize(842, 595));

        // A cancelled set-up chooses nothing; a confirmed one its paper.
        p.mainWindow->setUpPrinter();
        QCOMPARE(savedSize("cancelled.pdf"), QSize(792, 612));
        p.platform.printerSetupAnswers.push_back(
            QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
        p.mainWindow->setUpPrinter();
        QCOMPARE(savedSize("a5.pdf"), QSize(595, 420));
        p.mainWindow->setUpPrinter();
        QCOMPARE(p.platform.printerSetups, 3);
        QCOMPARE(savedSize("still a5.pdf"), QSize(595, 420));
        QVERIFY(p.platform.errors.isEmpty());

        // The page lies fitted in the printable area's top left corner.
        const QImage sheet = RenderPdfPage(home.filePath("a5.pdf"), 72);
        const QSize page = p.state.geometry.pageRect.size();
        QPageLayout a5(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        const QRect printable = a5.paintRectPixels(300);
        const QSize fitted = FitToPrintable(page, printable.size());
        const QRect placed =
            QRectF(QPointF(printable.topLeft()) * 72.0 / 300, QSizeF(fitted) * 72.0 / 300).toAlignedRect();
        QCOMPARE(ShareOfColor(sheet, QRect(0, 0, sheet.width(), placed.top() - 1), Qt::white, 0), 1.0);
        QCOMPARE(ShareOfColor(sheet, QRect(placed.right() + 2, 0, sheet.width(), sheet.height()), Qt::white, 0), 1.0);
        QVERIFY(ShareOfColor(sheet, placed.adjusted(2, 2, -2, -2), Qt::white, 0) < 0.99);
    }
};

ALMARIN_TEST_MAIN(TestMainWindowOutput, QApplication)
#include "test_mainwindow_output.moc"
