/*
 * Reads and writes the UPCOMING section's PANEL and DAYS keys; remindAtLogin is neither read nor
 * written here. Writing keeps the file as it stands until a key exists or leaves its default.
 */
#include "upcomingsettings.h"

namespace almarin {

namespace {

const QString Section = QStringLiteral("UPCOMING");
const QString PanelKey = QStringLiteral("PANEL");
const QString DaysKey = QStringLiteral("DAYS");

} // namespace

UpcomingOptions ReadUpcomingOptions(const IniDocument& ini)
{
    UpcomingOptions options;
    options.panelShown = IniBoolean(ini.value(Section, PanelKey), false);
    // Out-of-range days keep 14, e.g. DAYS=90 reads as 14.
    const int days = IniInteger(ini.value(Section, DaysKey), options.days);
    if (days >= MinUpcomingDays && days <= MaxUpcomingDays)
        options.days = days;
    return options;
}

void WriteUpcomingOptions(IniDocument& ini, const UpcomingOptions& options)
{
    const UpcomingOptions defaults;
    const auto days = ini.value(Section, DaysKey);
    if (days || options.days != defaults.days) {
        // Compares with the value as read back, so a stored "90" stays when 14 is written.
        if (!days || ReadUpcomingOptions(ini).days != options.days)
            ini.setValue(Section, DaysKey, QString::number(options.days));
    }
    // PANEL follows the same rule: it is written only when it exists or the panel is shown.
    if (ini.value(Section, PanelKey) || options.panelShown != defaults.panelShown)
        WriteUpcomingPanel(ini, options.panelShown);
}

void WriteUpcomingPanel(IniDocument& ini, bool shown)
{
    const auto old = ini.value(Section, PanelKey);
    if (!old || IniBoolean(old, false) != shown)
        ini.setValue(Section, PanelKey, shown ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace almarin
