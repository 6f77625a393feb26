#pragma once
// The program's six windows, made once at start in this order.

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
    AboutWindow* aboutWindow = nullptr;
};

} // namespace almarin
