// Draws the program's windows and pages headless into PNG files, so they can
// be looked at without a display: scripts/screenshots.sh runs it.

#include "addholi/taddholiday.h"
#include "eventmain/pages/pagedraw.h"
#include "eventmain/pages/photocache.h"
#include "eventmain/window/programwindows.h"
#include "eventmain/window/tevent.h"
#include "flang/tlang.h"
#include "platform/qtplatform.h"
#include "tune/ttuneform.h"
#include "widgets/radiogroup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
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
    // Made-up portraits: a coloured head and shoulders each.
    QDir().mkpath(home + QStringLiteral("/Almarin/foto"));
    const QStringList names{QStringLiteral("Pavel Sokolov"), QStringLiteral("Marta Sokolova"),
                            QStringLiteral("Anna Petrova"), QStringLiteral("Hugo Martin")};
    const QList<QColor> colors{QColor(70, 110, 170), QColor(180, 80, 90), QColor(90, 150, 90), QColor(200, 150, 60)};
    for (int i = 0; i < names.size(); ++i) {
        QImage photo(300, 300, QImage::Format_RGB32);
        photo.fill(colors[i].lighter(170));
        QPainter p(&photo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colors[i]);
        p.drawEllipse(QPointF(150, 115), 60, 70);
        p.drawEllipse(QPointF(150, 330), 130, 120);
        p.end();
        photo.save(home + QStringLiteral("/Almarin/foto/") + names[i] + QStringLiteral(".jpg"));
    }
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

        // The pages alone, drawn straight into pictures.
        PageCaches caches;
        PageInputs in = PageInputsOf(state, &caches);
        const auto page = [&](const QString& name, QSize size, auto draw) {
            QImage image(size, QImage::Format_RGB32);
            QPainter painter(&image);
            PageGeometry geometry;
            draw(painter, geometry);
            painter.end();
            image.save(out + QLatin1Char('/') + name);
            std::printf("%s\n", qPrintable(out + QLatin1Char('/') + name));
        };
        const QSize screen(1600, 1000);
        for (int orientation : {0, 1}) {
            state.settings.pageOrientation = orientation;
            const QSize size = orientation == 0 ? screen : QSize(screen.height(), screen.width() * 3 / 2);
            page(QStringLiteral("page-year-%1.png").arg(orientation == 0 ? "landscape" : "portrait"), size,
                 [&](QPainter& p, PageGeometry& g) { DrawYearPage(p, size, in, g); });
        }
        state.settings.pageOrientation = 0;
        for (int weeks : {0, 1}) {
            state.settings.weekOrientation = weeks;
            page(QStringLiteral("page-month-%1-weeks.png").arg(weeks == 0 ? "horizontal" : "vertical"), screen,
                 [&](QPainter& p, PageGeometry& g) { DrawMonthPage(p, screen, in, g); });
            state.settings.weekOrientation = 0;
        }
        state.view.rangeView = AllPersons;
        ComputeVisibleRange(state.view, state.persons);
        state.view.selectedPerson = 3;
        page(QStringLiteral("page-day.png"), screen, [&](QPainter& p, PageGeometry& g) {
            LayoutDayPage(screen, screen.height(), state.view, g);
            DrawDayPageArea(p, QRect(QPoint(0, 0), screen), in, g);
        });
        QCoreApplication::quit();
    });
    const int result = app.exec();
    event.close();
    return result;
}
