#include "eventmain/persons/personlist.h"

#include "common/textlines.h"

#include <algorithm>
#include <utility>
#include <numeric>
#include <vector>

namespace almarin {

int PersonList::Compare(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

namespace {

char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

int CompareBytesFoldingAscii(const QByteArray& a, const QByteArray& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const uchar x = uchar(FoldAscii(a[i]));
        const uchar y = uchar(FoldAscii(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

int PersonList::CompareRecords(const QString& a, const QByteArray& keptA, const QString& b, const QByteArray& keptB)
{
    if (const int byText = Compare(a, b))
        return byText;
    if (keptA.isEmpty() != keptB.isEmpty())
        return keptA.isEmpty() ? -1 : 1;
    return keptA.isEmpty() ? 0 : CompareBytesFoldingAscii(keptA, keptB);
}

void PersonList::assignFromLines(QStringList lines, QList<QByteArray> kept)
{
    const bool anyKept = std::any_of(kept.cbegin(), kept.cend(), [](const QByteArray& k) { return !k.isEmpty(); });
    if (anyKept)
        kept.resize(lines.size());
    static const QByteArray none;
    const auto keptOf = [&](int i) -> const QByteArray& { return anyKept ? kept[i] : none; };
    // Sort positions rather than strings, keeping equal lines in file order so
    // that the first of each equal run is the one read first.
    std::vector<int> order(size_t(lines.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return CompareRecords(lines[a], keptOf(a), lines[b], keptOf(b)) < 0;
    });

    QStringList sorted;
    QList<QByteArray> sortedKept;
    sorted.reserve(lines.size());
    if (anyKept)
        sortedKept.reserve(lines.size());
    for (int index : order) {
        if (!sorted.isEmpty()
            && CompareRecords(sorted.last(), anyKept ? sortedKept.last() : none, lines[index], keptOf(index)) == 0)
            continue;
        sorted.append(std::move(lines[index]));
        if (anyKept)
            sortedKept.append(std::move(kept[index]));
    }
    m_lines = std::move(sorted);
    m_kept = std::move(sortedKept);
}

void PersonList::insertAt(qsizetype index, const QString& line, const QByteArray& kept)
{
    if (m_kept.isEmpty() && !kept.isEmpty())
        m_kept.resize(m_lines.size());
    m_lines.insert(index, line);
    if (!m_kept.isEmpty())
        m_kept.insert(index, kept);
}

qsizetype PersonList::boundOf(const QString& line, const QByteArray& kept, bool upper) const
{
    qsizetype low = 0;
    qsizetype high = m_lines.size();
    while (low < high) {
        const qsizetype mid = low + (high - low) / 2;
        const int c = CompareRecords(m_lines[mid], keptAt(int(mid)), line, kept);
        if (c < 0 || (upper && c == 0))
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

bool PersonList::insertSorted(const QString& line)
{
    const qsizetype at = boundOf(line, {}, false);
    if (at < m_lines.size() && CompareRecords(m_lines[at], keptAt(int(at)), line, QByteArray()) == 0)
        return false;
    insertAt(at, line);
    return true;
}

namespace {

// The eight date digits of a record as a number, or -1 when the line does not
// begin with eight ASCII digits. Two records whose numbers differ compare as
// the numbers do, since digits have no case; equal numbers leave the names.
qint64 DateKey(const QString& line)
{
    if (line.size() < 8)
        return -1;
    qint64 key = 0;
    for (int i = 0; i < 8; ++i) {
        const char16_t c = line[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        key = key * 10 + (c - u'0');
    }
    return key;
}

} // namespace

QList<bool> PersonList::insertSortedMany(const QStringList& lines)
{
    QList<bool> inserted(lines.size(), false);
    std::vector<int> order(size_t(lines.size()));
    std::iota(order.begin(), order.end(), 0);
    std::vector<qint64> keys(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        keys[size_t(i)] = DateKey(lines[i]);
    // The same order as Compare, without folding the case of the dates.
    const auto less = [&lines, &keys](int a, int b) {
        const qint64 ka = keys[size_t(a)], kb = keys[size_t(b)];
        if (ka < 0 || kb < 0)
            return Compare(lines[a], lines[b]) < 0;
        if (ka != kb)
            return ka < kb;
        return QStringView(lines[a]).mid(8).compare(QStringView(lines[b]).mid(8), Qt::CaseInsensitive) < 0;
    };
    // Equal lines keep their order, so the first of them is the one that goes in.
    std::stable_sort(order.begin(), order.end(), less);

    // Lines read from a file may carry their bytes; imported lines are text.
    const bool anyKept = !m_kept.isEmpty();
    const auto compareOld = [this](qsizetype old, const QString& line) {
        return CompareRecords(m_lines[old], keptAt(int(old)), line, QByteArray());
    };
    QStringList merged;
    QList<QByteArray> mergedKept;
    merged.reserve(m_lines.size() + lines.size());
    if (anyKept)
        mergedKept.reserve(m_lines.size() + lines.size());
    qsizetype old = 0;
    const QString* previous = nullptr;
    for (int index : order) {
        const QString& line = lines[index];
        if (previous && Compare(*previous, line) == 0)
            continue;
        previous = &line;
        while (old < m_lines.size() && compareOld(old, line) < 0) {
            merged.append(std::move(m_lines[old]));
            if (anyKept)
                mergedKept.append(std::move(m_kept[old]));
            ++old;
        }
        if (old < m_lines.size() && compareOld(old, line) == 0)
            continue;
        merged.append(line);
        if (anyKept)
            mergedKept.append(QByteArray());
        inserted[index] = true;
    }
    for (; old < m_lines.size(); ++old) {
        merged.append(std::move(m_lines[old]));
        if (anyKept)
            mergedKept.append(std::move(m_kept[old]));
    }
    m_lines = std::move(merged);
    m_kept = std::move(mergedKept);
    return inserted;
}

int PersonList::appendAndResort(const QString& line, const QByteArray& kept)
{
    // Only the new line needs a place: the rest of the list is sorted already.
    const qsizetype index = boundOf(line, kept, true);
    insertAt(index, line, kept);
    return int(index);
}

int PersonList::replaceAndResort(int index, const QString& line, const QByteArray& kept)
{
    removeAt(index);
    return appendAndResort(line, kept);
}

void PersonList::removeAt(int index)
{
    m_lines.removeAt(index);
    if (!m_kept.isEmpty())
        m_kept.removeAt(index);
}

std::pair<int, int> PersonList::runWithPrefix(const QString& prefix) const
{
    const qsizetype n = prefix.size();
    const auto head = [n](const QString& line) { return QStringView(line).left(n); };
    const auto first = std::lower_bound(m_lines.begin(), m_lines.end(), prefix,
        [&](const QString& line, const QString& p) {
            return head(line).compare(p, Qt::CaseInsensitive) < 0;
        });
    const auto last = std::upper_bound(first, m_lines.end(), prefix,
        [&](const QString& p, const QString& line) {
            return QStringView(p).compare(head(line), Qt::CaseInsensitive) < 0;
        });
    if (first == last)
        return {-1, 0};
    return {int(first - m_lines.begin()), int(last - first)};
}

namespace {

constexpr char Utf8Mark[] = "\xEF\xBB\xBF";

// Splits UTF-16 code units at LF, CR or CR LF, as ForEachLine does bytes.
template <typename Line>
void ForEachUtf16Line(const QString& text, Line&& line)
{
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        line(QStringView(data + start, i - start));
        if (c == u'\r' && i + 1 < size && data[i + 1].unicode() == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        line(QStringView(data + start, size - start));
}

} // namespace

PersonFileLines DecodePersonFile(const QByteArray& bytes)
{
    PersonFileLines out;
    bool emptySeen = false;
    bool anyKept = false;
    const auto keep = [&out, &anyKept](QString text, QByteArray kept) {
        if (!kept.isEmpty() && !anyKept) {
            anyKept = true;
            out.kept.resize(out.texts.size());
        }
        out.texts.append(std::move(text));
        if (anyKept)
            out.kept.append(std::move(kept));
    };

    // UTF-16 behind its mark. Every code unit, a lone surrogate too, is kept
    // as it is, and so is the odd last byte of a file cut short.
    const bool little = bytes.startsWith("\xFF\xFE");
    if (little || bytes.startsWith("\xFE\xFF")) {
        out.form = little ? PersonFileForm::Utf16LE : PersonFileForm::Utf16BE;
        if (bytes.size() % 2 != 0)
            out.tail = bytes.right(1);
        QString text(qsizetype((bytes.size() - 2) / 2), Qt::Uninitialized);
        const auto* in = reinterpret_cast<const uchar*>(bytes.constData()) + 2;
        char16_t* units = reinterpret_cast<char16_t*>(text.data());
        for (qsizetype i = 0; i < text.size(); ++i)
            units[i] = little ? char16_t(in[2 * i] | (in[2 * i + 1] << 8)) : char16_t((in[2 * i] << 8) | in[2 * i + 1]);
        QStringView previous;
        bool first = true;
        ForEachUtf16Line(text, [&](QStringView line) {
            if (line.isEmpty() ? std::exchange(emptySeen, true) : (!first && line == previous))
                return;
            first = false;
            previous = line;
            keep(line.toString(), {});
        });
        return out;
    }

    QByteArrayView all(bytes);
    if (all.startsWith(QByteArrayView(Utf8Mark, 3))) {
        out.form = PersonFileForm::Utf8Marked;
        all = all.sliced(3);
    }
    QByteArrayView previous;
    bool first = true;
    const QByteArray whole = QByteArray::fromRawData(all.data(), all.size());
    ForEachLine(whole, [&](QByteArrayView line) {
        if (line.isEmpty() ? std::exchange(emptySeen, true) : (!first && line == previous))
            return;
        first = false;
        previous = line;
        QByteArray kept;
        QString text = DecodeLine(line, kept);
        keep(std::move(text), std::move(kept));
    });
    return out;
}

QByteArray EncodePersonFile(const PersonList& list)
{
    QByteArray bytes;
    const PersonFileForm form = list.form();
    if (form == PersonFileForm::Utf16LE || form == PersonFileForm::Utf16BE) {
        const bool little = form == PersonFileForm::Utf16LE;
        qsizetype total = 1;
        for (const QString& line : list.lines())
            total += line.size() + 1;
        bytes.reserve(2 * total);
        const auto put = [&bytes, little](char16_t u) {
            const char low = char(u & 0xFF);
            const char high = char(u >> 8);
            bytes += little ? low : high;
            bytes += little ? high : low;
        };
        put(0xFEFF);
        for (const QString& line : list.lines()) {
            for (QChar c : line)
                put(c.unicode());
            put(u'\n');
        }
        bytes += list.tail();
        return bytes;
    }
    qsizetype total = 3;
    for (const QString& line : list.lines())
        total += line.size() + 1;
    bytes.reserve(total + total / 4);
    const auto looksMarked = [&list] {
        const QByteArray first = list.bytesAt(0);
        return first.startsWith(QByteArrayView(Utf8Mark, 3)) || first.startsWith("\xFF\xFE")
            || first.startsWith("\xFE\xFF");
    };
    if (form == PersonFileForm::Utf8Marked || (!list.isEmpty() && looksMarked()))
        bytes += QByteArrayView(Utf8Mark, 3);
    for (int i = 0; i < list.count(); ++i) {
        bytes += list.bytesAt(i);
        bytes += '\n';
    }
    return bytes;
}

FileResult LoadPersonFile(const QString& path, PersonList& list)
{
    PersonFileLines lines;
    {
        QByteArray bytes;
        if (const FileResult read = ReadWholeFile(path, bytes, nullptr, FileLimit::Persons); !read.ok)
            return read;
        lines = DecodePersonFile(bytes);
    }
    list.assignFromLines(std::move(lines.texts), std::move(lines.kept));
    list.setForm(lines.form);
    list.setTail(std::move(lines.tail));
    return {};
}

FileResult SavePersonFile(const QString& path, const PersonList& list)
{
    return WriteFileAtomically(path, EncodePersonFile(list));
}

} // namespace almarin
