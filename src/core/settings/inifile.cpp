/*
 * Edits a settings file while keeping its bytes: index() records, for the first section of each
 * case-folded name, where each key line lies and where new keys would go. setValue replaces a
 * known key's line in memory or adds a key to a section, creating the section when needed. bytes()
 * splices these changes into the original bytes, writes new sections at the end and puts back the
 * byte order mark. Untouched lines, comments, line ends and repeated sections come out byte for
 * byte. Keys are only appended to m_keys, so stored indexes stay valid.
 */
#include "inifile.h"

#include "core/files/textlines.h"

#include <algorithm>

namespace almarin {

namespace {

// The section name of a header line "[NAME]", or nothing.
std::optional<QString> HeaderName(const QString& line)
{
    // Text after "]" is ignored, so "[Main] ; note" names Main; a "[" without "]" is no header.
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

bool IsComment(const QString& line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

bool IsBlank(const QString& line)
{
    return line.trimmed().isEmpty();
}

// Whether the last line of the text (before its final line end) is blank.
bool LastLineBlank(QByteArrayView text)
{
    // The final line end is dropped first, so "a\n\n" tests the empty line before it (blank),
    // while "a\n" tests "a" (not blank).
    if (text.endsWith('\n'))
        text.chop(text.endsWith("\r\n") ? 2 : 1);
    else if (text.endsWith('\r'))
        text.chop(1);
    qsizetype start = text.size();
    while (start > 0 && text[start - 1] != '\n' && text[start - 1] != '\r')
        --start;
    QByteArray kept;
    return IsBlank(DecodeLine(text.sliced(start), kept));
}

} // namespace

FileResult IniDocument::load(const QString& path)
{
    QByteArray bytes;
    const FileResult read = ReadWholeFile(path, bytes, nullptr, FileLimit::Settings);
    // A failed read leaves an empty document, so values fall back to their defaults.
    setBytes(read.ok ? std::move(bytes) : QByteArray());
    return read;
}

void IniDocument::setBytes(QByteArray bytes)
{
    m_bom = bytes.startsWith("\xEF\xBB\xBF");
    if (m_bom)
        bytes.remove(0, 3);
    const qsizetype firstEnd = bytes.indexOf('\n');
    // The first line's end sets the end of every line added later; a file without a "\n" gets
    // "\n".
    m_crlf = firstEnd > 0 && bytes[firstEnd - 1] == '\r';
    m_bytes = std::move(bytes);
    index();
}

void IniDocument::setLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    setBytes(std::move(bytes));
    // A first line starting with U+FEFF would make setBytes strip it as a mark; clearing m_bom
    // keeps bytes() from adding one.
    m_bom = false;
}

void IniDocument::index()
{
    m_sections.clear();
    m_sectionIndex.clear();
    m_keys.clear();
    // Only the first section of a name is looked in, up to the next header.
    int current = -1;
    const char* data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        // A line ends at "\n", "\r" or "\r\n"; next is where the following line starts.
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        qsizetype next = end;
        if (next < size)
            next += data[next] == '\r' && next + 1 < size && data[next + 1] == '\n' ? 2 : 1;
        // ended is false only for a last line without a line end; keys added after it need one
        // first.
        const bool ended = next > end;

        QByteArray kept;
        const QString text = DecodeLine(QByteArrayView(data + start, end - start), kept);
        if (const auto name = HeaderName(text)) {
            const QString folded = name->toCaseFolded();
            // A repeated header ends the first section and starts one that is not indexed: a
            // second [Main] and its keys are skipped until the next new header.
            current = -1;
            if (!m_sectionIndex.contains(folded)) {
                current = int(m_sections.size());
                Section section;
                section.name = *name;
                section.inFile = true;
                // New keys go right after the header until a non-blank line follows, so blank
                // lines after a section's last line stay after its added keys.
                section.insertAt = next;
                section.insertNeedsEnd = !ended;
                m_sections.push_back(std::move(section));
                m_sectionIndex.insert(folded, current);
            }
        } else if (current >= 0 && !IsBlank(text)) {
            Section& section = m_sections[size_t(current)];
            // Any non-blank line, a comment too, moves the insertion point after it.
            section.insertAt = next;
            section.insertNeedsEnd = !ended;
            const qsizetype equals = text.indexOf(QLatin1Char('='));
            if (!IsComment(text) && equals >= 0) {
                const QString key = text.left(equals).trimmed().toCaseFolded();
                // A repeated key keeps its first line; the later ones are written out as they
                // stand.
                if (!section.keys.contains(key)) {
                    section.keys.insert(key, int(m_keys.size()));
                    // Only the line's place is stored; its text is decoded again when asked for,
                    // and line stays empty until the value changes.
                    m_keys.push_back({start, end - start, std::nullopt});
                }
            }
        }
        start = next;
    }
}

QString IniDocument::lineText(const Key& key) const
{
    if (key.line)
        return *key.line;
    QByteArray kept;
    return DecodeLine(QByteArrayView(m_bytes.constData() + key.start, key.length), kept);
}

const IniDocument::Key* IniDocument::findKey(const QString& section, const QString& key) const
{
    const auto s = m_sectionIndex.constFind(section.toCaseFolded());
    if (s == m_sectionIndex.cend())
        return nullptr;
    const Section& found = m_sections[size_t(*s)];
    const auto k = found.keys.constFind(key.trimmed().toCaseFolded());
    return k == found.keys.cend() ? nullptr : &m_keys[size_t(*k)];
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    const Key* found = findKey(section, key);
    if (!found)
        return std::nullopt;
    const QString text = lineText(*found);
    // Everything after the first "=", trimmed: "Width = 640 " gives "640".
    return text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed();
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    if (const Key* found = findKey(section, key)) {
        // findKey returns a const pointer into m_keys; its offset finds the same element for
        // writing.
        Key& line = m_keys[size_t(found - m_keys.data())];
        const QString old = lineText(line);
        const qsizetype equals = old.indexOf(QLatin1Char('='));
        // The same value: the line stays exactly as the file has it.
        if (old.mid(equals + 1).trimmed() == value)
            return;
        // A changed line is rebuilt as the trimmed key, "=" and the value, so the spaces around
        // "=" go.
        line.line = old.left(equals).trimmed() + QLatin1Char('=') + value;
        return;
    }
    const QString folded = section.toCaseFolded();
    auto s = m_sectionIndex.constFind(folded);
    if (s == m_sectionIndex.cend()) {
        // A section not in the file; bytes() writes it at the end, with its header.
        Section added;
        added.name = section;
        m_sections.push_back(std::move(added));
        s = m_sectionIndex.insert(folded, int(m_sections.size() - 1));
    }
    Section& target = m_sections[size_t(*s)];
    target.keys.insert(key.trimmed().toCaseFolded(), int(m_keys.size()));
    target.added.append(int(m_keys.size()));
    // A start of -1 marks a key that is not in the file; its whole line is kept in line.
    m_keys.push_back({-1, 0, key + QLatin1Char('=') + value});
}

QByteArray IniDocument::bytes() const
{
    const QByteArray end = m_crlf ? QByteArray("\r\n") : QByteArray("\n");
    // The changes in the file's text: new keys of a section (at its end) and
    // changed key lines, in the order they stand.
    struct Change {
        qsizetype at;
        int kind;  // 0 new keys of a section, 1 a changed line
        int index;
        // At one place, a section's new keys (kind 0) come before a changed line (kind 1).
        bool operator<(const Change& o) const { return at != o.at ? at < o.at : kind < o.kind; }
    };
    std::vector<Change> changes;
    for (size_t i = 0; i < m_sections.size(); ++i)
        if (m_sections[i].inFile && !m_sections[i].added.isEmpty())
            changes.push_back({m_sections[i].insertAt, 0, int(i)});
    for (size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i].start >= 0 && m_keys[i].line)
            changes.push_back({m_keys[i].start, 1, int(i)});
    std::sort(changes.begin(), changes.end());

