// Printing for real: a page printed with the Qt platform's QPrinter through
// the CUPS scheduler to its PDF printer (cups-pdf), the PDF that arrives
// rendered back to pixels; Qt's own PDF output through the same printer; and
// no print service at all.

#include "core/output/printfit.h"
#include "pictures.h"
#include "core/pagefixture.h"
#include "core/output/printpage.h"
#include "pdftools.h"
#include "ui/platform/qtplatform.h"
#include "testfiles.h"
#include "testmain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

using namespace almarin;
using namespace almarin::test;

namespace {

const QColor Blue(20, 40, 220);

// A Month page of 600 x 400 on a blue background, without a title.
struct BluePage {
    PageWorld world{QDate(2026, 11, 4)};
    PageSource page;

    BluePage()
    {
        QImage blue(16, 16, QImage::Format_RGB32);
        blue.fill(Blue);
        world.backgrounds.pictures[11] = PictureOf(blue);
        world.settings.titleMode = 2;
        world.setPersons({"11041990Maria Sokolova"});
        const QImage ready = world.month(QSize(600, 400));
        page = PageSourceFor(MonthView, world.inputs(), world.geometry, ready);
    }
};

// Where the page should lie on the sheet, in points: the printable area's
// corner, and the fitted size in printer pixels turned into points.
QRectF ExpectedPlace(const QPrinter& printer, QSize page)
{
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    const QSize fitted = FitToPrintable(page, QSize(printer.width(), printer.height()));
    const double points = 72.0 / printer.resolution();
    return QRectF(printable.topLeft(), QSizeF(fitted) * points);
}

// The sheet rendered at 72 dpi (a pixel a point) shows the page, blue, in
// `place` and nothing around it. A printer may put the landscape sheet on
// portrait paper turned a quarter (as paper goes through it): the sheet is
// then turned back the way that shows the page's corner where it belongs.
void CheckSheet(const QString& pdf, const QRectF& place, QSizeF paper, bool mayBeTurned = false)
{
    QCOMPARE(PdfPageCount(pdf), 1);
    QImage sheet = RenderPdfPage(pdf, 72);
    const QRect placed = place.toAlignedRect();
    const QRect corner(placed.topLeft() + QPoint(3, 3), QSize(20, 20));
    if (mayBeTurned && sheet.width() < sheet.height() && paper.width() > paper.height()) {
        const QImage clockwise = sheet.transformed(QTransform().rotate(90));
        const QImage counter = sheet.transformed(QTransform().rotate(-90));
        sheet = ShareOfColor(clockwise, corner, Blue) >= ShareOfColor(counter, corner, Blue) ? clockwise : counter;
    }
    QVERIFY2(qAbs(sheet.width() - paper.width()) <= 1 && qAbs(sheet.height() - paper.height()) <= 1,
             qPrintable(QString("sheet %1 x %2").arg(sheet.width()).arg(sheet.height())));
    sheet.save(QDir::temp().filePath("almarin-test-print-sheet.png"));
    QVERIFY2(ShareOfColor(sheet, placed.adjusted(4, 4, -4, -4), Blue) > 0.7,
             qPrintable(QString("page %1,%2 %3 x %4 on %5 x %6: %7 blue")
                            .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                            .arg(sheet.width()).arg(sheet.height())
                            .arg(ShareOfColor(sheet, placed.adjusted(4, 4, -4, -4), Blue))));
    // The corners of the page are blue, just outside them white.
    for (const QPoint corner : {placed.topLeft(), placed.topRight(), placed.bottomLeft(), placed.bottomRight()}) {
        const QPoint in(corner.x() + (corner.x() == placed.left() ? 3 : -3),
                        corner.y() + (corner.y() == placed.top() ? 3 : -3));
        QVERIFY(ShareOfColor(sheet, QRect(in - QPoint(1, 1), QSize(3, 3)), Blue) > 0.5);
    }
    QCOMPARE(ShareOfColor(sheet, QRect(0, 0, sheet.width(), placed.top() - 2), Qt::white, 8), 1.0);
    QCOMPARE(ShareOfColor(sheet, QRect(0, 0, placed.left() - 2, sheet.height()), Qt::white, 8), 1.0);
    QCOMPARE(ShareOfColor(sheet, QRect(0, placed.bottom() + 3, sheet.width(), sheet.height()), Qt::white, 8), 1.0);
    QCOMPARE(ShareOfColor(sheet, QRect(placed.right() + 3, 0, sheet.width(), sheet.height()), Qt::white, 8), 1.0);
}

QString Lpstat(const QStringList& arguments)
{
    return QString::fromUtf8(RunTool("lpstat", arguments)).trimmed();
}

// Where cups-pdf writes the PDFs of this user for a queue of `device`: the
// "Out" folder of its configuration (cups-pdf.conf, or cups-pdf-NAME.conf for
// a device cups-pdf:/NAME), with ${HOME} and ${USER} filled in.
QString CupsPdfFolder(const QString& device)
{
    const QString name = device.section(QLatin1String("cups-pdf:/"), 1);
    const QString conf = name.isEmpty() ? QStringLiteral("/etc/cups/cups-pdf.conf")
                                        : QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(name);
    QString out = QStringLiteral("/var/spool/cups-pdf/${USER}");
    for (const QByteArray& raw : ReadAll(conf).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1String("Out ")) || line.startsWith(QLatin1String("Out\t")))
            out = line.mid(4).trimmed();
    }
    const passwd* user = getpwuid(geteuid());
    if (user) {
        out.replace(QLatin1String("${HOME}"), QString::fromLocal8Bit(user->pw_dir));
        out.replace(QLatin1String("${USER}"), QString::fromLocal8Bit(user->pw_name));
    }
    return out;
}

} // namespace

