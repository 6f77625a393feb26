// The import's options and the birthday export's texts in the text table.

#include "texttablebuilder.h"

namespace almarin::texttable {

namespace {

// The keys of the import's options' and the birthday export's texts.
const struct {
    const char* key;
    QString Texts::Exchange::*field;
} ExchangeKeys[] = {
    {"LIVINGONLY", &Texts::Exchange::livingOnly},   {"LEAVEPRIVATE", &Texts::Exchange::leavePrivate},
    {"PHOTOFOLDER", &Texts::Exchange::photoFolder}, {"CHOOSEFOLDER", &Texts::Exchange::chooseFolder},
    {"FOLDERTITLE", &Texts::Exchange::folderTitle}, {"EVENTTITLE", &Texts::Exchange::eventTitle},
    {"EVENTBORN", &Texts::Exchange::eventBorn},     {"EXPORTREMINDER", &Texts::Exchange::exportReminder},
    {"EXPORTDAYS", &Texts::Exchange::exportDays},   {"EXPORTFILE", &Texts::Exchange::exportFile},
};

} // namespace

void AddExchangeTexts(TableBuilder& t)
{
    // The import's options and the birthday export.
    t.section = QStringLiteral("[IMPORT]");
    AddGroup<Texts::Exchange, &Texts::exchange, ExchangeKeys>(t);
}

} // namespace almarin::texttable
