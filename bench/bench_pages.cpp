// Drawing the pages at the size of a family tree: the Year page with 100,000
// persons, a Month page full of camera-sized photographs, and the Day page of
// tens of thousands of persons.

#include "core/calendar/holidays.h"
#include "core/state/appstate.h"
#include "core/pages/pagedraw.h"
#include "core/persons/personlist.h"
#include "core/persons/camerathumbnail.h"
#include "core/pages/photocache.h"
#include "core/pages/viewstate.h"
#include "camerajpeg.h"
#include "fixtures.h"
#include "core/texts/texts.h"
#include "core/settings/backgrounds.h"
#include "core/settings/settings.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace almarin;

namespace {

struct World : AppState {
    PageCaches caches;

    explicit World(QDate shown)
    {
        InitViewState(view, shown);
        InitMonthTable(view);
    }
    PageInputs inputs() { return PageInputsOf(*this, &caches); }
};

void BM_YearPage(benchmark::State& state)
{
    World w(QDate(2026, 6, 1));
    w.persons.assignFromLines(bench::RandomRecords(int(state.range(0))));
    const QSize size(1920, 1080);
    QImage page(size, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&page);
        PageInputs in = w.inputs();
        DrawYearPage(painter, size, in, w.geometry);
    }
}
BENCHMARK(BM_YearPage)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same two pages drawn in turn, each timed by its fastest draw (which a
// busy machine disturbs least): how much 100,000 persons add.
void BM_YearPageScaling(benchmark::State& state)
{
    World none(QDate(2026, 6, 1));
    World many(QDate(2026, 6, 1));
    many.persons.assignFromLines(bench::RandomRecords(100000));
    const QSize size(1920, 1080);
    QImage page(size, QImage::Format_RGB32);
    double best[2] = {1e9, 1e9};
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            World& w = k == 0 ? none : many;
            const auto start = std::chrono::steady_clock::now();
            QPainter painter(&page);
            PageInputs in = w.inputs();
            DrawYearPage(painter, size, in, w.geometry);
            painter.end();
            best[k] = std::min(best[k], std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["empty_ms"] = best[0];
    state.counters["persons_100k_ms"] = best[1];
    state.counters["ratio"] = best[1] / best[0];
}
BENCHMARK(BM_YearPageScaling)->Iterations(200)->Unit(benchmark::kMillisecond);

// 31 persons born in one month, each with a 12-megapixel JPEG photograph:
// as a camera writes it (with its 160 x 120 Exif thumbnail), or without one
// (as some editors save a picture).
struct PhotoMonth {
    QTemporaryDir folder;
    QStringList files;

    explicit PhotoMonth(bool cameraThumbnail)
    {
        QImage photo(4000, 3000, QImage::Format_RGB32);
        QRandomGenerator random(7);
        for (int y = 0; y < photo.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                line[x] = qRgb((x / 8) & 255, (y / 6) & 255, int(random.bounded(256)));
        }
        const QString first = folder.filePath("Person 1.jpg");
        QFile file(first);
        file.open(QIODevice::WriteOnly);
        if (cameraThumbnail)
            file.write(test::CameraJpeg(photo, photo.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        else
            file.write(test::JpegBytes(photo, 90));
        file.close();
        files << first;
        for (int i = 2; i <= 31; ++i) {
            const QString path = folder.filePath(QStringLiteral("Person %1.jpg").arg(i));
            QFile::copy(first, path);
            files << path;
        }
    }

    static PhotoMonth& Get(bool cameraThumbnail = true)
    {
        static PhotoMonth camera(true);
        static PhotoMonth edited(false);
        return cameraThumbnail ? camera : edited;
    }
};

void FillPhotoWorld(World& w, bool cameraThumbnail = true)
{
    QStringList lines;
    for (int d = 1; d <= 31; ++d)
        lines << QString::asprintf("03%02d1980Person %d", d, d);
    w.persons.assignFromLines(lines);
    w.locations.photoFolderPath = PhotoMonth::Get(cameraThumbnail).folder.path();
}

void DrawMonth(World& w)
{
    const QSize size(1920, 1080);
    QImage page(size, QImage::Format_RGB32);
    QPainter painter(&page);
    PageInputs in = w.inputs();
    DrawMonthPage(painter, size, in, w.geometry);
}

// What decoding every photo at full size costs, for comparison.
void BM_MonthPhotosFullDecode(benchmark::State& state)
{
    PhotoMonth& month = PhotoMonth::Get(false);
    for (auto _ : state)
        for (const QString& file : month.files) {
            const QImage full(file);
            benchmark::DoNotOptimize(full.scaled(58, 58).bits());
        }
}
BENCHMARK(BM_MonthPhotosFullDecode)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_MonthPageCold(benchmark::State& state)
{
    World w(QDate(2026, 3, 1));
    FillPhotoWorld(w, state.range(0) != 0);
    for (auto _ : state) {
        w.caches.photos.clear();
        DrawMonth(w);
    }
}
BENCHMARK(BM_MonthPageCold)->ArgName("camera_thumbnail")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A damaged or hostile file's first 128 KB: thousands of small Exif
// segments, each a directory that claims 65535 entries. Reading it costs
// about what its bytes do, as for a camera's file.
void BM_ExifManyDirectories(benchmark::State& state)
{
    const QByteArray tiff("II*\0\x08\0\0\0\xFF\xFF", 10);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1");
    segment.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF)).append(payload);
    QByteArray head("\xFF\xD8");
    while (head.size() + segment.size() <= ExifHeadBytes)
        head += segment;
    for (auto _ : state)
        benchmark::DoNotOptimize(FindExifThumbnail(head));
}
BENCHMARK(BM_ExifManyDirectories)->Unit(benchmark::kMillisecond);

void BM_MonthPageWarm(benchmark::State& state)
{
    World w(QDate(2026, 3, 1));
    FillPhotoWorld(w);
    DrawMonth(w);
    for (auto _ : state)
        DrawMonth(w);
}
BENCHMARK(BM_MonthPageWarm)->Unit(benchmark::kMillisecond);

// The Day page reached from the Year page lists everybody; only the part on
// the screen is drawn, so the memory does not grow with the persons.
void BM_DayPageScreen(benchmark::State& state)
{
    World w(QDate(2026, 6, 1));
    w.persons.assignFromLines(bench::RandomRecords(int(state.range(0))));
    w.view.rangeView = AllPersons;
    ComputeVisibleRange(w.view, w.persons);
    const QSize screen(1920, 1080);
    LayoutDayPage(screen, screen.height(), w.view, w.geometry);
    QImage visible(screen, QImage::Format_RGB32);
    const QRect middle(0, w.geometry.pageRect.height() / 2, screen.width(), screen.height());
    for (auto _ : state) {
        QPainter painter(&visible);
        painter.translate(-middle.topLeft());
        PageInputs in = w.inputs();
        DrawDayPageArea(painter, middle, in, w.geometry);
    }
    state.counters["page_height_px"] = w.geometry.pageRect.height();
    state.counters["page_as_one_picture_MB"] =
        double(w.geometry.pageRect.width()) * w.geometry.pageRect.height() * 4 / 1e6;
    state.counters["drawn_picture_MB"] = double(visible.sizeInBytes()) / 1e6;
}
BENCHMARK(BM_DayPageScreen)->Arg(5000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
