/*
 * Takes the start-up facts from the running process and gathers the page inputs from the program's
 * state.
 */
#include "appstate.h"

#include <QCoreApplication>

namespace almarin {

StartEnvironment StartEnvironment::FromProcess()
{
    StartEnvironment e;
    // The slash is appended so programFolder ends in "/", as StartEnvironment requires.
    e.programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    e.home = qEnvironmentVariable("HOME");
    // The day is taken once, at start.
    e.today = QDate::currentDate();
    return e;
}

PageInputs PageInputsOf(AppState& state, PageCaches* caches)
{
    return {state.persons,     state.view,        state.settings,
            state.texts,       state.holidays,    state.backgrounds,
            state.locations.photoFolderPath, caches};
}

} // namespace almarin
