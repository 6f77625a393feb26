// Start-up with damaged, huge and hostile files: the whole program (all six
// windows, the first page drawn, then closed) started in a child process with
// one generated file in place, timed, and its peak memory set against that of
// a start with no files at all.
//
// The time measured is the whole run, closing (which saves the person file)
// included; first_page_ms is the part until the first page was drawn, when
// the user can work.
// Counters: file_MB (the file's size), peak_MB (the child's peak resident
// memory), extra_MB (above the empty start), per_file (extra / file size).

#include "core/files/fileresult.h"
#include "core/persons/personlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>
#include <map>

#ifdef ALMARIN_STARTUP_CHILD
#include "ui/program.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#endif

namespace {

QString g_self;

struct Run {
    double ms = 0;
    double firstPageMs = 0;
    double peakMB = 0;
};

// Starts the program in a child with the given HOME and program folder.
Run StartChild(const QString& home, const QString& programFolder)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(g_self, {QStringLiteral("--start"), home, programFolder});
    child.waitForFinished(-1);
    const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split(' ');
    Run run;
    if (out.size() == 3) {
        run.ms = out[0].toDouble();
        run.peakMB = out[1].toDouble() / 1024.0;
        run.firstPageMs = out[2].toDouble();
    }
    return run;
}

double EmptyPeakMB()
{
    static double peak = -1;
    if (peak < 0) {
        QTemporaryDir home;
        QTemporaryDir program;
        peak = StartChild(home.path(), program.path() + QLatin1Char('/')).peakMB;
    }
    return peak;
}

enum class Where { Data, Program };

// Writes a file with `write` into a fresh HOME (or program folder), starts
// the program once per iteration and reports its time and memory.
void StartWith(benchmark::State& state, Where where, const QString& name,
               const std::function<void(QFile&)>& write)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/h14r-bench-XXXXXX"));
    QTemporaryDir program(QDir::tempPath() + QStringLiteral("/h14r-bench-XXXXXX"));
    const QString folder = where == Where::Data ? home.path() + QStringLiteral("/Almarin") : program.path();
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    file.open(QIODevice::WriteOnly);
    write(file);
    file.close();
    const double fileMB = double(QFileInfo(file).size()) / (1024.0 * 1024.0);
    const double empty = EmptyPeakMB();

    Run run;
    for (auto _ : state) {
        run = StartChild(home.path(), program.path() + QLatin1Char('/'));
        state.SetIterationTime(run.ms / 1000.0);
    }
    state.counters["first_page_ms"] = run.firstPageMs;
    state.counters["file_MB"] = fileMB;
    state.counters["peak_MB"] = run.peakMB;
    state.counters["extra_MB"] = run.peakMB - empty;
    state.counters["per_file"] = fileMB > 0 ? (run.peakMB - empty) / fileMB : 0;
}

// Writes `count` copies of `piece` in large blocks.
void Repeat(QFile& file, const QByteArray& piece, qint64 count)
{
    QByteArray block;
    const qint64 perBlock = std::max<qint64>(1, (1 << 20) / std::max<qsizetype>(1, piece.size()));
    for (qint64 i = 0; i < perBlock; ++i)
        block += piece;
    for (qint64 done = 0; done < count; done += perBlock)
        file.write(count - done >= perBlock ? block : block.left(piece.size() * (count - done)));
}

constexpr qint64 MB = 1 << 20;
constexpr qint64 GB = qint64(1) << 30;

void BM_Start_Empty(benchmark::State& state)
{
    StartWith(state, Where::Data, QStringLiteral("nothing"), [](QFile&) {});
}

// 2 GB of zero bytes (a sparse file: above the limit, never read).
void BM_Start_PersonFile2GBZeros(benchmark::State& state)
{
    StartWith(state, Where::Data, QStringLiteral("almarin.csv"), [](QFile& f) { f.resize(2 * GB); });
}

// 70 MB of person records (some two million): above the size limit, refused
// before it is read.
void BM_Start_PersonFile70MB(benchmark::State& state)
{
    StartWith(state, Where::Data, QStringLiteral("almarin.csv"), [](QFile& f) {
        Repeat(f, "05201987Anna Petrovna Smirnova 1234\n", 70 * MB / 35);
    });
}

