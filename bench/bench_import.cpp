// Importing a Genolith export of 100,000 lines without photographs (goal:
// under 2 s), into an empty list and into one that holds 100,000 persons;
// and copying one 12-megapixel photograph.

#include "core/exchange/importformat.h"
#include "core/exchange/personimport.h"
#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace almarin;

namespace {

// Line count of the generated export, also used as the items-processed count.
constexpr int Lines = 100000;

void WriteExport(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// alreadyThere persons are loaded into start once; each iteration copies start outside timing, so
// every import meets the same existing list.
void RunExport(benchmark::State& state, const QByteArray& bytes, int alreadyThere)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Genolith.csv");
    WriteExport(path, bytes);
    QDir().mkpath(dir.filePath("photos"));
    // The generated export writes dates day first.
    const DateFormat format = DateFormat::fromText(QStringLiteral("dd.MM.yyyy"));
    PersonList start;
    start.assignFromLines(bench::RandomRecords(alreadyThere, 99));

    ImportProgress progress;
    qsizetype reports = 0;
    // The callback only counts how often the import reports progress, returning true each time.
    progress.report = [&reports](qsizetype, qsizetype) {
        ++reports;
        return true;
    };
    for (auto _ : state) {
        state.PauseTiming();
        PersonList list = start;
        state.ResumeTiming();
        const ImportSource source = ReadImportFile(path, format);
        const ImportSummary summary = RunImport(list, dir.filePath("photos"), source.items, progress);
        benchmark::DoNotOptimize(summary.added);
    }
    // kAvgIterations divides the total report count by the number of iterations.
    state.counters["reports"] = benchmark::Counter(double(reports), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * Lines);
}

void BM_ImportUtf8(benchmark::State& state)
{
    // Arg 0 imports into an empty list, Arg 100000 into one that already holds 100,000 persons.
    RunExport(state, bench::GenolithExportText(Lines).toUtf8(), int(state.range(0)));
}
BENCHMARK(BM_ImportUtf8)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ImportWindows1251(benchmark::State& state)
{
    // The same text is encoded as windows-1251, so the import reads a non-UTF-8 file.
    QStringEncoder encoder("windows-1251");
    RunExport(state, encoder.encode(bench::GenolithExportText(Lines)), int(state.range(0)));
}
BENCHMARK(BM_ImportWindows1251)->Arg(0)->Unit(benchmark::kMillisecond);

// One photograph of 4000 x 3000 read from foto/ and written as the person's JPEG.
void BM_ImportTwelveMegapixelPhoto(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("foto"));
    QDir().mkpath(dir.filePath("photos"));
    QImage picture(4000, 3000, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QLinearGradient(0, 0, 4000, 3000));
        // 400 squares at x = 0, 10, … 3990 cover the whole width, giving the JPEG real detail to
        // decode.
        for (int i = 0; i < 400; ++i)
            painter.fillRect(i * 10, (i * 37) % 3000, 50, 50, QColor::fromHsv(i % 360, 200, 200));
    }
    picture.save(dir.filePath("foto/Anna.jpg"), "JPEG");
    ImportItem item;
    item.name = QStringLiteral("Anna");
    item.date = QDate(1990, 5, 1);
    item.photoFile = dir.filePath("foto/Anna.jpg");
    for (auto _ : state) {
        PersonList list;
        // Each iteration imports the single item into a fresh list, with the file read from foto/
        // and written into photos/.
        const ImportSummary summary = RunImport(list, dir.filePath("photos"), {item});
        benchmark::DoNotOptimize(summary.photosCopied);
    }
}
BENCHMARK(BM_ImportTwelveMegapixelPhoto)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
