#pragma once
// The settings record: everything that shapes a calendar page.

#include <QString>

#include <array>
#include <cstdint>

namespace almarin {

// Font style bits.
enum FontStyleBit : int { StyleBold = 1, StyleItalic = 2, StyleStrikeOut = 8 };
// The bits of the three style boxes of a font slot, in their order.
inline constexpr int FontStyleBits[3] = {StyleBold, StyleItalic, StyleStrikeOut};

// Background slots: the year page, the twelve months, the day page.
enum BackgroundSlot : int { BackgroundYear = 0, BackgroundDay = 13, BackgroundCount = 14 };

// Where the birthdays of persons born on 29 February show in a common year.
enum LeapBirthdays : int { LeapNotShown = 0, LeapOnFeb28 = 1, LeapOnMar1 = 2, LeapChoiceCount = 3 };

// How the pages show birthdays beyond the names. All off by default: the
// pages then look as they always did.
struct BirthdayOptions {
    bool showAge = false;              // the age reached in the shown year after the name
    int leapBirthdays = LeapNotShown;  // a LeapBirthdays value
    bool markFullCells = false;        // "+N more" where a cell's names do not fit

    friend bool operator==(const BirthdayOptions&, const BirthdayOptions&) = default;
};

// How many days ahead the list of birthdays coming up may look.
inline constexpr int MinUpcomingDays = 1;
inline constexpr int MaxUpcomingDays = 60;

// The list of birthdays coming up, beside the page. Off by default.
struct UpcomingOptions {
    bool panelShown = false;  // remembered when shown or hidden from the View menu
    int days = 14;            // 1 to 60, the first day included
    bool remindAtLogin = false;  // mirrors the autostart entry; not in the settings file

    friend bool operator==(const UpcomingOptions&, const UpcomingOptions&) = default;
};

// How the pages are designed: the classic screen pages, or sheets made for
// paper (margins, a picture area, a grid with every face in its day).
enum PageStyle : int { PageClassic = 0, PageWallCalendar = 1, PageStyleCount = 2 };

struct Settings {
    int pageOrientation = 0;   // 0 landscape, 1 portrait
    int landscapeStyle = 0;    // 0..11
    int portraitStyle = 0;     // 0..11
    int weekOrientation = 0;   // 0 horizontal weeks, 1 vertical weeks
    int weekStart = 0;         // 0 Monday, 1 Sunday
    bool collage = false;

    // Font slots 1..5 (index 0 unused); colour 6 is the highlight colour.
    // Colours are 0x00BBGGRR.
    std::array<QString, 6> fontName{QString(), QStringLiteral("Times"), QStringLiteral("Courier"),
                                    QStringLiteral("Arial"), QStringLiteral("Arial"), QStringLiteral("Times")};
    std::array<std::int32_t, 7> fontColor{0, 0x808080, 0xC0C0C0, 0x00FF00, 0x0000FF, 0xFF0000, 0x0000FF};
    std::array<int, 6> fontStyle{};

    int titleMode = 0;         // 0 the page's own title, 1 titleText, 2 none
    QString titleText = QStringLiteral("2010");
    int titleVertical = 0;     // 0 centre, 1 top, 2 bottom
    int titleHorizontal = 0;   // 0 centre, 1 left, 2 right
    int titleTransparent = 0;  // 0 opaque, otherwise transparent
    int photoInsert = 0;       // 0 with photos on the month page, 1 without

    // Background picture files: BackgroundYear, months 1..12, BackgroundDay.
    std::array<QString, BackgroundCount> backgroundFile;

    BirthdayOptions birthdays;
    int pageStyle = PageClassic;  // a PageStyle value
    UpcomingOptions upcoming;

    friend bool operator==(const Settings&, const Settings&) = default;
};

} // namespace almarin
