/*
 * Builds, for each country of HolidayPreset, the MovingRule list that a one-click preset adds.
 * Each country function returns its rules from the MovingRule factories: Easter takes an offset in
 * days from Western Easter Sunday, Nth takes the count, weekday and month, and Last takes the
 * weekday and month. PresetRules picks the country's list, with names kept in the country's
 * language.
 */
#include "holidaypresets.h"

namespace almarin {

namespace {

// Weekday numbers as QDate::dayOfWeek counts them, Monday 1 to Sunday 7, which NthWeekday and
// LastWeekday expect.
constexpr int Monday = 1;
constexpr int Thursday = 4;
constexpr int Sunday = 7;

QList<MovingRule> Russia()
{
    // Russia's public holidays are all fixed; these two Sundays are kept by
    // law and custom.
    return {
        MovingRule::Last(Sunday, 11, QStringLiteral("День матери")),
        MovingRule::Nth(3, Sunday, 10, QStringLiteral("День отца")),
    };
}

QList<MovingRule> Germany()
{
    // Easter -2 is Good Friday, +1 Easter Monday, +39 Ascension Day and +50 Whit Monday. The two
    // rules at +39 differ only in name, and sameAs compares names, so addMissing adds both.
    return {
        MovingRule::Easter(-2, QStringLiteral("Karfreitag")),
        MovingRule::Easter(1, QStringLiteral("Ostermontag")),
        MovingRule::Easter(39, QStringLiteral("Christi Himmelfahrt")),
        MovingRule::Easter(50, QStringLiteral("Pfingstmontag")),
        MovingRule::Nth(2, Sunday, 5, QStringLiteral("Muttertag")),
        // Father's Day is kept on Ascension Day.
        MovingRule::Easter(39, QStringLiteral("Vatertag")),
    };
}

QList<MovingRule> Austria()
{
    // Fronleichnam falls on a Thursday, 60 days after Easter Sunday.
    return {
        MovingRule::Easter(1, QStringLiteral("Ostermontag")),
        MovingRule::Easter(39, QStringLiteral("Christi Himmelfahrt")),
        MovingRule::Easter(50, QStringLiteral("Pfingstmontag")),
        MovingRule::Easter(60, QStringLiteral("Fronleichnam")),
        MovingRule::Nth(2, Sunday, 5, QStringLiteral("Muttertag")),
        MovingRule::Nth(2, Sunday, 6, QStringLiteral("Vatertag")),
    };
}

QList<MovingRule> Switzerland()
{
    // The holidays that move and that (nearly) every canton keeps, and the
    // federal day of thanksgiving.
    return {
        MovingRule::Easter(-2, QStringLiteral("Karfreitag")),
        MovingRule::Easter(1, QStringLiteral("Ostermontag")),
        MovingRule::Easter(39, QStringLiteral("Auffahrt")),
        MovingRule::Easter(50, QStringLiteral("Pfingstmontag")),
        MovingRule::Nth(3, Sunday, 9, QStringLiteral("Eidgenössischer Dank-, Buss- und Bettag")),
        MovingRule::Nth(2, Sunday, 5, QStringLiteral("Muttertag")),
    };
}

QList<MovingRule> UnitedKingdom()
{
    // The bank holidays of England and Wales; Mothering Sunday is the fourth
    // Sunday of Lent.
    return {
        MovingRule::Easter(-2, QStringLiteral("Good Friday")),
        MovingRule::Easter(1, QStringLiteral("Easter Monday")),
        MovingRule::Nth(1, Monday, 5, QStringLiteral("Early May bank holiday")),
        MovingRule::Last(Monday, 5, QStringLiteral("Spring bank holiday")),
        MovingRule::Last(Monday, 8, QStringLiteral("Summer bank holiday")),
        MovingRule::Easter(-21, QStringLiteral("Mothering Sunday")),
        MovingRule::Nth(3, Sunday, 6, QStringLiteral("Father's Day")),
    };
}

QList<MovingRule> UnitedStates()
{
    // Thanksgiving is the fourth Thursday of November, Nth(4, Thursday, 11); Memorial Day is the
    // last Monday of May.
    return {
        MovingRule::Nth(3, Monday, 1, QStringLiteral("Martin Luther King Jr. Day")),
        MovingRule::Nth(3, Monday, 2, QStringLiteral("Washington's Birthday")),
        MovingRule::Last(Monday, 5, QStringLiteral("Memorial Day")),
        MovingRule::Nth(1, Monday, 9, QStringLiteral("Labor Day")),
        MovingRule::Nth(2, Monday, 10, QStringLiteral("Columbus Day")),
        MovingRule::Nth(4, Thursday, 11, QStringLiteral("Thanksgiving Day")),
        MovingRule::Nth(2, Sunday, 5, QStringLiteral("Mother's Day")),
        MovingRule::Nth(3, Sunday, 6, QStringLiteral("Father's Day")),
    };
}

} // namespace

QList<MovingRule> PresetRules(HolidayPreset preset)
{
    switch (preset) {
    case HolidayPreset::Russia: return Russia();
    case HolidayPreset::Germany: return Germany();
    case HolidayPreset::Austria: return Austria();
    case HolidayPreset::Switzerland: return Switzerland();
    case HolidayPreset::UnitedKingdom: return UnitedKingdom();
    case HolidayPreset::UnitedStates: return UnitedStates();
    }
    // Reached only for a value outside the enumerators, such as an int cast to HolidayPreset; it
    // gives no rules.
    return {};
}

} // namespace almarin
