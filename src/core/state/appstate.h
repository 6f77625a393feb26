#pragma once
// The program's data: persons, holidays, settings, texts, the view and the
// pages' inputs. One instance is made at start and handed by reference to the
// windows that read or change it; what only the windows keep is theirs.

#include "core/calendar/holidays.h"
#include "core/files/filelocations.h"
#include "core/texts/texts.h"
#include "core/pages/hittest.h"
#include "core/pages/pagedraw.h"
#include "core/pages/pagegeometry.h"
#include "core/persons/personlist.h"
#include "core/settings/backgrounds.h"
#include "core/settings/inifile.h"
#include "core/settings/settings.h"
#include "core/pages/viewstate.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace almarin {

// A problem to tell the user, worded in the texts of the moment it is shown.
using WordedProblem = std::function<QString(const Texts&)>;

// What start-up takes from the process: the executable's folder, HOME and the
// day.
struct StartEnvironment {
    QString programFolder;  // ends in "/"
    QString home;
    QDate today;

    static StartEnvironment FromProcess();
};

// The languages offered by the language chooser and the one in use.
struct LanguageState {
    QStringList list;         // "name;charset" per line of the language list
    QString current;          // the language name last applied or confirmed
    QByteArray file;          // the applied language file's bytes
};

struct AppState {
    FileLocations locations;
    PersonList persons;
    // Set when the person file exists but could not be read at start: it is then
    // never overwritten.
    QString personFileUnreadable;
    ViewState view;
    PageGeometry geometry;
    PointerState pointer;
    Settings settings;
    // The settings file as read once at start, for the language chooser made
    // after it, which then lets it go.
    IniDocument startSettings;
    bool startSettingsRead = false;
    // The settings file held a title of the user's: a language does not
    // replace it in the settings dialog's title field.
    bool titleSaved = false;
    Backgrounds backgrounds;
    HolidayList holidays;
    Texts texts;
    LanguageState language;
    // Problems met while the program started (files that could not be made or
    // read); the main window shows them once it is up. Each is worded when
    // shown, in the language applied by then.
    QList<WordedProblem> startupProblems;
};

// What the pages read of the program's state, with the caches they keep.
PageInputs PageInputsOf(AppState& state, PageCaches* caches);

} // namespace almarin
