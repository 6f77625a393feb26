// The birthdays coming up at 100,000 persons: the list of 14 and 60 days; the
// pane beside the page computed and painted anew (the goal: under 1 ms); the
// program's start with the pane shown against without it (the goal: within
// 1.1 times), the whole program in a child process to the first page; and
// the reminder at login, from the start of `almarin --remind` to the
// notification received by a service on a session bus of the bench's own
// (the goal: under 300 ms).

#include "core/pages/upcoming.h"
#include "core/persons/personlist.h"
#include "fixtures.h"
#include "notificationservice.h"
#include "ui/mainwindow/upcomingpanel.h"
#include "ui/program.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

using namespace almarin;

namespace {

constexpr int Persons = 100000;
const QDate Today(2026, 12, 20);  // the list runs across the year end
QString g_self;

// The family tree (the fixture's birthdays fall on the 1st to the 28th).
QStringList Records()
{
    return bench::RandomRecords(Persons);
}

void BM_UpcomingList(benchmark::State& state)
{
    PersonList persons;
    persons.assignFromLines(Records());
    for (auto _ : state) {
        const UpcomingList list(persons, Today, int(state.range(0)), LeapOnMar1);
        benchmark::DoNotOptimize(list.size());
        state.counters["rows"] = double(list.size());
    }
}
BENCHMARK(BM_UpcomingList)->Arg(14)->Arg(60)->Unit(benchmark::kMicrosecond);

// One redraw of the pane: the list computed anew (as after a person change)
// and its visible rows painted, photographs included.
void BM_PanelRedraw(benchmark::State& state)
{
    QTemporaryDir home;
    AppState app;
    app.persons.assignFromLines(Records());
    app.locations.photoFolderPath = home.path();
    app.settings.upcoming.days = int(state.range(0));
    // Every shown person of the first screen has a photograph.
    for (const UpcomingBirthday& b : UpcomingBirthdays(app.persons, Today, 1, 0).mid(0, 30)) {
        QImage photo(640, 480, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        photo.save(home.path() + QLatin1Char('/') + app.persons.at(b.index).mid(8).trimmed() + ".jpg", "JPEG");
    }
    UpcomingPanel panel(app, Today);
    panel.resize(320, 900);
    panel.show();
    panel.refresh();
    QImage canvas(panel.listView()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    panel.listView()->viewport()->render(&canvas);  // photographs read once
    for (auto _ : state) {
        panel.refresh();
        panel.listView()->viewport()->render(&canvas);
    }
    state.counters["rows"] = double(panel.rowCount());
}
BENCHMARK(BM_PanelRedraw)->Arg(14)->Arg(60)->Unit(benchmark::kMicrosecond);

// A data folder of 100,000 persons (`settings` in almarin.ini).
void WriteHome(const QString& home, const QByteArray& settings)
{
    QDir().mkpath(home + "/Almarin/foto");
    QFile file(home + "/Almarin/almarin.csv");
    file.open(QIODevice::WriteOnly);
    file.write(bench::FileText(Records()));
    QFile ini(home + "/Almarin/almarin.ini");
    ini.open(QIODevice::WriteOnly);
    ini.write(settings);
}

// Milliseconds of a child's start to its first page.
double ChildStart(const QString& home)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.start(g_self, {"--start", home, QString::fromUtf8(ALMARIN_PROGRAM_DIR) + "/"});
    child.waitForFinished(-1);
    return child.readAllStandardOutput().trimmed().toDouble();
}

void BM_StartWithPanel(benchmark::State& state)
{
    const bool shown = state.range(0) != 0;
    QTemporaryDir home;
    WriteHome(home.path(), shown ? "[UPCOMING]\nPANEL=1\n" : "");
    for (auto _ : state)
        state.SetIterationTime(ChildStart(home.path()) / 1000.0);
}
BENCHMARK(BM_StartWithPanel)->Arg(0)->Arg(1)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

// From the start of `almarin --remind` to the notification received.
void BM_ReminderStart(benchmark::State& state)
{
    QTemporaryDir home;
    WriteHome(home.path(), "[LANGUAGES]\nLANGUAGE=English\n");
    test::SessionBus bus;
    if (!bus.start()) {
        state.SkipWithError("dbus-daemon did not start");
        return;
    }
    test::NotificationService service;
    service.serveOn(bus.address(), "bench");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (auto _ : state) {
        const int before = int(service.received.size());
        QProcess reminder;
        reminder.setProcessEnvironment(env);
        const qint64 start = service.clock.elapsed();
        reminder.start(ALMARIN_EXECUTABLE, {"--remind"});
        while (service.received.size() == before && reminder.state() != QProcess::NotRunning)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (service.received.size() == before) {
            state.SkipWithError("no notification came");
            return;
        }
        state.SetIterationTime(double(service.received.last().receivedMs - start) / 1000.0);
        service.close(uint(service.received.size()));
        reminder.waitForFinished(10000);
    }
}
BENCHMARK(BM_ReminderStart)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--start") == 0) {
        // The child: the whole program to its first page.
        QApplication app(argc, argv);
        QElapsedTimer timer;
        timer.start();
        test::Program program;
        program.start(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), Today);
        program.mainWindow->resize(1000, 700);
        program.mainWindow->show();
        while (!program.state.view.windowActivated)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
        std::printf("%lld\n", static_cast<long long>(timer.elapsed()));
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
