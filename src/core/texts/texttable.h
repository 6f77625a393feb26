#pragma once
// The text table: every text that comes from a language file, with its
// section, key, built-in default and where it goes. The windows' side walks
// the resolved rows and finds each destination by its object name.

#include "texts.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace almarin {

enum class TextWindow { None, Main, Tune, Holiday, Lang };

enum class TextTarget {
    Variable,       // a text the program keeps (button captions, questions, names, date format)
    WindowTitle,    // the window's title
    Caption,        // the caption of a named element: action, menu, frame, label, check box, tab
    Hint,           // the tool-tip of a named action
    ListItem,       // entry `index` of a drop-down list, refilled keeping its selection
    ListItemFirst,  // entry `index` of a drop-down list, refilled and set to its first entry
    RadioItem,      // button `index` of a radio group, refilled keeping its selection
    Column,         // header `index` of a list view
    FieldText,      // the text inside an edit field
};

enum class TextDefault { Fixed, LocaleMonth, LocaleShortDay };

struct TextRow {
    QString section;  // with brackets: "[MAIN]"
    QString key;
    QString fixedDefault;
    TextDefault defaultKind = TextDefault::Fixed;
    int defaultIndex = 0;  // month 1..12 or weekday 1 = Sunday .. 7 for locale defaults
    TextTarget target = TextTarget::Variable;
    TextWindow window = TextWindow::None;
    QStringList objects;  // destinations by object name (several for the shared labels)
    int index = 0;
    void (*store)(Texts&, int index, const QString&) = nullptr;

    QString defaultText() const;
};

// The whole table, in the order of application: [MAIN], [BUTTON], [LANG],
// [ACTION], [HINT], [TUNE], [MESSAGE], [DATE], the holiday dialog, [MAINFORM],
// [CALENDAR], [PROGRAM].
const QList<TextRow>& TextTable();

struct ResolvedText {
    const TextRow* row;
    QString value;
};

// Looks up every row in the language file's bytes, stores the program's own
// texts (including the date format and its separator) into `texts`, and
// returns the rows meant for windows with their values, in table order.
QList<ResolvedText> ResolveTexts(const QByteArray& file, Texts& texts);

} // namespace almarin
