#include "languagefile.h"

#include "core/calendar/datetext.h"
#include "core/files/textlines.h"

#include <QHash>

#include <vector>

namespace almarin {

namespace {

bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// Keys written backwards into a tree, so that the keys that end just before
// an "=" are found by walking back from it, a step per character.
class KeyEnds {
public:
    explicit KeyEnds(const QList<QByteArray>& keys)
    {
        m_nodes.emplace_back();
        for (int k = 0; k < keys.size(); ++k) {
            int node = 0;
            for (qsizetype i = keys[k].size() - 1; i >= 0; --i)
                node = child(node, keys[k][i], true);
            m_nodes[size_t(node)].keys.push_back(k);
        }
    }

    // Calls found(k) for every key k that ends just before `end`.
    template <typename Found>
    void match(const char* begin, const char* end, Found&& found) const
    {
        int node = 0;
        for (int k : m_nodes[0].keys)
            found(k);
        for (const char* p = end; p > begin;) {
            node = child(node, *--p, false);
            if (node < 0)
                return;
            for (int k : m_nodes[size_t(node)].keys)
                found(k);
        }
    }

private:
    struct Node {
        std::vector<std::pair<char, int>> children;
        std::vector<int> keys;  // the keys that end here
    };

    int child(int node, char c, bool make) const
    {
        for (const auto& [ch, next] : m_nodes[size_t(node)].children)
            if (ch == c)
                return next;
        if (!make)
            return -1;
        const int next = int(m_nodes.size());
        m_nodes[size_t(node)].children.emplace_back(c, next);
        m_nodes.emplace_back();
        return next;
    }

    mutable std::vector<Node> m_nodes;
};

// A blank line: nothing but blanks and control characters (a byte-order mark
// at its start is no character of the line).
bool IsBlankLine(QByteArrayView line)
{
    if (line.startsWith("\xEF\xBB\xBF"))
        line = line.sliced(3);
    for (char c : line)
        if (uchar(c) > 0x20)
            return false;
    return true;
}

// The text after the line's first "=", at most 1000 characters, trimmed.
QString ValueOf(QByteArrayView line, qsizetype equals)
{
    // 1000 characters never take more than 3000 bytes.
    QByteArrayView tail = line.sliced(equals + 1);
    if (tail.size() > 4000)
        tail = tail.first(4000);
    return TrimBlanks(DecodeUtf8Line(tail).left(1000));
}

} // namespace

FileResult LoadLanguageFile(const QString& path, QByteArray& bytes)
{
    return ReadWholeFile(path, bytes, nullptr, FileLimit::Language);
}

QList<std::optional<QString>> FindTexts(const QByteArray& file, const QString& section, const QStringList& keys)
{
    QList<std::optional<QString>> values(keys.size());
    const char* data = file.constData();
    const qsizetype size = file.size();
    if (size == 0 || keys.isEmpty())
        return values;

    // The section starts at the first line that holds its header, or else at
    // the last line.
    qsizetype start = file.indexOf(section.toUtf8());
    if (start < 0) {
        start = size;
        if (file.endsWith("\r\n"))
            start -= 2;
        else if (IsLineEnd(data[size - 1]))
            start -= 1;
    }
    while (start > 0 && !IsLineEnd(data[start - 1]))
        --start;

    // A key is matched with the "=" that follows it.
    QList<QByteArray> names;
    for (const QString& key : keys)
        names << key.toUtf8();
    const KeyEnds ends(names);
    std::vector<bool> found(size_t(keys.size()), false);
    qsizetype left = keys.size();

    for (qsizetype at = start; at < size && left > 0;) {
        qsizetype end = at;
        while (end < size && !IsLineEnd(data[end]))
            ++end;
        const QByteArrayView line(data + at, end - at);
        if (IsBlankLine(line))
            break;
        const qsizetype firstEquals = line.indexOf('=');
        for (qsizetype equals = firstEquals; equals >= 0 && left > 0; equals = line.indexOf('=', equals + 1)) {
            ends.match(line.data(), line.data() + equals, [&](int k) {
                if (found[size_t(k)])
                    return;
                found[size_t(k)] = true;
                --left;
                values[k] = ValueOf(line, firstEquals);
            });
        }
        at = end;
        if (at < size)
            at += data[at] == '\r' && at + 1 < size && data[at + 1] == '\n' ? 2 : 1;
    }
    return values;
}

QStringList LookupTexts(const QByteArray& file, const QString& section, const QStringList& keys,
                        const QStringList& defaults)
{
    const QList<std::optional<QString>> found = FindTexts(file, section, keys);
    QStringList values;
    for (qsizetype i = 0; i < keys.size(); ++i)
        values << found[i].value_or(defaults.value(i));
    return values;
}

QString LookupText(const QByteArray& file, const QString& section, const QString& key, const QString& defaultText)
{
    return LookupTexts(file, section, {key}, {defaultText}).constFirst();
}

} // namespace almarin
