// The whole year as a wall calendar in one PDF: the cover and twelve Month
// pages, each month over its own 12-megapixel JPEG background, for a family
// of 2,157 persons with photographs (800 x 600 JPEGs); the year and day
// pages have 12-megapixel backgrounds too. The pictures are made when the
// benchmark starts and loaded as the program loads them; what is timed is the
// command's own work: drawing and writing the 13 pages.
//
// Reported: wall time and process CPU time (photographs are read on several
// threads), the file's size, and the memory the document added at its peak
// over what the program held before, which stays at about one page whatever
// the number of pages, and what the fourteen backgrounds added to the state
// when they were loaded (backgrounds_MB).

#include "core/state/appstate.h"
#include "core/output/sheets.h"
#include "core/output/yearcalendar.h"
#include "core/persons/personrecord.h"
#include "fixtures.h"
#include "core/settings/backgrounds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace almarin;

namespace {

constexpr int FamilySize = 2157;

// A picture with the detail of a photograph: gradients under fine noise, so
// that JPEG has as much to do as with a real one.
QImage Detailed(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    const int hue = int(seed * 37 % 360);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QColor c = QColor::fromHsv(hue, 80 + (x * 120 / size.width()), 90 + (y * 140 / size.height()));
            const int n = int(random.bounded(48)) - 24;
            line[x] = qRgb(std::clamp(c.red() + n, 0, 255), std::clamp(c.green() + n, 0, 255),
                           std::clamp(c.blue() + n, 0, 255));
        }
    }
    return image;
}

qint64 StatusKb(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const auto m = QRegularExpression(QString::fromLatin1(field) + ":\\s*(\\d+) kB").match(QString::fromLatin1(status.readAll()));
    return m.captured(1).toLongLong();
}

void ResetPeak()
{
    QFile refs("/proc/self/clear_refs");
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct Family : AppState {
    QTemporaryDir dir;

    Family()
    {
        InitViewState(view, QDate(2027, 1, 1));
        InitMonthTable(view);
        persons.assignFromLines(bench::RandomRecords(FamilySize));
        locations.photoFolderPath = dir.filePath("foto");
        QDir().mkpath(locations.photoFolderPath);

        // Sixteen different photographs, each person one of them.
        QStringList photos;
        for (int k = 0; k < 16; ++k) {
            const QString file = dir.filePath(QStringLiteral("photo%1.jpg").arg(k));
            Detailed(QSize(600, 800), 100 + quint32(k)).save(file, "JPEG", 88);
            photos << file;
        }
        for (int i = 0; i < persons.count(); ++i)
            QFile::copy(photos[i % 16], PhotoFileName(locations.photoFolderPath, PersonName(persons.at(i))));

        // The fourteen backgrounds (year, months, day), read as the settings
        // dialog reads them; what that adds to the memory is noted.
        QStringList files;
        for (int slot = 0; slot < BackgroundCount; ++slot) {
            files << dir.filePath(QStringLiteral("background%1.jpg").arg(slot));
            Detailed(QSize(4000, 3000), quint32(slot == 0 ? 13 : slot)).save(files.last(), "JPEG", 90);
        }
        const qint64 before = StatusKb("VmRSS");
        for (int slot = 0; slot < BackgroundCount; ++slot) {
            settings.backgroundFile[size_t(slot)] = files[slot];
            backgrounds.pictures[size_t(slot)] = LoadPicture(files[slot]).file;
        }
        backgroundsKb = StatusKb("VmRSS") - before;
    }

    qint64 backgroundsKb = 0;

    static Family& Get()
    {
        static Family family;
        return family;
    }
};

// The variants: the wall calendar's sheets (photographs in the cells), the
// collage, sheets without photographs, sheets without backgrounds, and the
// classic screen pages on paper with photographs.
enum Variant { Photos, Collage, NoPhotos, NoBackgrounds, ClassicPages };

void BM_YearCalendarPdf(benchmark::State& state, Variant variant)
{
    Family& f = Family::Get();
    f.settings.collage = variant == Collage;
    f.settings.photoInsert = variant == NoPhotos ? 1 : 0;
    const Backgrounds kept = f.backgrounds;
    if (variant == NoBackgrounds)
        f.backgrounds = {};
    const QString file = f.dir.filePath("Calendar 2027.pdf");
    YearCalendarChoice choice = YearCalendarChoice::Whole(2027, 0);
    if (variant == ClassicPages)
        choice.style = PageClassic;
    qint64 added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(file);
        const qint64 before = StatusKb("VmRSS");
        ResetPeak();
        state.ResumeTiming();
        const SheetDocument document = YearCalendarDocument(PageInputsOf(f, nullptr), choice);
        const SheetResult result = SaveSheetsPdf(document, YearCalendarPaper(0), file, "Calendar 2027");
        if (result.outcome != SheetOutcome::Done || result.sheets != 13)
            state.SkipWithError("not written");
        state.PauseTiming();
        added = std::max(added, StatusKb("VmHWM") - before);
        state.ResumeTiming();
    }
    f.backgrounds = kept;
    state.counters["file_MB"] = double(QFileInfo(file).size()) / 1e6;
    state.counters["peak_added_MB"] = double(added) / 1024;
    state.counters["state_MB"] = double(StatusKb("VmRSS")) / 1024;
    state.counters["backgrounds_MB"] = double(f.backgroundsKb) / 1024;
}
#define CALENDAR_BENCHMARK(variant)                                      \
    BENCHMARK_CAPTURE(BM_YearCalendarPdf, variant, variant)               \
        ->Unit(benchmark::kMillisecond)                                   \
        ->Iterations(3)                                                   \
        ->UseRealTime()                                                   \
        ->MeasureProcessCPUTime()
CALENDAR_BENCHMARK(Photos);
CALENDAR_BENCHMARK(Collage);
CALENDAR_BENCHMARK(NoPhotos);
CALENDAR_BENCHMARK(NoBackgrounds);
CALENDAR_BENCHMARK(ClassicPages);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
