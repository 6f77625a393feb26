#pragma once
// The state the whole program shares. One instance is made at start and handed
// by reference to the windows that read or change it.

#include "filelocations.h"
#include "flang/texts.h"
#include "pagegeometry.h"
#include "personlist.h"
#include "tune/settings.h"
#include "viewstate.h"

#include <QDate>
#include <QString>

namespace almarin {

// What start-up takes from the process: the executable's folder, HOME and the
// day.
struct StartEnvironment {
    QString programFolder;  // ends in "/"
    QString home;
    QDate today;

    static StartEnvironment FromProcess();
};

struct AppState {
    FileLocations locations;
    PersonList persons;
    // Set when the person file exists but could not be read at start: it is then
    // never overwritten.
    QString personFileUnreadable;
    ViewState view;
    PageGeometry geometry;
    Settings settings;
    Texts texts;
};

} // namespace almarin