    QByteArray out;
    out.reserve(m_bytes.size() + 64 * qsizetype(m_keys.size()) + 3);
    qsizetype at = 0;
    for (const Change& change : changes) {
        out += QByteArrayView(m_bytes).sliced(at, change.at - at);
        at = change.at;
        if (change.kind == 0) {
            const Section& section = m_sections[size_t(change.index)];
            // The section's last line had no line end, so one goes before the new keys.
            if (section.insertNeedsEnd)
                out += end;
            for (int k : section.added)
                out += m_keys[size_t(k)].line->toUtf8() + end;
        } else {
            const Key& key = m_keys[size_t(change.index)];
            out += key.line->toUtf8();
            // Skips the old line's text but not its line end, which is copied with the next
            // stretch.
            at = key.start + key.length;
        }
    }
    out += QByteArrayView(m_bytes).sliced(at);

    for (const Section& section : m_sections) {
        if (section.inFile)
            continue;
        if (!out.isEmpty()) {
            // Before a new section the last line is ended, then one blank line is left unless the
            // text already ends in one.
            if (!out.endsWith('\n') && !out.endsWith('\r'))
                out += end;
            if (!LastLineBlank(out))
                out += end;
        }
        out += '[' + section.name.toUtf8() + ']' + end;
        for (int k : section.added)
            out += m_keys[size_t(k)].line->toUtf8() + end;
    }
    if (m_bom)
        out.prepend("\xEF\xBB\xBF");
    return out;
}

QStringList IniDocument::lines() const
{
    QByteArray all = bytes();
    // The mark is taken off so that the first line does not carry it.
    if (m_bom)
        all.remove(0, 3);
    return DecodeLines(all).texts;
}

FileResult IniDocument::save(const QString& path) const
{
    return WriteFileAtomically(path, bytes());
}

int IniInteger(const std::optional<QString>& value, int defaultValue)
{
    if (!value)
        return defaultValue;
    bool ok = false;
    // Text such as "12a", or a number outside int's range, gives the default.
    const int number = value->toInt(&ok);
    return ok ? number : defaultValue;
}

int IniChoice(const std::optional<QString>& value, int count)
{
    const int number = IniInteger(value, 0);
    // An out-of-range choice, such as 5 with a count of 3, gives 0, not a default.
    return number >= 0 && number < count ? number : 0;
}

bool IniBoolean(const std::optional<QString>& value, bool defaultValue)
{
    if (!value || value->isEmpty())
        return defaultValue;
    // Only the first character counts: "1", "10" and "1x" are true, while "0" and "true" are
    // false.
    return value->at(0) == QLatin1Char('1');
}

} // namespace almarin