// 60 MB of line ends: far more lines than the program reads, refused at the
// first line beyond the limit.
void BM_Start_PersonFile60MBLineEnds(benchmark::State& state)
{
    StartWith(state, Where::Data, QStringLiteral("almarin.csv"), [](QFile& f) { Repeat(f, "\n", 60 * MB); });
}

// One record whose name is 60 MB long.
void BM_Start_PersonFile60MBName(benchmark::State& state)
{
    StartWith(state, Where::Data, QStringLiteral("almarin.csv"), [](QFile& f) {
        f.write("05201987");
        Repeat(f, "Anna Maria ", 60 * MB / 11);
        f.write("\n");
    });
}

// A family tree of `range(0)` persons, a month of them on one day.
void BM_Start_PersonFileTree(benchmark::State& state)
{
    StartWith(state, Where::Data, QStringLiteral("almarin.csv"), [&state](QFile& f) {
        QByteArray block;
        for (qint64 i = 0; i < state.range(0); ++i) {
            block += QString::asprintf("%02d%02d%04dAnna Petrovna Smirnova %lld\n", int(i % 12) + 1,
                                       int(i % 28) + 1, 1900 + int(i % 125), static_cast<long long>(i)).toUtf8();
            if (block.size() > MB) {
                f.write(block);
                block.clear();
            }
        }
        f.write(block);
    });
}

// Two short lines in turn, as many lines as the program reads: lines far
// shorter than any record.
void BM_Start_PersonFileShortLines(benchmark::State& state)
{
    StartWith(state, Where::Data, QStringLiteral("almarin.csv"),
              [](QFile& f) { Repeat(f, "a\nb\n", almarin::FileLimit::PersonLines / 2); });
}

// A person file of `n` lines made by `format` (printf, one number) from the
// numbers 0 .. n-1 in a scattered order, written in large blocks.
void StartWithNumberedLines(benchmark::State& state, const char* format)
{
    StartWith(state, Where::Data, QStringLiteral("almarin.csv"), [&state, format](QFile& f) {
        QByteArray block;
        const qint64 n = state.range(0);
        for (qint64 i = 0; i < n; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, format, static_cast<long long>((i * 7919) % n));
            block += line;
            if (block.size() > MB) {
                f.write(block);
                block.clear();
            }
        }
        f.write(block);
    });
}

// Lines without dates (damaged, or not person records at all), in no order:
// they cannot be sorted by their dates.
void BM_Start_PersonFileNoDates(benchmark::State& state)
{
    StartWithNumberedLines(state, "Smirnova Anna %lld\n");
}

// A family tree in which every person was born on one day, in no order: the
// lines of that day are sorted by their names.
void BM_Start_PersonFileOneDate(benchmark::State& state)
{
    StartWithNumberedLines(state, "07041990Smirnova Anna %lld\n");
}

// Distinct lines of nine bytes (not person records, no dates), in no order:
// 2,000,000 of them are the most lines the program reads from a person file;
// a file of more is refused.
void BM_Start_PersonFileTinyLines(benchmark::State& state)
{
    StartWithNumberedLines(state, "x%07llx\n");
}

// A language file at its limit, of empty lines (after the headers).
void BM_Start_LanguageFile16MBLines(benchmark::State& state)
{
    StartWith(state, Where::Program, QStringLiteral("Russian.ini"), [](QFile& f) {
        f.write("[MAIN]\nCaption=Big\n");
        Repeat(f, "X=\n", 16 * MB / 3 - 10);
    });
}

// A language file of 2 GB (sparse: above the limit).
void BM_Start_LanguageFile2GB(benchmark::State& state)
{
    StartWith(state, Where::Program, QStringLiteral("Russian.ini"), [](QFile& f) { f.resize(2 * GB); });
}

// A language list of 2 GB (sparse: above the limit).
void BM_Start_LanguageList2GB(benchmark::State& state)
{
    StartWith(state, Where::Program, QStringLiteral("almarin.lng"), [](QFile& f) { f.resize(2 * GB); });
}

