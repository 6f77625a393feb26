// Draws the program's windows and pages headless into PNG files, so they can
// be looked at without a display, and makes the pictures of the user guide.
// scripts/screenshots.sh runs it.
//
//   make_screenshots [--guide] [--language NAME] [--program-folder DIR] OUTPUT_FOLDER
//
// Every picture is one row of the shot table in main(); --guide takes only the
// rows marked for the guide, at a size that suits a page of text. A picture
// that cannot be written ends the tool with the file and the reason.

#include "ui/dialogs/holidaydialog.h"
#include "core/pages/pagedraw.h"
#include "core/pages/photocache.h"
#include "ui/mainwindow/programwindows.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/dialogs/languagedialog.h"
#include "ui/dialogs/aboutwindow.h"
#include "ui/platform/qtplatform.h"
#include "ui/dialogs/settingsdialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace almarin;

namespace {

struct Shot {
    QString file;  // PNG file name in the output folder
    bool guide;    // one of the user guide's pictures
    std::function<QImage()> take;
};

struct Options {
    QString out;
    QString programFolder;  // ends in "/"
    QString language;
    bool guide = false;
};

void Fail(const QString& text)
{
    std::fprintf(stderr, "make_screenshots: %s\n", qPrintable(text));
}

// Skips args[0], the program name. Returns false on an unknown option, on --language or
// --program-folder given as the last argument, on a second folder name, or when no output folder
// is given. For example "--guide out" sets guide and out to "out", while "--language" as the last
// argument falls through to the final else. A repeated option keeps its last value, and the word
// after --language is taken even if it starts with "--".
bool ParseOptions(const QStringList& args, Options& options)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--guide"))
            options.guide = true;
        else if ((a == QLatin1String("--language") || a == QLatin1String("--program-folder")) && i + 1 < args.size())
            (a == QLatin1String("--language") ? options.language : options.programFolder) = args[++i];
        else if (!a.startsWith(QLatin1String("--")) && options.out.isEmpty())
            options.out = a;
        else
            return false;
    }
    if (options.out.isEmpty())
        return false;
    // Defaults to the folder that holds the executable, and a slash is appended so file names can
    // be concatenated onto it, as "/opt/x" becomes "/opt/x/".
    if (options.programFolder.isEmpty())
        options.programFolder = QCoreApplication::applicationDirPath();
    if (!options.programFolder.endsWith(QLatin1Char('/')))
        options.programFolder += QLatin1Char('/');
    return true;
}

