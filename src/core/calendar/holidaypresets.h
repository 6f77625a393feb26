#pragma once
// The holidays that move of a few countries, to add at one click: their
// national public holidays that move, and Mother's Day and Father's Day where
// they are kept. Names are in the country's language.

#include "movingholidays.h"

#include <QList>

namespace almarin {

enum class HolidayPreset { Russia, Germany, Austria, Switzerland, UnitedKingdom, UnitedStates };
inline constexpr int HolidayPresetCount = 6;

QList<MovingRule> PresetRules(HolidayPreset preset);

} // namespace almarin
