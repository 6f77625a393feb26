// Getting a 1920 x 1080 page out of the program: saved as PNG and as PDF,
// printed to the CUPS PDF printer (and waited for until its PDF arrives),
// and twelve Month pages of a 2,157-person family in one PDF.

#include "core/state/appstate.h"
#include "core/output/pagefile.h"
#include "core/output/pagesource.h"
#include "core/output/printpage.h"
#include "core/pages/pagedraw.h"
#include "core/pages/photocache.h"
#include "core/pages/viewstate.h"
#include "fixtures.h"
#include "ui/platform/qtplatform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <pwd.h>
#include <unistd.h>

using namespace almarin;

namespace {

constexpr int FamilySize = 2157;
const QSize Screen(1920, 1080);

struct World : AppState {
    PageCaches caches;
    QTemporaryDir dir;

    explicit World(QDate shown)
    {
        InitViewState(view, shown);
        InitMonthTable(view);
        persons.assignFromLines(bench::RandomRecords(FamilySize));
        view.viewMode = MonthView;
    }
    PageInputs inputs() { return PageInputsOf(*this, &caches); }

    // The Month page as the window has it after drawing it.
    PageSource month(bool withPicture)
    {
        QImage ready(Screen, QImage::Format_RGB32);
        QPainter painter(&ready);
        PageInputs in = inputs();
        DrawMonthPage(painter, Screen, in, geometry);
        painter.end();
        return PageSourceFor(MonthView, inputs(), geometry, withPicture ? ready : QImage());
    }
};

// The ready picture on the screen written as PNG (what Save does for a Year
// or Month page), and the page drawn anew and written.
void BM_SavePng(benchmark::State& state)
{
    World w(QDate(2026, 6, 1));
    const PageSource page = w.month(state.range(0) == 1);
    const QString file = w.dir.filePath("Month.png");
    for (auto _ : state)
        if (!SavePagePicture(page, file, "png").ok)
            state.SkipWithError("not written");
    state.counters["file_kB"] = double(QFileInfo(file).size()) / 1024;
}
BENCHMARK(BM_SavePng)->ArgName("ready")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SavePdf(benchmark::State& state)
{
    World w(QDate(2026, 6, 1));
    const PageSource page = w.month(false);
    const QString file = w.dir.filePath("Month.pdf");
    for (auto _ : state)
        if (!SavePagePdf(page, file, "Month", DefaultPdfPaper()).ok)
            state.SkipWithError("not written");
    state.counters["file_kB"] = double(QFileInfo(file).size()) / 1024;
}
BENCHMARK(BM_SavePdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// Twelve Month pages of the family in one PDF, as a calendar to print.
void BM_TwelveMonthsPdf(benchmark::State& state)
{
    World w(QDate(2026, 1, 1));
    const QString file = w.dir.filePath("Year.pdf");
    for (auto _ : state) {
        QPdfWriter writer(file);
        writer.setResolution(96);
        writer.setPageSize(QPageSize(QSizeF(Screen) * 0.75, QPageSize::Point, {}, QPageSize::ExactMatch));
        writer.setPageMargins({});
        QPainter painter(&writer);
        for (int m = 1; m <= 12; ++m) {
            if (m > 1)
                writer.newPage();
            w.view.shownMonth = m;
            PageInputs in = w.inputs();
            PageGeometry g;
            DrawMonthPage(painter, Screen, in, g);
        }
    }
    state.counters["file_kB"] = double(QFileInfo(file).size()) / 1024;
}
BENCHMARK(BM_TwelveMonthsPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt's own PDF output as the printer (print into a file), at 300 dpi.
void BM_PrintToPdfFile(benchmark::State& state)
{
    World w(QDate(2026, 6, 1));
    const PageSource page = w.month(false);
    QtPlatform platform;
    platform.printer().setOutputFormat(QPrinter::PdfFormat);
    platform.printer().setOutputFileName(w.dir.filePath("Printed.pdf"));
    for (auto _ : state)
        if (!platform.printPage(page, "Month", {}).isEmpty())
            state.SkipWithError("not printed");
}
BENCHMARK(BM_PrintToPdfFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Whether the file reads as a whole PDF (cups-pdf writes it in place).
bool PdfIsWhole(const QString& path)
{
    QProcess pdfinfo;
    pdfinfo.setStandardOutputFile(QProcess::nullDevice());
    pdfinfo.setStandardErrorFile(QProcess::nullDevice());
    pdfinfo.start("pdfinfo", {path});
    return pdfinfo.waitForFinished() && pdfinfo.exitStatus() == QProcess::NormalExit && pdfinfo.exitCode() == 0;
}

QString DefaultCupsPdfFolder()
{
    QProcess lpstat;
    lpstat.start("lpstat", {"-d", "-v"});
    lpstat.waitForFinished();
    const QString out = QString::fromUtf8(lpstat.readAllStandardOutput());
    if (!out.contains("cups-pdf:/"))
        return {};
    const passwd* user = getpwuid(geteuid());
    return user ? QString::fromLocal8Bit(user->pw_dir) + "/PDF" : QString();
}

// The default CUPS printer (scripts/setup-cups.sh makes it the cups-pdf
// queue): the time until the job is handed to the scheduler, and with
// arg 1 until cups-pdf has written its PDF.
void BM_PrintToCups(benchmark::State& state)
{
    const QString folder = DefaultCupsPdfFolder();
    if (folder.isEmpty() || QPrinterInfo::defaultPrinterName().isEmpty()) {
        state.SkipWithError("no cups-pdf default printer: run scripts/setup-cups.sh");
        return;
    }
    const bool wait = state.range(0) == 1;
    World w(QDate(2026, 6, 1));
    const PageSource page = w.month(false);
    QtPlatform platform;
    static int job = 0;  // every job of the run has its own name
    // Waits until cups-pdf has written the job's PDF, and removes it.
    const auto arrive = [&](const QString& name) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            for (const QFileInfo& f : QDir(folder).entryInfoList({"*.pdf"}, QDir::Files))
                if (f.fileName().contains(name, Qt::CaseInsensitive) && PdfIsWhole(f.filePath()))
                    return QFile::remove(f.filePath());
            QThread::msleep(20);
        }
        return false;
    };
    QStringList spooled;
    for (auto _ : state) {
        const QString name = QString("almarinbench%1n%2").arg(getpid()).arg(++job);
        if (!platform.printPage(page, name, {}).isEmpty()) {
            state.SkipWithError("not printed");
            break;
        }
        if (!wait)
            spooled << name;
        else if (!arrive(name)) {
            state.SkipWithError("no PDF arrived");
            break;
        }
    }
    for (const QString& name : spooled)
        arrive(name);
}
BENCHMARK(BM_PrintToCups)->ArgName("until_pdf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
