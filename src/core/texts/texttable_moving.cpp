// The texts of the holidays that move in the text table.

#include "texttablebuilder.h"

namespace almarin::texttable {

namespace {

// The keys of the texts of the holidays that move, in the section [MOVING].
const struct {
    // The name of the text as written under [MOVING].
    const char* key;
    // The member of Texts::Moving that receives the text; AddGroup also takes the default from
    // this member of a default-built Moving. The entry's position is the row index the store uses
    // to find this member again, so key and field must stay in the same entry.
    QString Texts::Moving::*field;
} MovingKeys[] = {
    {"BOX", &Texts::Moving::box},
    {"COLUMNNAME", &Texts::Moving::columnName},
    {"COLUMNRULE", &Texts::Moving::columnRule},
    {"CAPTION", &Texts::Moving::caption},
    {"LABELNAME", &Texts::Moving::name},
    {"KIND", &Texts::Moving::kind},
    {"KINDEASTER", &Texts::Moving::kindEaster},
    {"KINDORTHODOX", &Texts::Moving::kindOrthodox},
    {"KINDNTH", &Texts::Moving::kindNth},
    {"KINDLAST", &Texts::Moving::kindLast},
    {"DAYS", &Texts::Moving::days},
    {"WHICH", &Texts::Moving::which},
    {"WEEKDAY", &Texts::Moving::weekday},
    {"MONTH", &Texts::Moving::month},
    {"NTH1", &Texts::Moving::nth1},
    {"NTH2", &Texts::Moving::nth2},
    {"NTH3", &Texts::Moving::nth3},
    {"NTH4", &Texts::Moving::nth4},
    {"NTH5", &Texts::Moving::nth5},
    {"RULEEASTER", &Texts::Moving::ruleEaster},
    {"RULEORTHODOX", &Texts::Moving::ruleOrthodox},
    {"RULENTH", &Texts::Moving::ruleNth},
    {"RULELAST", &Texts::Moving::ruleLast},
    {"PRESETS", &Texts::Moving::presets},
    {"PRESETADD", &Texts::Moving::presetAdd},
    {"RUSSIA", &Texts::Moving::russia},
    {"GERMANY", &Texts::Moving::germany},
    {"AUSTRIA", &Texts::Moving::austria},
    {"SWITZERLAND", &Texts::Moving::switzerland},
    {"UNITEDKINGDOM", &Texts::Moving::unitedKingdom},
    {"UNITEDSTATES", &Texts::Moving::unitedStates},
    {"PRESETADDED", &Texts::Moving::presetAdded},
    {"NOTREAD", &Texts::Moving::notRead},
    {"NOTWRITTEN", &Texts::Moving::notWritten},
    {"EXPORTHOLIDAYS", &Texts::Moving::exportHolidays},
    {"EXPORTTO", &Texts::Moving::exportTo},
};

} // namespace

// Adds one Variable row for each of the 36 entries of MovingKeys, in array order.
void AddMovingTexts(TableBuilder& t)
{
    // The holidays that move.
    t.section = QStringLiteral("[MOVING]");
    // The stores write into x.moving and turn each literal backslash-n into a line break. Keys
    // such as CAPTION or MONTH are also used in other sections, but here they are separate rows
    // because the section is [MOVING].
    AddGroup<Texts::Moving, &Texts::moving, MovingKeys>(t);
}

} // namespace almarin::texttable
