// The year as a wall calendar: the pages chosen, the PDF of the cover and the
// twelve months (its pages, sizes, texts and backgrounds, read back with
// poppler), stopping half way, and Qt's PDF printer as the paged device.

#include "core/output/sheets.h"
#include "pictures.h"
#include "core/output/yearcalendar.h"
#include "pagefixture.h"
#include "pdftools.h"
#include "testfiles.h"
#include "testmain.h"

#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>

using namespace almarin;
using namespace almarin::test;

namespace {

QImage Plain(QColor color)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A distinct background colour for each month.
QColor MonthColor(int month)
{
    return QColor::fromHsv((month * 29) % 360, 200, 210);
}

struct CalendarWorld : PageWorld {
    CalendarWorld() : PageWorld(QDate(2026, 12, 15))
    {
        setPersons({"01201990Ann Smith", "07041985Jules Verne", "12311987Zoe Winter"});
        for (int m = 1; m <= 12; ++m)
            backgrounds.pictures[size_t(m)] = PictureOf(Plain(MonthColor(m)));
        backgrounds.pictures[BackgroundYear] = PictureOf(Plain(Qt::darkGray));
    }
};

} // namespace

class TestYearCalendar : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void pagesChosen()
    {
        YearCalendarChoice choice = YearCalendarChoice::Whole(2027, 0);
        QCOMPARE(YearCalendarPages(choice), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        choice.cover = false;
        choice.months.fill(false);
        choice.months[3] = choice.months[12] = true;
        QCOMPARE(YearCalendarPages(choice), (QList<int>{3, 12}));
        QCOMPARE(YearCalendarDocument(CalendarWorld().inputs(), choice).sheets, 2);
        QCOMPARE(ProposedCalendarFileName("Calendar %1", 2027), QString("Calendar 2027.pdf"));
    }

    // The proposed name follows the language's pattern; an edited language
    // file cannot make it a path, a hidden file or nothing.
    void proposedFileName_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::newRow("German") << "Kalender %1" << "Kalender 2027.pdf";
        QTest::newRow("Russian") << QString::fromUtf8("Календарь %1") << QString::fromUtf8("Календарь 2027.pdf");
        QTest::newRow("no year in it") << "Wall" << "Wall.pdf";
        QTest::newRow("folders") << "../../etc/%1" << "etc2027.pdf";
        QTest::newRow("backslashes") << "a\\b %1" << "ab 2027.pdf";
        QTest::newRow("hidden") << ".%1" << "2027.pdf";
        QTest::newRow("control characters") << "\tCal\n%1\r" << "Cal2027.pdf";
        QTest::newRow("empty") << "" << "2027.pdf";
        QTest::newRow("blanks") << "   " << "2027.pdf";
    }
    void proposedFileName()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        QCOMPARE(ProposedCalendarFileName(pattern, 2027), name);
    }

    // Thirteen A4 pages, the cover the Year page of the chosen year (not the
    // shown one), each month with its name, its persons and its background.
    void wholeYearAsOnePdf_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("paper");
        QTest::addColumn<QSize>("points");
        QTest::newRow("A4 landscape") << 0 << 0 << QSize(842, 595);
        QTest::newRow("A3 portrait") << 1 << 1 << QSize(842, 1191);
    }
    void wholeYearAsOnePdf()
    {
        QFETCH(int, orientation);
        QFETCH(int, paper);
        QFETCH(QSize, points);
        CalendarWorld w;
        w.settings.titleMode = 0;
        const QString file = path(QString("Calendar %1.pdf").arg(orientation));
        YearCalendarChoice choice = YearCalendarChoice::Whole(2027, orientation);
        choice.paper = paper;
        choice.style = PageClassic;  // the screen pages on paper
        QList<int> told;
        const SheetResult result = SaveSheetsPdf(YearCalendarDocument(w.inputs(), choice), YearCalendarPaper(paper),
                                                 file, "Calendar 2027", [&](int done, int total) {
                                                     told << done;
                                                     return total == 13;
                                                 });
        QCOMPARE(int(result.outcome), int(SheetOutcome::Done));
        QCOMPARE(result.sheets, 13);
        QCOMPARE(told, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
        QCOMPARE(PdfPageCount(file), 13);
        QCOMPARE(PdfPageSize(file).toSize(), points);
        const QString info = QString::fromUtf8(RunTool("pdfinfo", {"-f", "1", "-l", "13", file}));
        QList<QSize> sizes;
        for (auto it = QRegularExpression("Page +\\d+ size: +([0-9.]+) x ([0-9.]+) pts").globalMatch(info); it.hasNext();) {
            const auto m = it.next();
            sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()).toSize();
        }
        QCOMPARE(sizes, QList<QSize>(13, points));

        // The texts: the cover has the year and all names; a month page its
        // own name and persons, none of another month's.
        const QString cover = PdfText(file, 1, 1);
        QVERIFY(cover.contains("2027"));
        QVERIFY(cover.contains("Ann Smith"));
        QVERIFY(cover.contains("Zoe Winter"));
        for (int m = 1; m <= 12; ++m) {
            const QString text = PdfText(file, m + 1, m + 1);
            QVERIFY2(text.contains(w.texts.monthNames[size_t(m)]), qPrintable(QString("page %1").arg(m + 1)));
            QCOMPARE(text.contains("Ann Smith"), m == 1);
            QCOMPARE(text.contains("Jules Verne"), m == 7);
            QCOMPARE(text.contains("Zoe Winter"), m == 12);
        }

        // The pages as pixels: each month's background fills its page, the
        // cover has the year's.
        for (int page : {1, 2, 8, 13}) {
            const QImage pixels = RenderPdfPage(file, 20, page);
            QVERIFY(std::abs(pixels.width() - points.width() * 20 / 72) <= 1);
            const QColor expected = page == 1 ? QColor(Qt::darkGray) : MonthColor(page - 1);
            // The corners lie outside the grid and the title.
            const QRect corner(0, pixels.height() - 4, 6, 4);
            QVERIFY2(ShareOfColor(pixels, corner, expected, 12) > 0.9, qPrintable(QString("page %1").arg(page)));
        }
    }

    // The sheets made for paper: each month's sheet has its name and the year
    // as text, and two persons of one day show both their faces.
    void wallCalendarSheets_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("paper");
        QTest::newRow("A4 landscape") << 0 << 0;
        QTest::newRow("Letter portrait") << 1 << 2;
    }
    void wallCalendarSheets()
    {
        QFETCH(int, orientation);
        QFETCH(int, paper);
        CalendarWorld w;
        w.setPersons({"01201990Ann Smith", "03151990Red Face", "03151991Blue Face", "07041985Jules Verne"});
        w.savePhoto("Red Face", QColor(230, 20, 20), QSize(300, 400));
        w.savePhoto("Blue Face", QColor(20, 20, 230), QSize(400, 300));
        const QString file = path(QString("Wall %1.pdf").arg(orientation));
        YearCalendarChoice choice = YearCalendarChoice::Whole(2027, orientation);
        choice.paper = paper;
        QCOMPARE(choice.style, int(PageWallCalendar));
        const SheetResult result = SaveSheetsPdf(YearCalendarDocument(w.inputs(), choice), YearCalendarPaper(paper), file, "c");
        QCOMPARE(int(result.outcome), int(SheetOutcome::Done));
        QCOMPARE(PdfPageCount(file), 13);
        QVERIFY(PdfText(file, 1, 1).contains("2027"));
        for (int m = 1; m <= 12; ++m) {
            const QString text = PdfText(file, m + 1, m + 1).simplified();
            QVERIFY2(text.contains(w.texts.monthNames[size_t(m)] + " 2027"), qPrintable(text));
            QCOMPARE(text.contains("Red Face"), m == 3);
        }
        // March as pixels: both photographs, each a good square of its colour.
        const QImage march = RenderPdfPage(file, 72, 4);
        QVERIFY(!march.isNull());
        const auto count = [&](QColor c) {
            return ShareOfColor(march, march.rect(), c, 40) * march.width() * march.height();
        };
        QVERIFY2(count(QColor(230, 20, 20)) > 60, qPrintable(QString::number(count(QColor(230, 20, 20)))));
        QVERIFY2(count(QColor(20, 20, 230)) > 60, qPrintable(QString::number(count(QColor(20, 20, 230)))));
        // The margins stay white.
        QVERIFY(ShareOfColor(march, QRect(0, 0, march.width(), 20), Qt::white, 3) > 0.99);
        QVERIFY(ShareOfColor(march, QRect(0, march.height() - 20, march.width(), 20), Qt::white, 3) > 0.99);
    }

    // One sheet as a picture for the dialog's preview: the paper's shape,
    // the month's background in its picture area, white margins.
    void sheetPreviewImage_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("style");
        QTest::addColumn<QSize>("size");
        QTest::newRow("wall, landscape") << 0 << int(PageWallCalendar) << QSize(400, 283);
        QTest::newRow("wall, portrait") << 1 << int(PageWallCalendar) << QSize(283, 400);
        QTest::newRow("classic, landscape") << 0 << int(PageClassic) << QSize(400, 283);
    }
    void sheetPreviewImage()
    {
        QFETCH(int, orientation);
        QFETCH(int, style);
        QFETCH(QSize, size);
        CalendarWorld w;
        YearCalendarChoice choice = YearCalendarChoice::Whole(2027, orientation);
        choice.style = style;
        const QImage sheet = YearCalendarSheetImage(w.inputs(), choice, 7, QSize(400, 400));
        QCOMPARE(sheet.size(), size);
        QVERIFY(ShareOfColor(sheet, sheet.rect(), MonthColor(7), 12) > 0.2);
        QVERIFY(ShareOfColor(sheet, sheet.rect(), MonthColor(6), 12) < 0.01);
        if (style == PageWallCalendar)
            QVERIFY(ShareOfColor(sheet, QRect(0, 0, sheet.width(), 6), Qt::white, 3) > 0.99);
    }

    // Stopped half way, the PDF leaves nothing: neither a new file nor a
    // change to the one already there.
    void stoppedHalfWayLeavesNoHalfFile()
    {
        CalendarWorld w;
        const SheetDocument document = YearCalendarDocument(w.inputs(), YearCalendarChoice::Whole(2027, 0));
        const auto stopAt6 = [](int done, int) { return done < 6; };
        const QString fresh = path("fresh.pdf");
        SheetResult result = SaveSheetsPdf(document, YearCalendarPaper(0), fresh, "x", stopAt6);
        QCOMPARE(int(result.outcome), int(SheetOutcome::Cancelled));
        QCOMPARE(result.sheets, 6);
        QVERIFY(!QFile::exists(fresh));
        QCOMPARE(QDir(m_dir.path()).entryList({"fresh*"}, QDir::Files), QStringList());

        const QString old = path("old.pdf");
        WriteFile(old, "the calendar of last year");
        result = SaveSheetsPdf(document, YearCalendarPaper(0), old, "x", stopAt6);
        QCOMPARE(int(result.outcome), int(SheetOutcome::Cancelled));
        QCOMPARE(ReadAll(old), QByteArray("the calendar of last year"));
        QCOMPARE(QDir(m_dir.path()).entryList({"old*"}, QDir::Files), QStringList{"old.pdf"});

        // Stopped after the first sheet, the same; a stop asked after the
        // last sheet comes too late to stop anything.
        result = SaveSheetsPdf(document, YearCalendarPaper(0), old, "x", [](int, int) { return false; });
        QCOMPARE(int(result.outcome), int(SheetOutcome::Cancelled));
        QCOMPARE(ReadAll(old), QByteArray("the calendar of last year"));
        result = SaveSheetsPdf(document, YearCalendarPaper(0), old, "x", [](int done, int) { return done < 13; });
        QCOMPARE(int(result.outcome), int(SheetOutcome::Done));
        QCOMPARE(PdfPageCount(old), 13);
    }

    // A folder that cannot be written fails with the reason, and leaves nothing.
    void unwritableFolderFails()
    {
        CalendarWorld w;
        const SheetDocument document = YearCalendarDocument(w.inputs(), YearCalendarChoice::Whole(2027, 0));
        const SheetResult result = SaveSheetsPdf(document, YearCalendarPaper(0), path("no/such/folder/c.pdf"), "x");
        QCOMPARE(int(result.outcome), int(SheetOutcome::Failed));
        QVERIFY(!result.error.isEmpty());
        SheetDocument none;
        QCOMPARE(int(SaveSheetsPdf(none, YearCalendarPaper(0), path("none.pdf"), "x").outcome), int(SheetOutcome::Failed));
        QVERIFY(!QFile::exists(path("none.pdf")));
    }

    // Qt's PDF printer as the paged device: the same sheets, on its paper
    // within its margins, turned as the document says.
    void drawnOntoQtsPdfOutput()
    {
        CalendarWorld w;
        const QString file = path("printed.pdf");
        QPdfWriter writer(file);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        YearCalendarChoice choice = YearCalendarChoice::Whole(2027, 0);
        choice.style = PageClassic;
        const SheetResult result = DrawSheets(writer, YearCalendarDocument(w.inputs(), choice));
        QCOMPARE(int(result.outcome), int(SheetOutcome::Done));
        QCOMPARE(PdfPageCount(file), 13);
        QCOMPARE(PdfPageSize(file).toSize(), QSize(842, 595));
        QVERIFY(PdfText(file, 8, 8).contains("Jules Verne"));
        // July's background inside the margins, white paper outside them.
        const QImage july = RenderPdfPage(file, 36, 8);
        QVERIFY(ShareOfColor(july, QRect(16, july.height() - 24, 8, 6), MonthColor(7), 12) > 0.9);
        QVERIFY(ShareOfColor(july, QRect(0, 0, 10, 10), Qt::white, 3) > 0.9);
    }

    // The document works on its own copy of the view: the shown page, its
    // geometry and the window's caches stay as they were.
    void leavesTheWindowsStateAlone()
    {
        CalendarWorld w;
        w.month(QSize(700, 600));
        const PageGeometry before = w.geometry;
        const ViewState view = w.view;
        const SheetDocument document = YearCalendarDocument(w.inputs(), YearCalendarChoice::Whole(2030, 1));
        QImage sheet(800, 600, QImage::Format_RGB32);
        for (int k = 0; k < document.sheets; ++k) {
            QPainter painter(&sheet);
            document.draw(painter, sheet.size(), 96, k);
        }
        QCOMPARE(w.geometry.pageRect, before.pageRect);
        QCOMPARE(w.view.shownYear, view.shownYear);
        QCOMPARE(w.view.shownMonth, view.shownMonth);
        QCOMPARE(w.settings.pageOrientation, 0);
    }
};

ALMARIN_TEST_MAIN(TestYearCalendar, QGuiApplication)
#include "test_yearcalendar.moc"
