#pragma once
// The program's six windows, made once in this order: all at start but the
// About window, which is made when it is first shown.

#include <functional>

namespace almarin {

class MainWindow;
class SettingsDialog;
class PersonDialog;
class HolidayDialog;
class LanguageDialog;
class AboutWindow;

struct Windows {
    MainWindow* mainWindow = nullptr;
    SettingsDialog* settingsDialog = nullptr;
    PersonDialog* personDialog = nullptr;
    HolidayDialog* holidayDialog = nullptr;
    LanguageDialog* languageDialog = nullptr;
    std::function<AboutWindow*()> aboutWindow;
};

} // namespace almarin
