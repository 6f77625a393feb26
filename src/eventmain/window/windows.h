#pragma once
// The program's six windows, made once at start in this order.

namespace almarin {

class TEvent;
class TTuneForm;
class TEventsAdd;
class TAddHoliday;
class TLang;
class TInfoStart;

struct Windows {
    TEvent* event = nullptr;
    TTuneForm* tune = nullptr;
    TEventsAdd* add = nullptr;
    TAddHoliday* holiday = nullptr;
    TLang* lang = nullptr;
    TInfoStart* info = nullptr;
};

} // namespace almarin
