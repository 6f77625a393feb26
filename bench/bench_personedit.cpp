// Adding or deleting one person in a family tree of 100,000 and drawing the
// page again, as the person commands do: the new line goes to its place in the
// sorted list (no copy, no whole re-sort), the visible range follows, and the
// page of the current view is drawn.

#include "core/state/appstate.h"
#include "core/pages/pagedraw.h"
#include "core/pages/photocache.h"
#include "core/persons/personedit.h"
#include "core/pages/viewstate.h"
#include "fixtures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace almarin;

namespace {

constexpr int Persons = 100000;

struct World : AppState {
    PageCaches caches;
    QTemporaryDir photos;
    QImage page{1920, 1080, QImage::Format_RGB32};

    explicit World(int viewMode)
    {
        InitViewState(view, QDate(2026, 6, 15));
        InitMonthTable(view);
        view.viewMode = viewMode;
        // The Day page reached from the Year page lists everybody.
        view.rangeView = viewMode == MonthView ? MonthPersons : AllPersons;
        locations.photoFolderPath = photos.path();
        persons.assignFromLines(bench::RandomRecords(Persons));
        redraw();
    }

    // What the commands do after a change: the range, then the page.
    void redraw()
    {
        ComputeVisibleRange(view, persons);
        QPainter painter(&page);
        PageInputs in = PageInputsOf(*this, &caches);
        switch (view.viewMode) {
        case YearView: DrawYearPage(painter, page.size(), in, geometry); break;
        case MonthView: DrawMonthPage(painter, page.size(), in, geometry); break;
        default: {
            LayoutDayPage(page.size(), page.height(), view, geometry);
            const QRect shown(0, 0, page.width(), page.height());
            DrawDayPageArea(painter, shown, in, geometry);
        }
        }
    }

    int add()
    {
        PersonChange change;
        change.storeRecord = true;
        change.name = QStringLiteral("Newcomer Person");
        change.date = QDate(1990, 6, 15);
        return ApplyPersonChange(persons, locations.photoFolderPath, change).index;
    }
};

void BM_AddPersonAndRedraw(benchmark::State& state)
{
    World w(int(state.range(0)));
    for (auto _ : state) {
        const int index = w.add();
        w.redraw();
        state.PauseTiming();
        RemovePerson(w.persons, w.locations.photoFolderPath, index);
        state.ResumeTiming();
    }
    state.counters["persons"] = w.persons.count();
}
BENCHMARK(BM_AddPersonAndRedraw)->DenseRange(1, 3)->ArgName("view")->Unit(benchmark::kMillisecond);

void BM_DeletePersonAndRedraw(benchmark::State& state)
{
    World w(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const int index = w.add();
        state.ResumeTiming();
        RemovePerson(w.persons, w.locations.photoFolderPath, index);
        w.redraw();
    }
    state.counters["persons"] = w.persons.count();
}
BENCHMARK(BM_DeletePersonAndRedraw)->DenseRange(1, 3)->ArgName("view")->Unit(benchmark::kMillisecond);

// The list operations alone.
void BM_AddAndDeleteOnly(benchmark::State& state)
{
    World w(YearView);
    for (auto _ : state) {
        const int index = w.add();
        RemovePerson(w.persons, w.locations.photoFolderPath, index);
    }
}
BENCHMARK(BM_AddAndDeleteOnly)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
