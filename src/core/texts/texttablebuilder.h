#pragma once
// The inside of the text table (not for other callers): the builder its
// files add their rows with, and the functions that add each group of texts,
// called in the table's order by TextTable().

#include "texttable.h"

#include <QString>
#include <QStringList>

#include <iterator>

namespace almarin::texttable {

using Store = void (*)(Texts&, int, const QString&);

class TableBuilder {
public:
    QList<TextRow> rows;
    QString section;

    TextRow& add(const QString& key, const QString& def, TextTarget target, TextWindow window,
                 QStringList objects = {}, int index = 0)
    {
        TextRow row;
        row.section = section;
        row.key = key;
        row.fixedDefault = def;
        row.target = target;
        row.window = window;
        row.objects = std::move(objects);
        row.index = index;
        rows.append(row);
        return rows.last();
    }
    void variable(const QString& key, const QString& def, Store store, int index = 0)
    {
        add(key, def, TextTarget::Variable, TextWindow::None, {}, index).store = store;
    }
    void caption(TextWindow w, const QString& key, const QString& def, const QString& object)
    {
        add(key, def, TextTarget::Caption, w, {object});
    }
    // Consecutive keys base1 .. baseN (or with two digits) into the entries of
    // one list or radio group.
    void items(TextWindow w, TextTarget t, const QString& object, const QString& base, const QStringList& defs,
               bool twoDigits = false)
    {
        for (int i = 0; i < defs.size(); ++i) {
            const QString number = twoDigits ? QString::asprintf("%02d", i + 1) : QString::number(i + 1);
            add(base + number, defs[i], t, w, {object}, i);
        }
    }
    // The dialog buttons take the [BUTTON] texts once that section is known.
    void dialogButtons(TextWindow w)
    {
        const QString saved = section;
        section = QStringLiteral("[BUTTON]");
        caption(w, QStringLiteral("ButtonOK"), QStringLiteral("OK"), QStringLiteral("BitBtnOK"));
        caption(w, QStringLiteral("ButtonSave"), QStringLiteral("Save"), QStringLiteral("BitBtnSave"));
        caption(w, QStringLiteral("ButtonCancel"), QStringLiteral("Cancel"), QStringLiteral("BitBtnCancel"));
        section = saved;
    }
};

// A group of texts, a nested struct of Texts, read by its key table: each
// key's built-in text is the group's own default; "\n" in a file's text is a
// line break.
template <typename Group, Group Texts::*group, const auto& keys>
void AddGroup(TableBuilder& t)
{
    const Group defaults;
    for (int i = 0; i < int(std::size(keys)); ++i)
        t.variable(QLatin1String(keys[i].key), defaults.*keys[i].field,
                   [](Texts& x, int index, const QString& v) {
                       (x.*group).*keys[index].field = QString(v).replace(QLatin1String("\\n"), QLatin1String("\n"));
                   }, i);
}

inline QStringList Words(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char('|'));
}

// The main window's title, menus, actions and hints, the dialog buttons and
// the language dialog: [MAIN], [BUTTON], [LANG], [ACTION], [HINT].
void AddMainWindowTexts(TableBuilder& t);
// The settings window: [TUNE].
void AddSettingsTexts(TableBuilder& t);
// The questions and the import's summary: [MESSAGE].
void AddMessageTexts(TableBuilder& t);
// Month and weekday names, the holiday dialog's months and the date format:
// [DATE], [MAINFORM].
void AddDateTexts(TableBuilder& t);
// The year as a calendar: [CALENDAR].
void AddYearCalendarTexts(TableBuilder& t);
// The texts the windows add: [PROGRAM].
void AddProgramTexts(TableBuilder& t);
// The import's options and the birthday export: [IMPORT].
void AddExchangeTexts(TableBuilder& t);
// The holidays that move: [MOVING].
void AddMovingTexts(TableBuilder& t);
// The list of birthdays coming up and the reminder: [UPCOMING], [REMINDER].
void AddUpcomingTexts(TableBuilder& t);

} // namespace almarin::texttable
