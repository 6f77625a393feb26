// Finding a person on the Day page of a large family: the page reached from
// the Year page lists all 100,000 persons, and the search runs from the first
// to the last. The main window draws again only the rows the highlight
// leaves and reaches.

#include "core/state/appstate.h"
#include "core/persons/search.h"
#include "ui/mainwindow/finddialog.h"
#include "ui/mainwindow/pageview.h"
#include "ui/mainwindow/mainwindow.h"
#include "fixtures.h"
#include "ui/platform/qtplatform.h"

#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace almarin;

namespace {

constexpr int Persons = 100000;

// Everybody, and at the very end (born on 31 December) the one searched for.
QStringList Family()
{
    QStringList lines = bench::RandomRecords(Persons - 1);
    lines << QStringLiteral("12311999Zoe Lastborn");
    return lines;
}

// The search alone, over the whole list.
void BM_FindPersonLast(benchmark::State& state)
{
    PersonList persons;
    persons.assignFromLines(Family());
    int found = -1;
    for (auto _ : state) {
        found = FindPerson(persons, QStringLiteral("Zoe"), 1, persons.count() - 1);
        benchmark::DoNotOptimize(found);
    }
    state.counters["found_index"] = found;
}
BENCHMARK(BM_FindPersonLast)->Unit(benchmark::kMillisecond);

// Sums up the page areas the page view paints.
class PaintCounter : public QObject {
public:
    QRegion painted;
    int events = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++events;
        }
        return false;
    }
};

// The main window on the Day page of everybody.
struct Window {
    QTemporaryDir home;
    AppState state;
    QtPlatform platform;
    std::unique_ptr<MainWindow> mainWindow;

    Window()
    {
        mainWindow = std::make_unique<MainWindow>(state, platform,
                                                  StartEnvironment{QCoreApplication::applicationDirPath() + "/",
                                                                   home.path(), QDate(2026, 6, 1)});
        state.persons.assignFromLines(Family());
        mainWindow->resize(1600, 1000);
        mainWindow->show();
        while (!state.view.windowActivated)
            QCoreApplication::processEvents();
        mainWindow->showDay();  // from the Year page: everybody
        QCoreApplication::processEvents();
    }
};

// Ann is current; the find button finds the last person of 100,000. Timed:
// the search, the two rows requested, and the painting that follows. With
// `scrolled` the view already shows the end of the page, so the found row is
// on the screen; without it the view is at the top and the found person is
// scrolled into view.
void BM_FindOnDayPage(benchmark::State& state)
{
    const bool scrolled = state.range(0) != 0;
    Window w;
    ViewState& v = w.state.view;
    QScrollBar* bar = w.mainWindow->scrollBox()->verticalScrollBar();
    PaintCounter counter;
    w.mainWindow->pageView()->installEventFilter(&counter);
    w.mainWindow->findDialog()->field()->setText(QStringLiteral("Zoe"));
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        v.selectedPerson = v.selectedPerson2 = v.visibleFirst;
        bar->setValue(scrolled ? bar->maximum() : 0);
        QCoreApplication::processEvents();
        counter.painted = QRegion();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        w.mainWindow->findNext();
        QCoreApplication::processEvents();
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const int rowHeight = w.state.geometry.cellHeight;
    qint64 pixels = 0;
    for (const QRect& r : counter.painted)
        pixels += qint64(r.width()) * r.height();
    state.counters["found_index"] = v.selectedPerson;
    state.counters["painted_px"] = double(pixels);
    state.counters["painted_rows"] = double(pixels) / (double(w.mainWindow->pageView()->width()) * rowHeight);
    state.counters["row_height_px"] = rowHeight;
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_FindOnDayPage)->ArgName("row_on_screen")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
