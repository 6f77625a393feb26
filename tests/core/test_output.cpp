// Page output without windows: the print fitting, the proposed names, saving
// pictures and PDFs, and printing into Qt's own PDF output.

#include "core/output/printfit.h"
#include "pictures.h"
#include "core/output/pagefile.h"
#include "core/output/printpage.h"
#include "core/persons/personrecord.h"
#include "filehooks.h"
#include "pagefixture.h"
#include "pdftools.h"
#include "testfiles.h"
#include "testmain.h"
#include "unprivileged.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPdfWriter>
#include <QScopeGuard>

#include <cerrno>
#include <cmath>

#include <unistd.h>

using namespace almarin;
using namespace almarin::test;

namespace {

const QColor Blue(20, 40, 220);

// A picture of one colour, for backgrounds.
QImage Plain(QColor color)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The page of a view as the window would have it after drawing it at `size`.
PageSource Shown(PageWorld& w, int view, QSize size)
{
    QImage ready;
    switch (view) {
    case YearView: ready = w.year(size); break;
    case MonthView: ready = w.month(size); break;
    default: LayoutDayPage(size, size.height(), w.view, w.geometry); break;
    }
    return PageSourceFor(view, w.inputs(), w.geometry, ready);
}

// A paper as large as the page at 96 pixels an inch, without margins: the
// page fills it exactly, at the PDF's 300 dots an inch. Given upright, as
// papers are; the PDF turns it.
QPageLayout PaperOfThePage(QSize page)
{
    const QSizeF points = QSizeF(std::min(page.width(), page.height()), std::max(page.width(), page.height())) * 72.0 / 96;
    return QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                       QMarginsF());
}

// The largest peak of resident memory since the last reset, in bytes.
qint64 PeakMemory()
{
    const QByteArray status = ReadAll("/proc/self/status");
    const auto m = QRegularExpression("VmHWM:\\s*(\\d+) kB").match(QString::fromLatin1(status));
    return m.captured(1).toLongLong() * 1024;
}

void ResetPeakMemory()
{
    QFile refs("/proc/self/clear_refs");
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

} // namespace

