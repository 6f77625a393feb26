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
    MainWindow* event = nullptr;
    SettingsDialog* tune = nullptr;
    PersonDialog* add = nullptr;
    HolidayDialog* holiday = nullptr;
    LanguageDialog* lang = nullptr;
    AboutWindow* info = nullptr;
};

} // namespace almarin
