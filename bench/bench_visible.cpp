// What a page costs when the family tree is far larger than what the page
// shows: a Month page of 100,000 and 1,000,000 persons with photos on, a
// Month page whose every person has a photograph file, and a name of a
// hundred megabytes on each of the three pages.

#include "core/state/appstate.h"
#include "core/pages/pagedraw.h"
#include "core/pages/photocache.h"
#include "core/persons/personlist.h"
#include "core/persons/personrecord.h"
#include "core/pages/viewstate.h"
#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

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

const QSize PageSize(1920, 1080);

QImage Drawn(World& w)
{
    QImage image(PageSize, QImage::Format_RGB32);
    QPainter painter(&image);
    PageInputs in = w.inputs();
    DrawMonthPage(painter, PageSize, in, w.geometry);
    return image;
}

double DrawMs(World& w, int page)
{
    QImage image(PageSize, QImage::Format_RGB32);
    const auto start = std::chrono::steady_clock::now();
    QPainter painter(&image);
    PageInputs in = w.inputs();
    if (page == 0) {
        DrawYearPage(painter, PageSize, in, w.geometry);
    } else if (page == 1) {
        DrawMonthPage(painter, PageSize, in, w.geometry);
    } else {
        LayoutDayPage(PageSize, PageSize.height(), w.view, w.geometry);
        DrawDayPageArea(painter, QRect(QPoint(0, 0), PageSize), in, w.geometry);
    }
    painter.end();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Dates the folder an hour back, as a photo folder not changed while the
// program runs: the pages then keep its list of files.
void SettleFolder(const QString& path)
{
    const std::filesystem::path folder(path.toStdString());
    std::filesystem::last_write_time(folder, std::filesystem::last_write_time(folder) - std::chrono::hours(1));
}

// A folder holding a small photograph for every person of the random trees
// whose number is below 20 (about one person in 400), as a family keeps
// photos of some of its members.
struct SomePhotos {
    QTemporaryDir folder;

    SomePhotos()
    {
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(QColor(90, 120, 200));
        const QString first = folder.filePath("first.jpg");
        photo.save(first, "JPEG", 90);
        static const char* const given[] = {"Anna", "Boris", "Clara", "Dmitri", "Elena", "Fyodor", "Galina", "Hugo",
                                            "Irina", "Jakob", "Katja", "Lev", "Marta", "Nikolai", "Olga", "Pavel"};
        static const char* const family[] = {"Smirnova", "Ivanov", "Kuznetsova", "Popov", "Sokolova", "Lebedev",
                                             "Kozlova", "Novikov", "Morozova", "Petrov", "Volkova", "Solovyov"};
        for (const char* g : given)
            for (const char* f : family)
                for (int n = 0; n < 20; ++n)
                    QFile::copy(first, folder.filePath(QStringLiteral("%1 %2 %3.jpg").arg(g, f).arg(n)));
        QFile::remove(first);
        SettleFolder(folder.path());
    }

    static SomePhotos& Get()
    {
        static SomePhotos photos;
        return photos;
    }
};

// Of a tree, the persons the Month page of `month` shows: on each day the
// first 40 (more names than reach the page's bottom) and the last with a
// photo. Their page is the same picture as the whole tree's.
QStringList ShownOnly(const World& w, int month)
{
    QStringList shown;
    for (int day = 1; day <= 31; ++day) {
        const auto [first, count] = w.persons.runWithPrefix(MonthDayPrefix(month, day));
        for (int k = 0; k < std::min(count, 40); ++k)
            shown << w.persons.at(first + k);
        for (int k = count - 1; k >= 40; --k)
            if (QFile::exists(PhotoFileName(w.locations.photoFolderPath, PersonName(w.persons.at(first + k))))) {
                shown << w.persons.at(first + k);
                break;
            }
    }
    return shown;
}

// The Month page with many persons, photos on, against the empty page and
// against the page of only the persons it shows; the three are drawn in turn
// and each timed by its fastest draw (which a busy machine disturbs least).
void BM_MonthPageScaling(benchmark::State& state)
{
    World many(QDate(2026, 6, 1));
    World none(QDate(2026, 6, 1));
    World shown(QDate(2026, 6, 1));
    many.persons.assignFromLines(bench::RandomRecords(int(state.range(0))));
    for (World* w : {&many, &none, &shown})
        w->locations.photoFolderPath = SomePhotos::Get().folder.path();
    shown.persons.assignFromLines(ShownOnly(many, 6));
    if (Drawn(many) != Drawn(shown))
        state.SkipWithError("the persons shown draw another page than the whole tree");
    double best[3] = {1e9, 1e9, 1e9};
    for (auto _ : state)
        for (int k = 0; k < 3; ++k)
            best[k] = std::min(best[k], DrawMs(k == 0 ? none : k == 1 ? many : shown, 1));
    state.counters["empty_ms"] = best[0];
    state.counters["persons_ms"] = best[1];
    state.counters["shown_only_ms"] = best[2];
    state.counters["to_empty"] = best[1] / best[0];
    state.counters["to_shown_only"] = best[1] / best[2];
    state.counters["shown_persons"] = shown.persons.count();
}
BENCHMARK(BM_MonthPageScaling)->Arg(100000)->Arg(1000000)->Iterations(100)->Unit(benchmark::kMillisecond);

// Twenty persons on every day of a month, each with a photograph of 1600 x
// 1200: the first draw after the photos were dropped.
struct FullMonthPhotos {
    QTemporaryDir folder;
    QStringList lines;

    FullMonthPhotos()
    {
        QImage photo(1600, 1200, QImage::Format_RGB32);
        QRandomGenerator random(11);
        for (int y = 0; y < photo.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                line[x] = qRgb((x / 8) & 255, (y / 6) & 255, int(random.bounded(256)));
        }
        const QString first = folder.filePath("first.jpg");
        photo.save(first, "JPEG", 85);
        for (int d = 1; d <= 31; ++d)
            for (int k = 0; k < 20; ++k) {
                const QString name = QStringLiteral("Person %1 %2").arg(d).arg(k);
                lines << QString::asprintf("03%02d19%02d", d, 50 + k) + name;
                QFile::copy(first, folder.filePath(name + ".jpg"));
            }
        QFile::remove(first);
        SettleFolder(folder.path());
    }
};

void BM_MonthPageColdAllPhotos(benchmark::State& state)
{
    FullMonthPhotos photos;
    World w(QDate(2026, 3, 1));
    w.persons.assignFromLines(photos.lines);
    w.locations.photoFolderPath = photos.folder.path();
    for (auto _ : state) {
        w.caches.photos.clear();
        DrawMs(w, 1);
    }
    state.counters["persons_with_photo"] = photos.lines.size();
    state.counters["decodes_per_draw"] = double(w.caches.photos.decodes()) / double(state.iterations());
}
BENCHMARK(BM_MonthPageColdAllPhotos)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// One record whose name is state.range(0) characters long among a few
// ordinary ones, born on the shown day, on each page (0 year, 1 month, 2
// day), in Latin letters or (state.range(2) 1) in Hebrew ones, which Qt
// orders right to left; the ordinary name of the same length as the others
// for comparison.
void BM_LongName(benchmark::State& state)
{
    const qsizetype length = state.range(0);
    const int page = int(state.range(1));
    const QString piece = state.range(2) ? QString::fromUtf8("שלום עולם ") : QStringLiteral("Bartholomew Ignatius ");
    World w(QDate(2026, 6, 15));
    QStringList lines = bench::RandomRecords(200);
    QString huge = QStringLiteral("06151970Long ");
    huge.reserve(8 + length);
    while (huge.size() < 8 + length)
        huge += piece;
    huge.truncate(8 + length);
    lines << huge;
    w.persons.assignFromLines(lines);
    w.view.rangeView = DayPersons;
    ComputeVisibleRange(w.view, w.persons);
    double best = 1e9;
    for (auto _ : state)
        best = std::min(best, DrawMs(w, page));
    state.counters["best_ms"] = best;
}
BENCHMARK(BM_LongName)
    ->ArgsProduct({{20, 1'000'000, 100'000'000}, {0, 1, 2}, {0, 1}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
