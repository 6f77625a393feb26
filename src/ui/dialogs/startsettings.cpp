/*
 * Fills the program state at start from the settings file, the background pictures it names, the
 * holiday file and, when there is a data folder, the file of holidays that move. A read that fails
 * does not stop the rest: it adds a problem to state.startupProblems as a lambda that is worded
 * later, in whatever texts it is given. LoadStartSettings fills state.settings before it loads the
 * backgrounds, because their file names come from it. The holiday files are read last.
 */
#include "startsettings.h"

#include "core/settings/settingsfile.h"
#include "ui/reminder/autostart.h"

#include <QDir>

namespace almarin {

namespace {

// The year and day slots have their own page names. Any other slot number is put into the month
// page's text with arg.
QString SlotName(int slot, const Texts::Program& t)
{
    if (slot == BackgroundYear)
        return t.pageYear;
    if (slot == BackgroundDay)
        return t.pageDay;
    return t.pageMonth.arg(slot);
}

} // namespace

QString MovingFilePath(const FileLocations& locations)
{
    // An empty data folder gives an empty path, which LoadStartSettings takes to mean there is no
    // moving-holiday file to read.
    return locations.dataFolder.isEmpty() ? QString() : QDir(locations.dataFolder).filePath(MovingFileName());
}

void LoadBackground(AppState& state, int slot, const QString& file, QList<WordedProblem>& problems)
{
    const PictureLoad load = LoadPicture(file);
    // The slot is written before the error check, so a failed load still replaces the slot's
    // earlier picture with whatever load.file holds. slot must be a valid index into pictures.
    state.backgrounds.pictures[size_t(slot)] = load.file;
    if (!load.error.isEmpty())
        problems << [slot, file, error = load.error](const Texts& t) {
            return t.program.backgroundNotRead.arg(SlotName(slot, t.program), file, error);
        };
}

void LoadStartSettings(AppState& state)
{
    const QString path = state.locations.settingsFilePath();
    IniDocument& ini = state.startSettings;
    // A settings file that cannot be read is reported but is not fatal: reading goes on from
    // whatever ini holds, and startSettingsRead is set either way.
    if (const FileResult read = ini.load(path); !read.ok)
        state.startupProblems << [path, read](const Texts& t) { return t.program.settingsNotRead.arg(path, ReasonOf(read, t)); };
    state.startSettingsRead = true;
    // Every choice is read within its range, so the dialog's controls later
    // hold these values as they are.
    const SettingsRead read = ReadSettings(ini);
    state.settings = read.settings;
    state.titleSaved = read.hasTitleText;
    // Whether the program starts at login is taken from the autostart entry itself, over whatever
    // the settings file said.
    state.settings.upcoming.remindAtLogin = AutostartEntryExists();

    for (int slot = 0; slot < BackgroundCount; ++slot)
        LoadBackground(state, slot, state.settings.backgroundFile[size_t(slot)], state.startupProblems);

    const QString holidays = state.locations.holidayFilePath;
    if (const FileResult loaded = LoadHolidayFile(holidays, state.holidays); !loaded.ok) {
        state.startupProblems << [holidays, loaded](const Texts& t) {
            return t.program.holidaysNotRead.arg(holidays, ReasonOf(loaded, t));
        };
        // The error is also stored on the holidays themselves, besides the startup message.
        state.holidays.notRead = loaded.error;
    }
    // Without a data folder, no moving-holiday file is read and nothing is reported.
    if (const QString moving = MovingFilePath(state.locations); !moving.isEmpty()) {
        if (const FileResult loaded = LoadMovingFile(moving, state.holidays.moving); !loaded.ok) {
            state.startupProblems << [moving, loaded](const Texts& t) {
                return t.moving.notRead.arg(moving, ReasonOf(loaded, t));
            };
            state.holidays.moving.notRead = loaded.error;
        }
    }
}

} // namespace almarin