// A language list at its limit, one long name.
void BM_Start_LanguageListLongName(benchmark::State& state)
{
    StartWith(state, Where::Program, QStringLiteral("almarin.lng"), [](QFile& f) {
        f.write("Name;");
        Repeat(f, "x", MB - 100);
        f.write(";CHARSET\n");
    });
}

// almarin.ini at its limit: millions of lines of keys in its sections.
void BM_Start_SettingsFile16MBLines(benchmark::State& state)
{
    StartWith(state, Where::Data, QStringLiteral("almarin.ini"), [](QFile& f) {
        f.write("[COMMON]\n");
        Repeat(f, "UNKNOWN=1\n", 8 * MB / 10);
        f.write("[FONT]\n");
        Repeat(f, "; a comment\n", 8 * MB / 12 - 10);
    });
}

// 2 GB without the signature (sparse): not read past its first bytes.
void BM_Start_HolidayFile2GBNoSignature(benchmark::State& state)
{
    StartWith(state, Where::Data, QStringLiteral("holiday.ini"), [](QFile& f) { f.resize(2 * GB); });
}

// Rows of 65535 empty column texts, up to the limit.
void BM_Start_HolidayFileEmptyColumns(benchmark::State& state)
{
    StartWith(state, Where::Data, QStringLiteral("holiday.ini"), [](QFile& f) {
        const int rows = 250;
        QByteArray row("\xFF\xFF\xFF\xFF\xFF\xFF\x01\x00X", 9);
        row += QByteArray(2 * 65535, '\0');
        f.write(QByteArray("LVF") + char(rows & 0xFF) + char(rows >> 8));
        for (int r = 0; r < rows; ++r)
            f.write(row);
    });
}

// Start-up to the first window on screen: a bare Qt main window (a menu bar,
// a tool bar and a painted area) and the program (its main window showing the
// first page), each in a child process timed from its start until it reports
// the first paint, in turn fifteen times; the medians and their ratio (the
// bare window alone varies by a quarter between runs).
double MillisecondsToFirstWindow(const QStringList& arguments)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Headless unless a platform is named: scripts/run-benchmarks.sh also
    // measures on an X server with a window manager.
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    child.start(g_self, QStringList{QStringLiteral("--first-window")} + arguments);
    while (!child.canReadLine() && child.waitForReadyRead(30000)) {
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    child.waitForFinished(-1);
    return child.exitCode() == 0 ? ms : -1;
}

enum class Order { Shuffled, Saved };

void FirstWindow(benchmark::State& state, qint64 persons, Order order = Order::Shuffled)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/h14r-bench-XXXXXX"));
    const QString folder = home.path() + QStringLiteral("/Almarin");
    QDir().mkpath(folder);
    if (persons > 0) {
        const QString path = folder + QStringLiteral("/almarin.csv");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QByteArray block;
        for (qint64 i = 0; i < persons; ++i)
            block += QString::asprintf("%02d%02d%04dAnna Petrovna Smirnova %lld\n", int(i % 12) + 1, int(i % 28) + 1,
                                       1900 + int(i % 125), static_cast<long long>(i)).toUtf8();
        file.write(block);
        file.close();
        if (order == Order::Saved) {
            almarin::PersonList list;
            almarin::LoadPersonFile(path, list);
            almarin::SavePersonFile(path, list);
        }
    }
    // The program folder of the build, with its language files.
    const QString programFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/../");
    std::vector<double> bare;
    std::vector<double> program;
    for (auto _ : state) {
        for (int k = 0; k < 15; ++k) {
            bare.push_back(MillisecondsToFirstWindow({QStringLiteral("bare")}));
            program.push_back(MillisecondsToFirstWindow({QStringLiteral("program"), home.path(), programFolder}));
        }
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() || v.front() < 0 ? -1.0 : v[v.size() / 2];
    };
    state.counters["bare_ms"] = median(bare);
    state.counters["program_ms"] = median(program);
    state.counters["ratio"] = median(program) / median(bare);
}

void BM_FirstWindow_Empty(benchmark::State& state)
{
    FirstWindow(state, 0);
}

// The persons in the order of the generated lines, as another program might
// write them.
void BM_FirstWindow_100kPersons(benchmark::State& state)
{
    FirstWindow(state, 100000);
}

