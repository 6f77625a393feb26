#pragma once
// The program's six windows, made once in this order: all at start but the
// settings dialog and the About window, which are made when first shown.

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
    std::function<SettingsDialog*()> settingsDialog;
    PersonDialog* personDialog = nullptr;
    HolidayDialog* holidayDialog = nullptr;
    LanguageDialog* languageDialog = nullptr;
    std::function<AboutWindow*()> aboutWindow;
};

} // namespace almarin
