#include "eventmain/persons/personlist.h"

#include "common/textlines.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace almarin {

int PersonList::Compare(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

void PersonList::assignFromLines(QStringList lines, QList<QByteArray> kept)
{
    kept.resize(lines.size());
    // Sort positions rather than strings, keeping equal lines in file order so
    // that the first of each equal run is the one read first.
    std::vector<int> order(size_t(lines.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&lines](int a, int b) { return Compare(lines[a], lines[b]) < 0; });

    QStringList sorted;
    QList<QByteArray> sortedKept;
    sorted.reserve(lines.size());
    sortedKept.reserve(lines.size());
    for (int index : order) {
        if (!sorted.isEmpty() && Compare(sorted.last(), lines[index]) == 0)
            continue;
        sorted.append(std::move(lines[index]));
        sortedKept.append(std::move(kept[index]));
    }
    m_lines = std::move(sorted);
    m_kept = std::move(sortedKept);
}

void PersonList::insertAt(qsizetype index, const QString& line)
{
    m_lines.insert(index, line);
    m_kept.insert(index, QByteArray());
}

bool PersonList::insertSorted(const QString& line)
{
    const auto it = std::lower_bound(m_lines.cbegin(), m_lines.cend(), line,
                                     [](const QString& a, const QString& b) { return Compare(a, b) < 0; });
    if (it != m_lines.cend() && Compare(*it, line) == 0)
        return false;
    insertAt(it - m_lines.cbegin(), line);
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

    QStringList merged;
    QList<QByteArray> mergedKept;
    merged.reserve(m_lines.size() + lines.size());
    mergedKept.reserve(m_lines.size() + lines.size());
    qsizetype old = 0;
    const QString* previous = nullptr;
    for (int index : order) {
        const QString& line = lines[index];
        if (previous && Compare(*previous, line) == 0)
            continue;
        previous = &line;
        while (old < m_lines.size() && Compare(m_lines[old], line) < 0) {
            merged.append(std::move(m_lines[old]));
            mergedKept.append(std::move(m_kept[old]));
            ++old;
        }
        if (old < m_lines.size() && Compare(m_lines[old], line) == 0)
            continue;
        merged.append(line);
        mergedKept.append(QByteArray());
        inserted[index] = true;
    }
    for (; old < m_lines.size(); ++old) {
        merged.append(std::move(m_lines[old]));
        mergedKept.append(std::move(m_kept[old]));
    }
    m_lines = std::move(merged);
    m_kept = std::move(mergedKept);
    return inserted;
}

int PersonList::appendAndResort(const QString& line)
{
    // Only the new line needs a place: the rest of the list is sorted already.
    const auto it = std::upper_bound(m_lines.cbegin(), m_lines.cend(), line,
                                     [](const QString& a, const QString& b) { return Compare(a, b) < 0; });
    const auto index = it - m_lines.cbegin();
    insertAt(index, line);
    return int(index);
}

int PersonList::replaceAndResort(int index, const QString& line)
{
    removeAt(index);
    return appendAndResort(line);
}

void PersonList::removeAt(int index)
{
    m_lines.removeAt(index);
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

FileResult LoadPersonFile(const QString& path, PersonList& list)
{
    QByteArray bytes;
    if (const FileResult read = ReadWholeFile(path, bytes); !read.ok)
        return read;
    DecodedLines lines = DecodeLines(bytes);
    list.assignFromLines(std::move(lines.texts), std::move(lines.kept));
    return {};
}

FileResult SavePersonFile(const QString& path, const PersonList& list)
{
    QByteArray bytes;
    qsizetype total = 0;
    for (const QString& line : list.lines())
        total += line.size() + 1;
    bytes.reserve(total + total / 4);
    for (int i = 0; i < list.count(); ++i) {
        bytes += list.bytesAt(i);
        bytes += '\n';
    }

    return WriteFileAtomically(path, bytes);
}

} // namespace almarin
