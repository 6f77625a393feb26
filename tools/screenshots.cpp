// Draws the program's windows and pages headless into PNG files, so they can
// be looked at without a display: scripts/screenshots.sh runs it.

#include "addholi/taddholiday.h"
#include "eventmain/programwindows.h"
#include "eventmain/tevent.h"
#include "flang/tlang.h"
#include "platform/qtplatform.h"
#include "tune/ttuneform.h"
#include "widgets/radiogroup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace almarin;

namespace {

void Save(QWidget* widget, const QString& path)
{
    widget->grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// A small family with birthdays spread over the year.
void WriteSampleFamily(const QString& home)
{
    QDir().mkpath(home + QStringLiteral("/Almarin"));
    QFile file(home + QStringLiteral("/Almarin/almarin.csv"));
    file.open(QIODevice::WriteOnly);
    file.write("01071950Grandma Vera\n02141985Anna Petrova\n02292000Leap Boris\n03081990Olga Smirnova\n"
               "05091945Grandpa Ivan\n06121978Pavel Sokolov\n06121980Marta Sokolova\n07041999Hugo Martin\n"
               "09011972Elena Kozlova\n11041968Dmitri Popov\n12251955Nikolai Volkov\n12312010Katja Novikova\n");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    const QString programFolder = argc > 2 ? QString::fromLocal8Bit(argv[2]) + QLatin1Char('/')
                                           : QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString language = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    QDir().mkpath(out);
    QTemporaryDir home;
    WriteSampleFamily(home.path());
    if (!language.isEmpty()) {
        QFile ini(home.path() + QStringLiteral("/Almarin/almarin.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write("[LANGUAGES]\nLANGUAGE=" + language.toUtf8() + "\n");
    }

    AppState state;
    QtPlatform platform;
    ProgramWindows program(state, platform, {programFolder, home.path(), QDate(2026, 6, 12)});
    TEvent& event = program.event();
    TTuneForm& tune = program.tune();
    TLang& lang = program.lang();
    TAddHoliday& holiday = program.holiday();

    event.resize(1200, 800);
    event.show();
    QTimer::singleShot(300, [&] {
        event.ActionView1Execute();
        QCoreApplication::processEvents();
        Save(&event, out + QStringLiteral("/main-year.png"));
        event.ActionView2Execute();
        QCoreApplication::processEvents();
        Save(&event, out + QStringLiteral("/main-month.png"));
        event.ActionView3Execute();
        QCoreApplication::processEvents();
        Save(&event, out + QStringLiteral("/main-day.png"));

        tune.show();
        for (int i = 0; i < tune.tabs()->count(); ++i) {
            tune.tabs()->setCurrentIndex(i);
            QCoreApplication::processEvents();
            Save(&tune, out + QStringLiteral("/preferences-%1.png").arg(i + 1));
        }
        tune.hide();
        lang.show();
        QCoreApplication::processEvents();
        Save(&lang, out + QStringLiteral("/language.png"));
        lang.hide();
        holiday.show();
        QCoreApplication::processEvents();
        Save(&holiday, out + QStringLiteral("/holiday.png"));
        holiday.hide();
        QCoreApplication::quit();
    });
    const int result = app.exec();
    event.close();
    return result;
}
