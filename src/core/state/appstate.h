#pragma once
// The state the whole program shares. One instance is made at start and handed
// by reference to the windows that read or change it.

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

namespace almarin {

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

// The person dialog's flags, read by the commands that open it.
struct PersonDialogFlags {
    bool addMode = false;       // opened to add (true) or to edit
    bool photoChosen = false;   // a picture was loaded with the Foto button
    bool personStored = false;  // OK stored a record; the opener redraws
    bool dateChosen = false;    // a birth date was picked in the calendar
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
    // The settings file as read once at start by the settings dialog, for
    // the language chooser made after it, which then lets it go.
    IniDocument startSettings;
    bool startSettingsRead = false;
    Backgrounds backgrounds;
    HolidayList holidays;
    Texts texts;
    LanguageState language;
    PersonDialogFlags personDialog;
    // Set while an import runs: the person list belongs to it, and every
    // command that could change the list (or open a dialog that could) does
    // nothing until it has ended.
    bool importRunning = false;
    // Problems met while the program started (files that could not be made or
    // read); the main window shows them once it is up.
    QStringList startupProblems;
};

// What the pages read of the program's state, with the caches they keep.
PageInputs PageInputsOf(AppState& state, PageCaches* caches);

} // namespace almarin
