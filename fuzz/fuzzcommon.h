#pragma once
// What the fuzz targets share: a headless application, a scratch file in a
// temporary folder, and a check that stops the run with a message.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace almarin::fuzz {

// Stops the run (libFuzzer keeps the input) when a rule does not hold.
#define FUZZ_CHECK(condition)                                                        \
    do {                                                                             \
        if (!(condition)) {                                                          \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                            \
        }                                                                            \
    } while (false)

// A headless application with a pinned locale, made once.
inline void StartApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

// A target's libFuzzer start: the application, then what else the target
// makes once before the first input (a statement, or nothing), e.g.
// FUZZ_INITIALIZE(ImportWorld::Get()).
#define FUZZ_INITIALIZE(...)                               \
    extern "C" int LLVMFuzzerInitialize(int*, char***)     \
    {                                                      \
        almarin::fuzz::StartApplication();                 \
        __VA_OPT__(__VA_ARGS__;)                           \
        return 0;                                          \
    }

// A folder that lives as long as the run; in memory where the system has a
// folder for that, since files are written and synced for every input.
inline QTemporaryDir& Scratch()
{
    static QTemporaryDir* dir = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
        ? new QTemporaryDir(QStringLiteral("/dev/shm/almarin-fuzz-XXXXXX"))
        : new QTemporaryDir;
    return *dir;
}

inline QString ScratchFile(const QString& name)
{
    return Scratch().filePath(name);
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace almarin::fuzz