class TestPrint : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet("ALMARIN_NO_PRINT_SERVICE"))
            QVERIFY(!qEnvironmentVariable("CUPS_SERVER").isEmpty());
    }

    // The page printed on the default printer, a cups-pdf queue that
    // scripts/setup-cups.sh prepares, arrives as a PDF of one landscape sheet
    // with the page where PrintPageImage puts it.
    void printsThroughCups()
    {
        if (qEnvironmentVariableIsSet("ALMARIN_NO_PRINT_SERVICE"))
            QSKIP("run without a print service");
        const QString queue = Lpstat({"-d"}).section(QLatin1String(": "), 1).trimmed();
        const QString device = Lpstat({"-v", queue}).section(QLatin1String(": "), 1).trimmed();
        if (queue.isEmpty() || !device.startsWith(QLatin1String("cups-pdf:"))) {
            const QString why = QString("the default printer is no cups-pdf queue (%1 %2): run scripts/setup-cups.sh")
                                    .arg(queue, device);
            if (geteuid() == 0)
                QFAIL(qPrintable(why));
            QSKIP(qPrintable(why));
        }
        const QString folder = CupsPdfFolder(device);

        QtPlatform platform;
        QCOMPARE(platform.printerProblem(), QString());
        QCOMPARE(platform.printer().printerName(), queue);
        QCOMPARE(platform.printer().outputFormat(), QPrinter::NativeFormat);
        BluePage blue;
        // A name of letters and digits only: cups-pdf makes the file's name of it.
        const QString name = QString("almarinprinttest%1n%2").arg(getpid()).arg(QRandomGenerator::global()->generate());
        QCOMPARE(platform.printPage(blue.page, name, {}), QString());

        // cups-pdf names the file after the job; it is whole once it reads as a PDF.
        QString arrived;
        const auto removeArrived = qScopeGuard([&] {
            if (!arrived.isEmpty())
                QFile::remove(arrived);
        });
        QElapsedTimer clock;
        clock.start();
        while (arrived.isEmpty() && clock.elapsed() < 90000) {
            for (const QFileInfo& file : QDir(folder).entryInfoList({"*.pdf"}, QDir::Files))
                if (file.fileName().contains(name, Qt::CaseInsensitive) && PdfPageCount(file.filePath()) > 0)
                    arrived = file.filePath();
            if (arrived.isEmpty())
                QThread::msleep(100);
        }
        QVERIFY2(!arrived.isEmpty(), qPrintable("no PDF arrived in " + folder));
        QCOMPARE(platform.printer().pageLayout().orientation(), QPageLayout::Landscape);
        const QRectF place = ExpectedPlace(platform.printer(), blue.page.size);
        const QSizeF paper = platform.printer().pageLayout().fullRect(QPageLayout::Point).size();
        // (Its texts are drawn glyphs: cups-pdf's ghostscript keeps no text.)
        CheckSheet(arrived, place, paper, true);
    }

    // "Print to file" in the print dialog: Qt's own PDF output.
    void printsIntoAPdfFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("Month.pdf");
        QtPlatform platform;
        platform.printer().setOutputFormat(QPrinter::PdfFormat);
        platform.printer().setOutputFileName(file);
        platform.printer().setPageSize(QPageSize(QPageSize::A4));
        BluePage blue;
        QCOMPARE(platform.printPage(blue.page, "Month", {}), QString());
        const QSizeF paper = platform.printer().pageLayout().fullRect(QPageLayout::Point).size();
        QCOMPARE(paper.toSize(), QSize(842, 595));
        CheckSheet(file, ExpectedPlace(platform.printer(), blue.page.size), paper);
        QVERIFY(PdfText(file).contains("Maria Sokolova"));
    }

    // With the scheduler out of reach (CUPS_SERVER names no socket) the
    // platform says so at once, and printing into a file still works.
    void noPrintService()
    {
        if (!qEnvironmentVariableIsSet("ALMARIN_NO_PRINT_SERVICE"))
            QSKIP("run with a print service: see test_print_without_service");
        QtPlatform platform;
        QVERIFY(QPrinterInfo::availablePrinterNames().isEmpty());
        QVERIFY(platform.printerProblem().contains("print service"));
        QVERIFY(platform.printableSize().width() > 0);
    }
};

ALMARIN_TEST_MAIN(TestPrint, QApplication)
#include "test_print.moc"
