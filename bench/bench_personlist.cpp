// Loading, saving and ranging a family tree of 100,000 persons.

#include "core/persons/personlist.h"
#include "core/pages/viewstate.h"
#include "fixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace almarin;

namespace {

constexpr int Persons = 100000;

// Range 0 is the person count; range 1 chooses whether the file is first loaded and saved once, so
// the timed load reads it in the program's saved order.
void BM_LoadPersonFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("almarin.csv");
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bench::FileText(bench::RandomRecords(int(state.range(0)))));
    }
    if (state.range(1) != 0) {
        // As the program saves it: in order.
        PersonList list;
        LoadPersonFile(path, list);
        SavePersonFile(path, list);
    }
    // Each iteration loads into a new, empty list.
    for (auto _ : state) {
        PersonList list;
        LoadPersonFile(path, list);
        benchmark::DoNotOptimize(list.count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadPersonFile)->ArgNames({"persons", "saved"})->Args({Persons, 0})->Args({Persons, 1})->Unit(benchmark::kMillisecond);

void BM_SavePersonFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("almarin.csv");
    PersonList list;
    // The list is built once; each iteration saves the same list to the same path.
    list.assignFromLines(bench::RandomRecords(int(state.range(0))));
    for (auto _ : state)
        SavePersonFile(path, list);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SavePersonFile)->Arg(Persons)->Unit(benchmark::kMillisecond);

void BM_ComputeVisibleRange(benchmark::State& state)
{
    PersonList list;
    list.assignFromLines(bench::RandomRecords(Persons));
    ViewState view;
    InitViewState(view, QDate(2026, 6, 15));
    // DenseRange(1, 3) times each of the three range views, 1, 2 and 3.
    view.rangeView = int(state.range(0));
    for (auto _ : state) {
        ComputeVisibleRange(view, list);
        benchmark::DoNotOptimize(view.visibleCount);
    }
}
BENCHMARK(BM_ComputeVisibleRange)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
