// The text table assembled from its groups (the texttable_*.cpp files, in the
// order of application), and the language file's texts looked up in it.

#include "texttable.h"

#include "languagefile.h"
#include "texttablebuilder.h"

#include <QHash>

namespace almarin {

namespace {

QList<TextRow> BuildTable()
{
    // Rows are appended in the order of these calls, which is the order in which ResolveTexts
    // applies them.
    texttable::TableBuilder t;
    texttable::AddMainWindowTexts(t);
    texttable::AddSettingsTexts(t);
    texttable::AddMessageTexts(t);
    texttable::AddDateTexts(t);
    texttable::AddYearCalendarTexts(t);
    texttable::AddProgramTexts(t);
    texttable::AddExchangeTexts(t);
    texttable::AddMovingTexts(t);
    texttable::AddUpcomingTexts(t);
    return t.rows;
}

} // namespace

QString TextRow::defaultText() const
{
    // A Fixed row, and any kind not listed here, returns fixedDefault.
    switch (defaultKind) {
    case TextDefault::LocaleMonth: return LocaleMonthName(defaultIndex);
    case TextDefault::LocaleShortDay: return LocaleShortDayName(defaultIndex);
    case TextDefault::Fixed: break;
    }
    return fixedDefault;
}

const QList<TextRow>& TextTable()
{
    // Built once, on the first call; ResolvedText keeps pointers into this list, which stay valid
    // because it is never changed afterwards.
    static const QList<TextRow> table = BuildTable();
    return table;
}

QList<ResolvedText> ResolveTexts(const QByteArray& file, Texts& texts)
{
    // Each section is looked up once, with all of its keys.
    const QList<TextRow>& table = TextTable();
    QHash<QString, QStringList> keysOf;
    QStringList sections;
    // Sections keep the order in which they first appear, and a key used by several rows is asked
    // for only once.
    for (const TextRow& row : table) {
        if (!keysOf.contains(row.section))
            sections << row.section;
        QStringList& keys = keysOf[row.section];
        if (!keys.contains(row.key))
            keys << row.key;
    }
    QHash<QString, QHash<QString, std::optional<QString>>> found;
    for (const QString& section : std::as_const(sections)) {
        const QStringList& keys = keysOf[section];
        // FindTexts gives one value per key, in the order of keys, so values[i] belongs to
        // keys[i].
        const QList<std::optional<QString>> values = FindTexts(file, section, keys);
        auto& bySection = found[section];
        for (qsizetype i = 0; i < keys.size(); ++i)
            bySection.insert(keys[i], values[i]);
    }

    QList<ResolvedText> forWindows;
    for (const TextRow& row : table) {
        // Every row's section and key were entered above, so this finds the looked-up value; a key
        // absent from the file holds an empty optional and falls back to the row's default.
        const std::optional<QString>& value = found[row.section][row.key];
        const QString text = value ? *value : row.defaultText();
        // Variable rows are written into texts at once through store, in table order, so a later
        // row setting the same field wins; all other rows go back to the windows.
        if (row.target == TextTarget::Variable)
            row.store(texts, row.index, text);
        else
            forWindows.append({&row, text});
    }
    return forWindows;
}

} // namespace almarin