// Writes one file of the sample data; false after telling why.
bool WriteSample(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure just like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        Fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

// A small family with birthdays spread over the year, some with portraits.
bool WriteSampleFamily(const QString& home, const QString& language)
{
    // The sample data goes in an Almarin folder under the given home, and mkpath creates it
    // together with the foto folder beneath.
    const QString data = home + QStringLiteral("/Almarin");
    if (!QDir().mkpath(data + QStringLiteral("/foto"))) {
        Fail(QStringLiteral("cannot make the folder %1/foto").arg(data));
        return false;
    }
    // Fifteen lines, each eight digits followed by a name; four of them share the same first four
    // digits.
    if (!WriteSample(data + QStringLiteral("/almarin.csv"),
                     "01071950Grandma Vera\n02141985Anna Petrova\n02292000Leap Boris\n03081990Olga Smirnova\n"
                     "05091945Grandpa Ivan\n06031983Lena Orlova\n06121978Pavel Sokolov\n06121980Marta Sokolova\n"
                     "06121975Uncle Max\n06271992Sasha Belova\n07041999Hugo Martin\n09011972Elena Kozlova\n"
                     "11041968Dmitri Popov\n12251955Nikolai Volkov\n12312010Katja Novikova\n"))
        return false;
    // The settings file is written only when a language was asked for; otherwise there is none.
    if (!language.isEmpty()
        && !WriteSample(data + QStringLiteral("/almarin.ini"), "[LANGUAGES]\nLANGUAGE=" + language.toUtf8() + "\n"))
        return false;
    // Made-up portraits: a coloured head and shoulders each.
    const QStringList names{QStringLiteral("Pavel Sokolov"), QStringLiteral("Marta Sokolova"),
                            QStringLiteral("Anna Petrova"), QStringLiteral("Hugo Martin"),
                            QStringLiteral("Lena Orlova"), QStringLiteral("Sasha Belova")};
    // Each colour pairs with the name at the same index, and the loop counts by names, so this
    // list must be at least as long.
    const QList<QColor> colors{QColor(70, 110, 170), QColor(180, 80, 90), QColor(90, 150, 90),
                               QColor(200, 150, 60), QColor(130, 90, 160), QColor(60, 150, 160)};
    for (int i = 0; i < names.size(); ++i) {
        QImage photo(300, 300, QImage::Format_RGB32);
        photo.fill(colors[i].lighter(170));
        QPainter p(&photo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colors[i]);
        // The second ellipse is centred at y 330 with a vertical radius of 120, so it starts at
        // 210 and is cut off by the 300-pixel bottom edge, leaving only shoulders.
        p.drawEllipse(QPointF(150, 115), 60, 70);
        p.drawEllipse(QPointF(150, 330), 130, 120);
        // Ends painting before the image is handed to the writer.
        p.end();
        const QString path = data + QStringLiteral("/foto/") + names[i] + QStringLiteral(".jpg");
        // The format comes from the .jpg suffix of the path.
        QImageWriter writer(path);
        if (!writer.write(photo)) {
            Fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
            return false;
        }
    }
    return true;
}

// Lets pending paint and layout work finish before a window is grabbed.
void Settle()
{
    // Events posted while one pass runs are handled in the next, so several passes are made.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QImage Grab(QWidget* widget)
{
    Settle();
    return widget->grab().toImage();
}

} // namespace

int main(int argc, char** argv)
{
    // The application object must exist before any widget is made.
    QApplication app(argc, argv);
    Options options;
    if (!ParseOptions(QCoreApplication::arguments(), options)) {
        std::fprintf(stderr, "usage: make_screenshots [--guide] [--language NAME] [--program-folder DIR] "
                             "OUTPUT_FOLDER\n");
        // Exit code 2 means bad usage; 1 means a failure while running.
        return 2;
    }
    const QString out = options.out;
    // If the name exists but is not a folder, the message adds the reason; otherwise that part is
    // empty.
    if (!QDir().mkpath(out) || !QFileInfo(out).isDir()) {
        Fail(QStringLiteral("cannot make the output folder %1%2")
                 .arg(out, QFileInfo(out).exists() ? QStringLiteral(": a file of that name is in the way")
                                                   : QString()));
        return 1;
    }
    // Serves as the program's home folder and is deleted with its contents when main returns.
    QTemporaryDir home;
    if (!home.isValid()) {
        Fail(QStringLiteral("cannot make a temporary folder: %1").arg(home.errorString()));
        return 1;
    }
    if (!WriteSampleFamily(home.path(), options.language))
        return 1;

    AppState state;
    QtPlatform platform;
    // Gets the program folder, the temporary home with the sample family, and a fixed date, so
    // every run draws the same data.
    ProgramWindows program(state, platform, {options.programFolder, home.path(), QDate(2026, 6, 12)});
    MainWindow& mainWindow = program.mainWindow();
    SettingsDialog& settingsDialog = program.settingsDialog();
    LanguageDialog& languageDialog = program.languageDialog();
    HolidayDialog& holidayDialog = program.holidayDialog();
    AboutWindow& aboutWindow = program.aboutWindow();

    // Shows a dialog without its own event loop, grabs it and hides it again.
    const auto dialogShot = [](QWidget& dialog, const std::function<void()>& prepare = {}) {
        return [&dialog, prepare] {
            dialog.show();
            if (prepare)
                prepare();
            const QImage image = Grab(&dialog);
            dialog.hide();
            return image;
        };
    };
    // Switches the settings dialog to tab index before the grab; the table uses indices 0 to 6.
    const auto tabShot = [&](int index) {
        return dialogShot(settingsDialog, [&settingsDialog, index] { settingsDialog.tabs()->setCurrentIndex(index); });
    };

    // The pages alone, drawn straight into pictures of a given size.
    PageCaches caches;
    // The portrait year page uses 1000 by 2400, the height as width and one and a half times the
    // width as height.
    const QSize screen(1600, 1000);
    // Draws a page straight into an image of the given size, with no window involved.
    const auto pageShot = [&](auto draw, QSize size, std::function<void()> prepare = {}) {
        return [&state, &caches, draw, size, prepare] {
            if (prepare)
                prepare();
            // Read after prepare, so the setting changes made for this shot are seen.
            PageInputs in = PageInputsOf(state, &caches);
            QImage image(size, QImage::Format_RGB32);
            QPainter painter(&image);
            // A fresh geometry is used for each shot.
            PageGeometry geometry;
            draw(painter, size, in, geometry);
            return image;
        };
    };
    const auto yearPage = [](QPainter& p, QSize size, PageInputs& in, PageGeometry& g) { DrawYearPage(p, size, in, g); };
    const auto monthPage = [](QPainter& p, QSize size, PageInputs& in, PageGeometry& g) {
        DrawMonthPage(p, size, in, g);
    };
    const auto dayPage = [&state](QPainter& p, QSize size, PageInputs& in, PageGeometry& g) {
        // Lays the Day page out over the full height first, then draws it over the whole image.
        LayoutDayPage(size, size.height(), state.view, g);
        DrawDayPageArea(p, QRect(QPoint(0, 0), size), in, g);
    };

    // Rows run in this order, and the page rows change state and leave it changed. The
    // vertical-weeks row relies on the page orientation of 0 set by the row before it, and
    // page-day sets weekOrientation back to 0. With --guide none of the page rows run.
    const QList<Shot> shots = {
        {QStringLiteral("main-year.png"), true, [&] { mainWindow.showYear(); return Grab(&mainWindow); }},
        {QStringLiteral("main-month.png"), true, [&] { mainWindow.showMonth(); return Grab(&mainWindow); }},
        // Reached from the Month page, the Day page lists the month's persons.
        {QStringLiteral("main-day.png"), true, [&] { mainWindow.showDay(); return Grab(&mainWindow); }},
        {QStringLiteral("preferences-1.png"), true, tabShot(0)},
        {QStringLiteral("preferences-2.png"), true, tabShot(1)},
        {QStringLiteral("preferences-3.png"), true, tabShot(2)},
        {QStringLiteral("preferences-4.png"), true, tabShot(3)},
        {QStringLiteral("preferences-5.png"), false, tabShot(4)},
        {QStringLiteral("preferences-6.png"), true, tabShot(5)},
        {QStringLiteral("preferences-7.png"), true, tabShot(6)},
        {QStringLiteral("holiday.png"), false, dialogShot(holidayDialog)},
        {QStringLiteral("language.png"), true, dialogShot(languageDialog)},
        {QStringLiteral("about.png"), true, dialogShot(aboutWindow, [&aboutWindow] { aboutWindow.drawClock(QTime(10, 9, 36)); })},
        {QStringLiteral("page-year-landscape.png"), false,
         pageShot(yearPage, screen, [&] { state.settings.pageOrientation = 0; })},
        {QStringLiteral("page-year-portrait.png"), false,
         pageShot(yearPage, QSize(screen.height(), screen.width() * 3 / 2),
                  [&] { state.settings.pageOrientation = 1; })},
        {QStringLiteral("page-month-horizontal-weeks.png"), false,
         pageShot(monthPage, screen, [&] {
             state.settings.pageOrientation = 0;
             state.settings.weekOrientation = 0;
         })},
        {QStringLiteral("page-month-vertical-weeks.png"), false,
         pageShot(monthPage, screen, [&] { state.settings.weekOrientation = 1; })},
        {QStringLiteral("page-day.png"), false, pageShot(dayPage, screen, [&] {
             state.settings.weekOrientation = 0;
             state.view.rangeView = AllPersons;
             // The visible range is recomputed for all persons before person index 3 is selected.
             ComputeVisibleRange(state.view, state.persons);
             state.view.selectedPerson = 3;
         })},
    };

    // The guide pictures use a smaller window so they suit a page of text.
    mainWindow.resize(options.guide ? QSize(960, 600) : QSize(1200, 800));
    mainWindow.show();
    int result = 0;
    // Waits 300 ms inside the event loop so the shown window can lay itself out before the first
    // grab. The first failed write stops the loop with result 1, and quit then ends exec.
    QTimer::singleShot(300, [&] {
        for (const Shot& shot : shots) {
            if (options.guide && !shot.guide)
                continue;
            const QString path = out + QLatin1Char('/') + shot.file;
            QImageWriter writer(path, "png");
            if (!writer.write(shot.take())) {
                Fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
                result = 1;
                break;
            }
            // Each written path is printed to standard output.
            std::printf("%s\n", qPrintable(path));
        }
        QCoreApplication::quit();
    });
    app.exec();
    mainWindow.close();
    return result;
}