class TestOutput : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void fitToPrintable_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("fitted");
        // A printable area of 3000 x 2000 throughout.
        QTest::newRow("small, wide: enlarged to the width") << QSize(600, 400) << QSize(3000, 2000);
        QTest::newRow("small, tall: enlarged to the height") << QSize(400, 600) << QSize(1333, 2000);
        QTest::newRow("as wide as the paper: kept") << QSize(3000, 1000) << QSize(3000, 1000);
        QTest::newRow("too large: shrunk to width, then height") << QSize(4500, 3600) << QSize(2500, 2000);
        QTest::newRow("small square: enlarged, then shrunk to the height") << QSize(500, 500) << QSize(2000, 2000);
        QTest::newRow("too tall only: shrunk to the height") << QSize(2000, 3000) << QSize(1333, 2000);
        QTest::newRow("too wide only: shrunk to the width") << QSize(6000, 1000) << QSize(3000, 500);
        QTest::newRow("small, tall: the width truncated") << QSize(250, 350) << QSize(1428, 2000);
        QTest::newRow("no page") << QSize(0, 0) << QSize();
    }
    void fitToPrintable()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, fitted);
        QCOMPARE(FitToPrintable(image, QSize(3000, 2000)), fitted);
    }

    void proposedNames_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("name");
        QTest::newRow("year") << 1 << "Year.bmp";
        QTest::newRow("month") << 2 << "Month.bmp";
        QTest::newRow("day") << 3 << "Day.bmp";
        QTest::newRow("none") << 0 << "";
        QTest::newRow("unknown") << 4 << "";
    }
    void proposedNames()
    {
        QFETCH(int, view);
        QFETCH(QString, name);
        QCOMPARE(ProposedPageFileName(view), name);
    }

    void pictureFormats_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bmp") << "Month.bmp" << QByteArray("bmp");
        QTest::newRow("capital PNG") << "Month.PNG" << QByteArray("png");
        QTest::newRow("jpg") << "a.b/Month.jpg" << QByteArray("jpg");
        QTest::newRow("jpeg") << "Month.jpeg" << QByteArray("jpeg");
        QTest::newRow("text") << "Month.txt" << QByteArray();
        QTest::newRow("pdf is no picture") << "Month.pdf" << QByteArray();
        QTest::newRow("no extension") << "Month" << QByteArray();
        QTest::newRow("dot folder, no extension") << "a.png/Month" << QByteArray();
    }
    void pictureFormats()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        QCOMPARE(PictureFormatOf(file), format);
        QCOMPARE(IsPdfPath(file), file.endsWith(".pdf"));
    }

    // The file holds the page at its pixel size in the format its extension
    // names; the lossless ones hold exactly the page's pixels, whether the
    // page was a ready picture (Month) or is drawn in bands (Day).
    void savedPictures_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("exact");
        QTest::newRow("month bmp") << 2 << "bmp" << QByteArray("bmp") << true;
        QTest::newRow("month png") << 2 << "png" << QByteArray("png") << true;
        QTest::newRow("month jpg") << 2 << "jpg" << QByteArray("jpeg") << false;
        QTest::newRow("year jpeg") << 1 << "jpeg" << QByteArray("jpeg") << false;
        QTest::newRow("day png, drawn in bands") << 3 << "png" << QByteArray("png") << true;
        QTest::newRow("day bmp, drawn in bands") << 3 << "bmp" << QByteArray("bmp") << true;
    }
    void savedPictures()
    {
        QFETCH(int, view);
        QFETCH(QString, extension);
        QFETCH(QByteArray, format);
        QFETCH(bool, exact);
        PageWorld w(QDate(2026, 11, 4));
        QStringList family;
        for (int i = 0; i < 120; ++i)
            family << QString::asprintf("11%02d1990Person %d", i % 28 + 1, i);
        w.setPersons(family);
        w.view.rangeView = AllPersons;
        ComputeVisibleRange(w.view, w.persons);
        w.backgrounds.pictures[BackgroundDay] = PictureOf(Plain(QColor(250, 240, 200)));

        const PageSource page = Shown(w, view, QSize(700, 500));
        QVERIFY(!page.isNull());
        const QString file = path("page." + extension);
        const FileResult saved = SavePagePicture(page, file, PictureFormatOf(file));
        QVERIFY2(saved.ok, qPrintable(saved.error));

        QImageReader reader(file);
        QCOMPARE(reader.format(), format);
        const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(back.size(), page.size);
        if (view == DayView)
            QCOMPARE(page.size, QSize(700, 33 * 120));
        if (exact) {
            const QImage drawn = view == DayView ? w.day(QSize(700, 500)) : page.ready;
            QCOMPARE(back, drawn.convertToFormat(QImage::Format_RGB32));
        }
    }

    void failedWrites_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder is a file") << "file";
        QTest::newRow("name is a folder") << "folder";
        QTest::newRow("read-only folder") << "readonly";
    }
    // A write that fails says why, and leaves nothing behind.
    void failedWrites()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString target;
        if (kind == "file") {
            WriteFile(dir.filePath("plain"), "x");
            target = dir.filePath("plain/Month.png");
        } else if (kind == "folder") {
            QDir(dir.path()).mkdir("Month.png");
            QDir(dir.path()).mkdir("Month.pdf");
            target = dir.filePath("Month.png");
        } else {
            ALMARIN_RUN_UNPRIVILEGED_WHEN_ROOT();
            QDir(dir.path()).mkdir("locked");
            QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
            target = dir.filePath("locked/Month.png");
            QVERIFY(access(qPrintable(dir.filePath("locked")), W_OK) != 0);
        }
        const auto unlock = qScopeGuard([&] {
            if (kind == "readonly")
                QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        PageWorld w(QDate(2026, 11, 4));
        const PageSource page = Shown(w, MonthView, QSize(300, 200));
        for (const QString& file : {target, QString(target).replace(".png", ".pdf")}) {
            const FileResult result = IsPdfPath(file) ? SavePagePdf(page, file, "Month", DefaultPdfPaper())
                                                      : SavePagePicture(page, file, "png");
            QVERIFY(!result.ok);
            QVERIFY(!result.error.isEmpty());
            QVERIFY(!QFileInfo(file).isFile());
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), kind == "file" ? 1 : 0);
        QVERIFY(QDir(dir.filePath("locked")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // A write that fails at its last step, as the new file is to replace the
    // old one (the disk full at the end), says why and leaves the old file
    // whole and nothing beside it; every step before fails the same way.
    void failureAtTheEndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("step");
        for (const char* name : {"Month.png", "Month.jpg", "Month.bmp", "Month.pdf"}) {
            QTest::addRow("%s, replace", name) << name << int(FileStep::Commit);
            QTest::addRow("%s, flush", name) << name << int(FileStep::Flushed);
        }
        QTest::newRow("Month.png, write") << "Month.png" << int(FileStep::Written);
        QTest::newRow("Month.pdf, open") << "Month.pdf" << int(FileStep::Opened);
    }
    void failureAtTheEndKeepsTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(int, step);
        QTemporaryDir dir;
        const QString file = dir.filePath(name);
        WriteFile(file, "the old page");
        PageWorld w(QDate(2026, 11, 4));
        const PageSource page = Shown(w, MonthView, QSize(300, 200));
        const auto save = [&] {
            return IsPdfPath(file) ? SavePagePdf(page, file, "Month", DefaultPdfPaper())
                                   : SavePagePicture(page, file, PictureFormatOf(file));
        };
        FileResult result;
        {
            const FileStepFault fault(FileStep(step), ENOSPC);
            result = save();
        }
        QVERIFY(!result.ok);
        QCOMPARE(result.error, qt_error_string(ENOSPC));
        QCOMPARE(ReadAll(file), QByteArray("the old page"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        // The same save without the fault replaces it.
        QVERIFY(save().ok);
        QVERIFY(ReadAll(file) != QByteArray("the old page"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // In the PDF, the texts are texts: extracted back, they hold the month
    // and the persons.
    void pdfTextsAreTexts()
    {
        PageWorld w(QDate(2026, 11, 4));
        w.setPersons({"11041990Maria Sokolova", "11171985Pavel Lebedev"});
        const PageSource page = Shown(w, MonthView, QSize(1400, 1000));
        const QString file = path("Month.pdf");
        const FileResult saved = SavePagePdf(page, file, "Month", DefaultPdfPaper());
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(PdfPageCount(file), 1);
        const QString text = PdfText(file);
        QVERIFY2(text.contains("November"), qPrintable(text));
        QVERIFY(text.contains("Maria Sokolova"));
        QVERIFY(text.contains("Pavel Lebedev"));
        QVERIFY2(text.contains("Wed"), qPrintable(text));
        QCOMPARE(PdfPictureCount(file), 0);
    }

    // A photo goes into the PDF at the resolution it is printed at, not at
    // the few pixels it has on the screen.
    void pdfPhotosAreSharp()
    {
        PageWorld w(QDate(2026, 11, 4));
        w.setPersons({"11041990Maria Sokolova"});
        w.savePhoto("Maria Sokolova", Qt::red, QSize(1200, 1200));
        const PageSource page = Shown(w, MonthView, QSize(1400, 1000));
        const int side = w.geometry.cellHeight / 3;
        const QString file = path("Photo.pdf");
        QVERIFY(SavePagePdf(page, file, "Month", PaperOfThePage(page.size)).ok);
        const QList<QSize> pictures = PdfPictureSizes(file);
        QCOMPARE(pictures.size(), 1);
        // 96 page pixels an inch, pictures at 300 dots an inch.
        const int printed = int(std::ceil(side * 300.0 / 96));
        QCOMPARE(pictures[0], QSize(printed, printed));
    }

    // The transparent title has no PDF form: its box is merged as a picture
    // (page := page OR NOT title) over what lies under it, and the rest stays
    // text. On a black page the title shows in its inverse colour, as on the
    // screen.
    void transparentTitleInAPdf()
    {
        PageWorld w(QDate(2026, 11, 4));
        w.setPersons({"11041990Maria Sokolova"});
        w.backgrounds.pictures[11] = PictureOf(Plain(Qt::black));
        w.settings.titleTransparent = 1;
        const QColor title = SlotColor[2];
        const QColor inverse(255 - title.red(), 255 - title.green(), 255 - title.blue());
        const PageSource page = Shown(w, MonthView, QSize(1400, 1000));
        const QString file = path("Transparent.pdf");
        QVERIFY(SavePagePdf(page, file, "Month", PaperOfThePage(page.size)).ok);
        QVERIFY(PdfText(file).contains("Maria Sokolova"));
        QCOMPARE(PdfPictureCount(file), 2);  // the background and the title's box

        // Rendered at the page's own pixels: where the screen shows the
        // title's inverse colour, so does the PDF.
        const QImage rendered = RenderPdfPage(file, 96);
        QCOMPARE(rendered.size(), QSize(1400, 1000));
        const QRect middle(300, 300, 800, 400);
        const double onScreen = ShareOfColor(page.ready, middle, inverse, 10);
        QVERIFY(onScreen > 0.05);
        QVERIFY2(std::abs(ShareOfColor(rendered, middle, inverse) - onScreen) < 0.05,
                 qPrintable(QString::number(ShareOfColor(rendered, middle, inverse))));
        // Around the title the page is black, as under it.
        QVERIFY(ShareOfColor(rendered, QRect(300, 960, 1100, 40), Qt::black, 10) > 0.9);
    }

    // Without a paper chosen, a PDF is on the locale's paper: Letter where
    // the US units are used, A4 elsewhere.
    void defaultPdfPaper_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("paper");
        QTest::newRow("C") << "C" << int(QPageSize::A4);
        QTest::newRow("Russian") << "ru_RU" << int(QPageSize::A4);
        QTest::newRow("German") << "de_DE" << int(QPageSize::A4);
        QTest::newRow("British") << "en_GB" << int(QPageSize::A4);
        QTest::newRow("American") << "en_US" << int(QPageSize::Letter);
        QTest::newRow("Canadian English") << "en_CA" << int(QPageSize::A4);
    }
    void defaultPdfPaper()
    {
        QFETCH(QString, locale);
        QFETCH(int, paper);
        const QPageLayout layout = DefaultPdfPaper(QLocale(locale));
        QCOMPARE(int(layout.pageSize().id()), paper);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
        QVERIFY(layout.isValid());
    }

    // The PDF's page is the paper, turned to landscape as for printing, and
    // the page lies fitted in the top left corner of its printable area.
    void pdfPageIsThePaper_data()
    {
        QTest::addColumn<QPageLayout>("paper");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("points");
        const QMarginsF tenMm(10, 10, 10, 10);
        QTest::newRow("A4, wide page") << DefaultPdfPaper(QLocale("de_DE")) << QSize(1400, 1000) << QSize(842, 595);
        QTest::newRow("Letter, wide page") << DefaultPdfPaper(QLocale("en_US")) << QSize(1400, 1000) << QSize(792, 612);
        QTest::newRow("A4, tall page") << DefaultPdfPaper(QLocale("de_DE")) << QSize(700, 1000) << QSize(842, 595);
        QTest::newRow("A5 chosen upright, no margins")
            << QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF()) << QSize(1400, 1000)
            << QSize(595, 420);
        QTest::newRow("Legal, 20 mm margins")
            << QPageLayout(QPageSize(QPageSize::Legal), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                           QPageLayout::Millimeter)
            << QSize(3000, 600) << QSize(1008, 612);
    }
    void pdfPageIsThePaper()
    {
        QFETCH(QPageLayout, paper);
        QFETCH(QSize, image);
        QFETCH(QSize, points);
        PageWorld w(QDate(2026, 11, 4));
        w.backgrounds.pictures[11] = PictureOf(Plain(Blue));
        w.settings.titleMode = 2;
        const PageSource page = Shown(w, MonthView, image);
        const QString file = path("Paper.pdf");
        const FileResult saved = SavePagePdf(page, file, "Month", paper);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(PdfPageCount(file), 1);
        QCOMPARE(PdfPageSize(file).toSize(), points);

        // Where printing would put it: fitted into the printable area at
        // 300 dots an inch, from the margins' corner.
        QPageLayout landscape = paper;
        landscape.setOrientation(QPageLayout::Landscape);
        const QRect printable = landscape.paintRectPixels(300);
        const QSize fitted = FitToPrintable(image, printable.size());
        QVERIFY(fitted.width() == printable.width() || fitted.height() == printable.height());
        const QRect placed = QRectF(QPointF(printable.topLeft()) * 72.0 / 300, QSizeF(fitted) * 72.0 / 300).toAlignedRect();
        const QImage sheet = RenderPdfPage(file, 72);
        QCOMPARE(sheet.size(), points);
        QVERIFY(ShareOfColor(sheet, placed.adjusted(4, 4, -4, -4), Blue) > 0.7);
        const QRect all(QPoint(0, 0), points);
        QCOMPARE(ShareOfColor(sheet, QRect(0, 0, points.width(), placed.top() - 2), Qt::white, 0),
                 placed.top() > 2 ? 1.0 : 0.0);
        QCOMPARE(ShareOfColor(sheet, all.adjusted(placed.right() + 3, 0, 0, 0), Qt::white, 0),
                 placed.right() + 3 < points.width() ? 1.0 : 0.0);
        QCOMPARE(ShareOfColor(sheet, all.adjusted(0, placed.bottom() + 3, 0, 0), Qt::white, 0),
                 placed.bottom() + 3 < points.height() ? 1.0 : 0.0);
    }

    // A long Day page on paper: a sheet per screen of rows, every sheet at
    // the same scale, the last one's few rows not enlarged.
    void longDayPageOnPaper()
    {
        PageWorld w(QDate(2026, 5, 5));
        QStringList family;
        for (int i = 0; i < 25; ++i)
            family << QString::asprintf("05%02d1950Person %02d", i % 28 + 1, i);
        w.setPersons(family);
        w.view.rangeView = AllPersons;
        ComputeVisibleRange(w.view, w.persons);
        const PageSource page = Shown(w, DayView, QSize(800, 600));
        QVERIFY(page.sheetHeight > 0);
        const int sheets = (page.size.height() + page.sheetHeight - 1) / page.sheetHeight;
        QVERIFY(sheets >= 2);
        QVERIFY(page.size.height() % page.sheetHeight != 0);
        const QString file = path("Day.pdf");
        QVERIFY(SavePagePdf(page, file, "Day", DefaultPdfPaper(QLocale("de_DE"))).ok);
        QCOMPARE(PdfPageCount(file), sheets);
        QCOMPARE(PdfPageSize(file).toSize(), QSize(842, 595));
        const QImage first = RenderPdfPage(file, 72, 1);
        const QImage last = RenderPdfPage(file, 72, sheets);
        const int lastRows = page.size.height() - (sheets - 1) * page.sheetHeight;
        // On the last sheet the paper below its rows is white, where the
        // first sheet, at the same scale, has rows.
        QPageLayout a4 = DefaultPdfPaper(QLocale("de_DE"));
        const QRect printable = a4.paintRectPixels(300);
        const QSize fitted = FitToPrintable(QSize(page.size.width(), page.sheetHeight), printable.size());
        const double pointsPerRow = fitted.height() * 72.0 / 300 / page.sheetHeight;
        const int top = int(printable.top() * 72.0 / 300);
        const int endOfLast = top + int(std::ceil(lastRows * pointsPerRow));
        QCOMPARE(ShareOfColor(last, QRect(0, endOfLast + 2, last.width(), last.height() - endOfLast - 2), Qt::white, 0), 1.0);
        QVERIFY(ShareOfColor(first, QRect(0, endOfLast + 2, first.width(), top + int(fitted.height() * 72.0 / 300) - endOfLast - 4), Qt::white, 0) < 1.0);
    }

    // A few persons on a window whose height is not a whole number of rows:
    // the Day page is one sheet of paper, whatever the few spare pixels.
    void shortDayPageIsOneSheet_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("whole rows") << 600;
        QTest::newRow("one pixel spare") << 601;
        QTest::newRow("fourteen pixels spare") << 614;
        QTest::newRow("a window as maximised") << 926;
    }
    void shortDayPageIsOneSheet()
    {
        QFETCH(int, height);
        PageWorld w(QDate(2026, 5, 5));
        w.setPersons({"05051950Ann", "06061960Bob", "07071970Cid"});
        w.view.rangeView = AllPersons;
        ComputeVisibleRange(w.view, w.persons);
        const PageSource page = Shown(w, DayView, QSize(800, height));
        QCOMPARE(page.size.height(), height);
        QCOMPARE(page.sheetHeight, 0);
        const QString file = path("Day.pdf");
        QVERIFY(SavePagePdf(page, file, "Day", DefaultPdfPaper(QLocale("de_DE"))).ok);
        QCOMPARE(PdfPageCount(file), 1);
    }

    // Qt's own PDF output as a printer: the page lies on a landscape sheet in
    // the top left corner of the printable area, fitted as the print fitting says.
    void printIntoQtsPdfOutput()
    {
        PageWorld w(QDate(2026, 11, 4));
        w.backgrounds.pictures[11] = PictureOf(Plain(Blue));
        w.settings.titleMode = 2;
        const PageSource page = Shown(w, MonthView, QSize(600, 400));
        const QString file = path("Printed.pdf");
        QRectF margin;
        QSize fitted;
        {
            QPdfWriter writer(file);
            writer.setResolution(300);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
            QCOMPARE(PrintPageImage(writer, page), QString());
            margin = writer.pageLayout().paintRect(QPageLayout::Point);
            fitted = FitToPrintable(page.size, QSize(writer.width(), writer.height()));
        }
        // Landscape A4 less 10 mm margins, at 300 dpi: the page fills the width.
        QVERIFY(qAbs(fitted.width() - 3272) <= 3);
        QCOMPARE(fitted.height(), fitted.width() * 2 / 3);
        QCOMPARE(PdfPageCount(file), 1);
        QCOMPARE(PdfPageSize(file).toSize(), QSize(842, 595));

        // At 72 dpi a pixel is a point: the page lies from the margin's corner
        // at 10 mm, its printer pixels turned into points.
        const QImage sheet = RenderPdfPage(file, 72);
        const QRect placed = QRectF(margin.topLeft(), QSizeF(fitted) * 72.0 / 300).toAlignedRect();
        QCOMPARE(placed.topLeft(), QPoint(28, 28));
        QVERIFY(ShareOfColor(sheet, placed.adjusted(4, 4, -4, -4), Blue) > 0.7);
        QCOMPARE(ShareOfColor(sheet, QRect(0, 0, 842, 26), Qt::white, 0), 1.0);
        QCOMPARE(ShareOfColor(sheet, QRect(0, 0, 26, 595), Qt::white, 0), 1.0);
        QCOMPARE(ShareOfColor(sheet, QRect(0, placed.bottom() + 3, 842, 20), Qt::white, 0), 1.0);
    }

    // A Day page of 100,000 persons is 4 million pixels tall: no picture,
    // but a PDF of a sheet per screen of rows, written a band at a time in
    // bounded memory.
    void dayPageOfAHundredThousandPersons()
    {
        PageWorld w(QDate(2026, 5, 5));
        QStringList family;
        family.reserve(100000);
        for (int i = 0; i < 100000; ++i)
            family << QString::asprintf("%02d%02d1950Person %06d", i % 12 + 1, i % 28 + 1, i);
        w.setPersons(family);
        w.view.rangeView = AllPersons;
        ComputeVisibleRange(w.view, w.persons);
        const PageSource page = Shown(w, DayView, QSize(800, 600));
        QCOMPARE(page.size, QSize(800, 4000000));
        QCOMPARE(page.sheetHeight, 600);

        QVERIFY(PictureTooLarge(page.size));
        const QString picture = path("Day.png");
        QVERIFY(!SavePagePicture(page, picture, "png").ok);
        QVERIFY(!QFile::exists(picture));

        const QString file = path("Day.pdf");
        ResetPeakMemory();
        const qint64 before = PeakMemory();
        qint64 lastDone = 0;
        qint64 steps = 0;
        const FileResult saved = SavePagePdf(page, file, "Day", DefaultPdfPaper(), [&](qint64 done, qint64 total) {
            QVERIFY(done > lastDone && done <= total);
            lastDone = done;
            steps = total;
        });
        const qint64 grown = PeakMemory() - before;
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(lastDone, steps);
        // The picture would take 12.8 GB.
        QVERIFY2(grown < qint64(200) << 20, qPrintable(QString("grew by %1 MB").arg(grown >> 20)));
        QCOMPARE(PdfPageCount(file), 6667);
        QVERIFY(PdfText(file, 1, 1).contains(PersonName(w.persons.at(0))));
        QVERIFY(PdfText(file, 6667, 6667).contains(PersonName(w.persons.at(99999))));
    }
};

ALMARIN_TEST_MAIN(TestOutput, QGuiApplication)
#include "test_output.moc"
