// Import Data as the user sees it: a Genolith export of 100,000 lines (no
// photographs) imported by the main window on the Year page, with the
// progress bar, the events processed in between, the page drawn again and the
// summary (goal: under 2 s). Also counted: how often the window processed
// events, and the longest time it went without (the longest the window could
// not repaint).

#include "core/state/appstate.h"
#include "ui/mainwindow/mainwindow.h"
#include "fixtures.h"
#include "ui/platform/qtplatform.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace almarin;

namespace {

constexpr int Lines = 100000;

void BM_ImportThroughTheWindow(benchmark::State& state)
{
    QTemporaryDir exportDir;
    const QString path = exportDir.filePath(QStringLiteral("Genolith.csv"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bench::GenolithExportText(Lines).toUtf8());
    }

    double longestGap = 0;
    qint64 processed = 0;
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir home;
        AppState app;
        QtPlatform platform;
        auto mainWindow = std::make_unique<MainWindow>(
            app, platform, StartEnvironment{QCoreApplication::applicationDirPath() + "/", home.path(), QDate(2026, 6, 1)});
        // The persons' dates are day first, as in the Russian texts.
        app.texts.dateFormat = DateFormat::fromText(QStringLiteral("dd.MM.yyyy"));
        mainWindow->resize(1600, 1000);
        mainWindow->show();
        while (!app.view.windowActivated)
            QCoreApplication::processEvents();

        // Each time the import lets the window process events, the event
        // dispatcher wakes; the gaps between are the times it could not.
        QElapsedTimer clock;
        qint64 last = 0;
        const auto connection = QObject::connect(QAbstractEventDispatcher::instance(),
                                                 &QAbstractEventDispatcher::awake, [&] {
                                                     const qint64 now = clock.nsecsElapsed();
                                                     longestGap = std::max(longestGap, double(now - last) / 1e6);
                                                     last = now;
                                                     ++processed;
                                                 });
        state.ResumeTiming();

        clock.start();
        mainWindow->importFile(path);
        const qint64 end = clock.nsecsElapsed();

        state.PauseTiming();
        longestGap = std::max(longestGap, double(end - last) / 1e6);
        QObject::disconnect(connection);
        added = app.persons.count();
        mainWindow->close();
        mainWindow.reset();
        state.ResumeTiming();
    }
    state.counters["persons"] = added;
    state.counters["events_processed"] = benchmark::Counter(double(processed), benchmark::Counter::kAvgIterations);
    state.counters["longest_gap_ms"] = longestGap;
}
BENCHMARK(BM_ImportThroughTheWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
