/*
 * Loads a language file as a list of lines and looks up one text in it. A file that cannot be read
 * gives an empty list, so every lookup returns its default.
 */
#include "languagefile.h"

#include "common/datetext.h"
#include "common/textlines.h"

#include "common/fileresult.h"

namespace almarin {

QStringList LoadLanguageLines(const QString& path)
{
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes).ok)
        return {};
    return SplitLines(bytes);
}

QString LookupText(const QStringList& lines, const QString& section, const QString& key, const QString& defaultText)
{
    if (lines.isEmpty())
        return defaultText;
    qsizetype start = lines.size() - 1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(section)) {
            start = i;
            break;
        }
    }
    const QString entry = key + QLatin1Char('=');
    for (qsizetype i = start; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // A blank line ends the section, so a key that appears only in a later section yields the
        // default.
        if (TrimBlanks(line).isEmpty())
            return defaultText;
        if (line.contains(entry)) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            return TrimBlanks(line.mid(equals + 1, 1000));
        }
    }
    return defaultText;
}

} // namespace almarin
