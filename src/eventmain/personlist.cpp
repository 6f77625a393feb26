/*
 * Keeps the person lines in case-insensitive order and reads and writes them as UTF-8. Loading
 * splits the bytes at LF, CR or CRLF and hands the lines to assignFromLines, which sorts them and
 * drops repeats. insertSorted refuses a repeat, while appendAndResort places one after its equals.
 * runWithPrefix finds by binary search the block of lines that begin with a text. Saving writes
 * each line and an LF through a save file that replaces the target only on commit.
 */
#include "personlist.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <numeric>
#include <vector>

namespace almarin {

int PersonList::Compare(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

void PersonList::assignFromLines(QStringList lines)
{
    // Sort positions rather than strings, keeping equal lines in file order so
    // that the first of each equal run is the one read first.
    std::vector<int> order(size_t(lines.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&lines](int a, int b) { return Compare(lines[a], lines[b]) < 0; });

    QStringList sorted;
    sorted.reserve(lines.size());
    for (int index : order) {
        // After the stable sort, equal neighbours are case-insensitive repeats: "Ann" read before
        // "ann" keeps "Ann".
        if (!sorted.isEmpty() && Compare(sorted.last(), lines[index]) == 0)
            continue;
        sorted.append(std::move(lines[index]));
    }
    m_lines = std::move(sorted);
}

bool PersonList::insertSorted(const QString& line)
{
    const auto it = std::lower_bound(m_lines.begin(), m_lines.end(), line,
                                     [](const QString& a, const QString& b) { return Compare(a, b) < 0; });
    // On a case-insensitive match the list is left unchanged and false is returned.
    if (it != m_lines.end() && Compare(*it, line) == 0)
        return false;
    m_lines.insert(it, line);
    return true;
}

int PersonList::appendAndResort(const QString& line)
{
    // upper_bound puts the line after any equal ones, so an equal line is kept, not refused.
    const auto it = std::upper_bound(m_lines.begin(), m_lines.end(), line,
                                     [](const QString& a, const QString& b) { return Compare(a, b) < 0; });
    const auto index = it - m_lines.begin();
    m_lines.insert(index, line);
    return int(index);
}

int PersonList::replaceAndResort(int index, const QString& line)
{
    // The index must be valid; removing the old line first lets the new one be placed by its own
    // text.
    m_lines.removeAt(index);
    return appendAndResort(line);
}

void PersonList::removeAt(int index)
{
    m_lines.removeAt(index);
}

std::pair<int, int> PersonList::runWithPrefix(const QString& prefix) const
{
    const qsizetype n = prefix.size();
    // Only each line's first n characters are compared, so the lines with the prefix form one run;
    // a line shorter than the prefix compares as less.
    const auto head = [n](const QString& line) { return QStringView(line).left(n); };
    const auto first = std::lower_bound(m_lines.begin(), m_lines.end(), prefix,
        [&](const QString& line, const QString& p) {
            return head(line).compare(p, Qt::CaseInsensitive) < 0;
        });
    const auto last = std::upper_bound(first, m_lines.end(), prefix,
        [&](const QString& p, const QString& line) {
            return QStringView(p).compare(head(line), Qt::CaseInsensitive) < 0;
        });
    // {-1, 0} means no line begins with the prefix; an empty prefix matches every line.
    if (first == last)
        return {-1, 0};
    return {int(first - m_lines.begin()), int(last - first)};
}

QStringList SplitLines(const QByteArray& bytes)
{
    QStringList lines;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c != '\n' && c != '\r')
            continue;
        lines.append(QString::fromUtf8(data + start, i - start));
        // CRLF ends one line, not two, so CRLF files gain no empty lines; a lone CR also ends a
        // line.
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A last line without an end is kept; a final line end adds no empty line.
    if (start < size)
        lines.append(QString::fromUtf8(data + start, size - start));
    return lines;
}

FileResult LoadPersonFile(const QString& path, PersonList& list)
{
    QFile file(path);
    // A missing file gives an empty list, not an error.
    if (!file.exists()) {
        list.assignFromLines({});
        return {};
    }
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::Failure(file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileResult::Failure(file.errorString());
    list.assignFromLines(SplitLines(bytes));
    return {};
}

FileResult SavePersonFile(const QString& path, const PersonList& list)
{
    QByteArray bytes;
    qsizetype total = 0;
    for (const QString& line : list.lines())
        total += line.size() + 1;
    // The extra quarter is room for characters that take several UTF-8 bytes.
    bytes.reserve(total + total / 4);
    for (const QString& line : list.lines()) {
        bytes += line.toUtf8();
        bytes += '\n';
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::Failure(file.errorString());
    // A short write cancels the save file, so the target keeps its earlier content.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return FileResult::Failure(reason);
    }
    if (!file.commit())
        return FileResult::Failure(file.errorString());
    return {};
}

} // namespace almarin