// The same persons in the file as the program saves it (in order).
void BM_FirstWindow_100kPersonsSaved(benchmark::State& state)
{
    FirstWindow(state, 100000, Order::Saved);
}

} // namespace

BENCHMARK(BM_FirstWindow_Empty)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstWindow_100kPersons)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstWindow_100kPersonsSaved)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_Empty)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_PersonFile2GBZeros)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_PersonFile70MB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_PersonFile60MBLineEnds)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_PersonFile60MBName)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
// 1,000,000 persons are some 36 MB.
BENCHMARK(BM_Start_PersonFileTree)->Arg(1000000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_PersonFileShortLines)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
// 2,000,000 lines are 41 MB, the most lines the program reads.
BENCHMARK(BM_Start_PersonFileNoDates)->Arg(1000000)->Arg(2000000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_PersonFileOneDate)->Arg(1000000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_PersonFileTinyLines)->Arg(2000000)->Arg(2000001)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_LanguageFile16MBLines)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_LanguageFile2GB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_LanguageList2GB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_LanguageListLongName)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_SettingsFile16MBLines)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_HolidayFile2GBNoSignature)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_HolidayFileEmptyColumns)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

#ifdef ALMARIN_STARTUP_CHILD
namespace {

// Tells the parent when the watched widget is first painted, and ends.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<bool()> ready = [] { return true; }) : m_ready(std::move(ready)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_ready()) {
            std::printf("painted\n");
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> m_ready;
};

class PaintedArea : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("December 2026"));
    }
};

int FirstWindowChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (std::strcmp(argv[2], "bare") == 0) {
        QMainWindow window;
        for (const char* title : {"File", "Edit", "View", "Help"}) {
            QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
            for (int k = 0; k < 6; ++k)
                menu->addAction(QStringLiteral("Action %1").arg(k));
        }
        QToolBar* bar = window.addToolBar(QStringLiteral("Tools"));
        for (auto icon : {QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton, QStyle::SP_ArrowLeft,
                          QStyle::SP_ArrowRight, QStyle::SP_FileDialogDetailedView})
            bar->addAction(window.style()->standardIcon(icon), QStringLiteral("Tool"));
        auto* area = new PaintedArea;
        window.setCentralWidget(area);
        FirstPaint watch;
        area->installEventFilter(&watch);
        window.resize(1000, 700);
        window.show();
        return app.exec();
    }
    if (argc != 5)
        return 2;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The windows as the program makes them (the test harness would ask for
    // every window at once).
    almarin::AppState state;
    almarin::test::ScriptedPlatform platform;
    almarin::ProgramWindows windows(state, platform,
                                    almarin::StartEnvironment{QString::fromLocal8Bit(argv[4]),
                                                              QString::fromLocal8Bit(argv[3]), QDate(2026, 12, 15)});
    almarin::MainWindow& main = windows.mainWindow();
    // The page is drawn after the window is activated; its first paint after
    // that shows it.
    FirstPaint watch([&state] { return state.view.windowActivated; });
    main.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"))->widget()->installEventFilter(&watch);
    main.resize(1000, 700);
    main.show();
    return app.exec();
}

} // namespace
#endif

int main(int argc, char** argv)
{
#ifdef ALMARIN_STARTUP_CHILD
    if (argc >= 3 && std::strcmp(argv[1], "--first-window") == 0)
        return FirstWindowChild(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--start") == 0) {
        // The child: the whole program, started and closed.
        QApplication app(argc, argv);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QElapsedTimer timer;
        timer.start();
        qint64 firstPage = 0;
        {
            almarin::test::Program program;
            program.start(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
            program.mainWindow->resize(1000, 700);
            program.mainWindow->show();
            // Until the first page is drawn.
            while (!program.state.view.windowActivated)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QCoreApplication::processEvents();
            firstPage = timer.elapsed();
        }
        const qint64 ms = timer.elapsed();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%lld %ld %lld\n", static_cast<long long>(ms), usage.ru_maxrss,
                    static_cast<long long>(firstPage));
        return 0;
    }
#endif
    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
