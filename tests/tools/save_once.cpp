// Does one of the program's saves on a data folder, for the test that kills it
// in the middle (test_killedsaves):
//   save_once KIND FOLDER [STOP_AT]
// KIND is persons, settings, holidays, photo or import; FOLDER holds the data
// as the test left it (almarin.csv, almarin.ini, holiday.ini, foto/). Each
// save makes the same new data every time. "saving" is printed just before
// the save begins, "saved N" after it, N being the points it passed: each
// step of a file write (file layer) and of the import's photo batch. With
// STOP_AT the program stops itself at that point, after printing
// "point STOP_AT STEP", and waits to be killed.

#include "core/calendar/holidays.h"
#include "core/exchange/personimport.h"
#include "core/files/fileresult.h"
#include "core/persons/personlist.h"
#include "core/persons/photobatch.h"
#include "core/persons/photofiles.h"
#include "core/persons/photojpeg.h"
#include "core/settings/settingsfile.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <csignal>
#include <cstdio>

using namespace almarin;

namespace {

int g_points = 0;
int g_stopAt = 0;

void Point(const char* step)
{
    if (++g_points != g_stopAt)
        return;
    std::printf("point %d %s\n", g_points, step);
    std::fflush(stdout);
    for (;;)
        std::raise(SIGSTOP);  // killed while stopped
}

int FileStepPoint(FileStep step, const QString&)
{
    static const char* const names[] = {"opened", "written", "flushed", "commit", "committed", "remove"};
    Point(names[int(step)]);
    return 0;
}

int BatchPoint(PhotoBatch::Step step, int, const QByteArray&)
{
    static const char* const names[] = {"batch-created", "batch-sync-all", "batch-sync-file"};
    Point(names[int(step)]);
    return 0;
}

// A picture that takes some bytes as JPEG: a different one for each seed.
QImage Picture(int seed, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int y = 0; y < size.height(); y += 8)
        for (int x = 0; x < size.width(); x += 8)
            painter.fillRect(x, y, 8, 8, QColor::fromHsv((x * 7 + y * 3 + seed * 40) % 360, 200, 120 + (x + y) % 120));
    return image;
}

bool Save(const QString& kind, const QString& folder)
{
    if (kind == QLatin1String("persons")) {
        PersonList persons;
        if (!LoadPersonFile(folder + QStringLiteral("/almarin.csv"), persons).ok)
            return false;
        QStringList lines = persons.lines();
        for (int i = 0; i < 120000; ++i)
            lines << QString::asprintf("%02d%02d%04dNew person %d", i % 12 + 1, i % 28 + 1, 1900 + i % 120, i);
        persons.assignFromLines(lines);
        std::puts("saving");
        std::fflush(stdout);
        return SavePersonFile(folder + QStringLiteral("/almarin.csv"), persons).ok;
    }
    if (kind == QLatin1String("settings")) {
        IniDocument ini;
        const QString path = folder + QStringLiteral("/almarin.ini");
        if (!ini.load(path).ok)
            return false;
        Settings settings = ReadSettings(ini).settings;
        settings.weekStart = 1 - settings.weekStart;
        WriteSettings(ini, settings);
        WriteRememberedLanguage(ini, QStringLiteral("English"));
        std::puts("saving");
        std::fflush(stdout);
        return ini.save(path).ok;
    }
    if (kind == QLatin1String("holidays")) {
        HolidayList holidays;
        const QString path = folder + QStringLiteral("/holiday.ini");
        if (!LoadHolidayFile(path, holidays).ok)
            return false;
        for (int i = 0; i < 3000; ++i)
            holidays.rows << HolidayList::Make(QStringLiteral("New holiday %1").arg(i), i % 12 + 1, i % 28 + 1);
        std::puts("saving");
        std::fflush(stdout);
        return WriteHolidayFile(path, holidays).ok;
    }
    if (kind == QLatin1String("photo")) {
        const QImage picture = Picture(1, QSize(1600, 1200));
        std::puts("saving");
        std::fflush(stdout);
        return WritePhotoFile(folder + QStringLiteral("/foto"), QStringLiteral("Ann"), picture).ok;
    }
    if (kind == QLatin1String("import")) {
        QList<ImportItem> items;
        for (int i = 0; i < 4; ++i) {
            ImportItem item;
            item.line = i + 1;
            item.name = QStringLiteral("Person %1").arg(i);
            item.date = QDate(1990, 5, i + 1);
            if (!EncodePhotoJpeg(Picture(i + 2, QSize(800, 600)), item.photoData, nullptr))
                return false;
            items << item;
        }
        PersonList persons;
        std::puts("saving");
        std::fflush(stdout);
        const ImportSummary summary = RunImport(persons, folder + QStringLiteral("/foto"), items);
        return summary.photosCopied == items.size();
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: save_once KIND FOLDER [STOP_AT]\n");
        return 2;
    }
    g_stopAt = argc > 3 ? std::atoi(argv[3]) : 0;
    SetFileStepHook(FileStepPoint);
    PhotoBatch::SetHook(BatchPoint);
    if (!Save(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "the save failed\n");
        return 1;
    }
    std::printf("saved %d\n", g_points);
    return 0;
}
