/*
 * Keeps an INI file as a list of text lines plus, per line, the raw bytes to write back when the
 * text cannot reproduce them, so saving changes only the lines that were edited. load splits the
 * file into m_lines and m_kept and remembers the byte order mark and the line ending; save writes
 * both back the same way. Lookups scan the lines: findSection finds a header, sectionEnd finds
 * where that section stops, and findKey searches only between the two. setValue builds on these
 * and always goes through insertLine, so m_kept stays as long as m_lines.
 */
#include "inifile.h"

#include "common/textlines.h"

namespace almarin {

namespace {

// The section name of a header line "[NAME]", or nothing.
std::optional<QString> HeaderName(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    // The first ']' closes the name, so "[ Main ] ; note" gives "Main" and anything after it is
    // ignored; "[]" gives an empty name.
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

bool IsComment(const QString& line)
{
    const QString t = line.trimmed();
    // Only whole lines count as comments, after leading spaces; a ';' after a value stays part of
    // the value.
    return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

} // namespace

FileResult IniDocument::load(const QString& path)
{
    // Cleared first, so a failed read leaves an empty document rather than the previous file.
    m_lines.clear();
    m_kept.clear();
    QByteArray bytes;
    if (const FileResult read = ReadWholeFile(path, bytes); !read.ok)
        return read;
    // The mark is removed before decoding and written again by save only when it was there.
    m_bom = bytes.startsWith("\xEF\xBB\xBF");
    if (m_bom)
        bytes.remove(0, 3);
    const qsizetype firstEnd = bytes.indexOf('\n');
    // Only the first line decides the ending for the whole file; firstEnd > 0 makes a file that
    // starts with "\n" count as LF.
    m_crlf = firstEnd > 0 && bytes[firstEnd - 1] == '\r';
    DecodedLines lines = DecodeLines(bytes);
    m_lines = std::move(lines.texts);
    m_kept = std::move(lines.kept);
    return {};
}

void IniDocument::setLines(QStringList lines)
{
    m_lines = std::move(lines);
    // Lines given as text have no raw bytes, so each one is written from its text.
    m_kept = QList<QByteArray>(m_lines.size());
}

void IniDocument::insertLine(qsizetype at, const QString& line)
{
    m_lines.insert(at, line);
    m_kept.insert(at, QByteArray());
}

FileResult IniDocument::save(const QString& path) const
{
    QByteArray bytes;
    if (m_bom)
        bytes += "\xEF\xBB\xBF";
    const QByteArray end = m_crlf ? QByteArray("\r\n") : QByteArray("\n");
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        bytes += LineBytes(m_lines[i], m_kept[i]) + end;

    return WriteFileAtomically(path, bytes);
}

qsizetype IniDocument::findSection(const QString& section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const auto name = HeaderName(m_lines[i]);
        // The first matching header wins; later sections of the same name are never searched.
        if (name && name->compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

qsizetype IniDocument::sectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    // For the last section this is m_lines.size().
    while (i < m_lines.size() && !HeaderName(m_lines[i]))
        ++i;
    return i;
}

qsizetype IniDocument::findKey(qsizetype header, const QString& key) const
{
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const QString& line = m_lines[i];
        if (IsComment(line))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines without '=' are skipped, and the first matching key in the section wins.
        if (equals >= 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const qsizetype line = findKey(header, key);
    if (line < 0)
        return std::nullopt;
    const QString& text = m_lines[line];
    // Only the first '=' splits, so "a = b=c" gives "b=c".
    return text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed();
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    qsizetype header = findSection(section);
    if (header < 0) {
        // A blank line separates the new section unless the document is empty or already ends with
        // a blank line.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            insertLine(m_lines.size(), QString());
        insertLine(m_lines.size(), QLatin1Char('[') + section + QLatin1Char(']'));
        header = m_lines.size() - 1;
    }
    const qsizetype line = findKey(header, key);
    if (line >= 0) {
        const QString& old = m_lines[line];
        const qsizetype equals = old.indexOf(QLatin1Char('='));
        // The same value: the line stays exactly as the file has it.
        if (old.mid(equals + 1).trimmed() == value)
            return;
        // The rewritten line loses the spaces around the key and any inline text; its raw bytes
        // are dropped so it is written from the new text.
        m_lines[line] = old.left(equals).trimmed() + QLatin1Char('=') + value;
        m_kept[line].clear();
        return;
    }
    // After the section's last non-blank line, so a blank separator stays.
    qsizetype at = sectionEnd(header);
    // Example: header at 0, "a=1" at 1, blank at 2, next header at 3; sectionEnd is 3, at steps
    // back to 2, so the key goes in at 2 and the blank line moves down to 3.
    while (at > header + 1 && m_lines[at - 1].trimmed().isEmpty())
        --at;
    insertLine(at, key + QLatin1Char('=') + value);
}

int IniInteger(const std::optional<QString>& value, int defaultValue)
{
    if (!value)
        return defaultValue;
    bool ok = false;
    const int number = value->toInt(&ok);
    // Text that is not a whole number gives the default.
    return ok ? number : defaultValue;
}

int IniChoice(const std::optional<QString>& value, int count)
{
    const int number = IniInteger(value, 0);
    // With count 3: "2" gives 2, while "3", "-1" or a missing value give 0.
    return number >= 0 && number < count ? number : 0;
}

bool IniBoolean(const std::optional<QString>& value, bool defaultValue)
{
    if (!value || value->isEmpty())
        return defaultValue;
    // Only the first character counts: "10" is true, "true" is false.
    return value->at(0) == QLatin1Char('1');
}

} // namespace almarin
