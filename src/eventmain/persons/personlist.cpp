#include "eventmain/persons/personlist.h"

#include "common/largepages.h"
#include "common/textlines.h"
#include "eventmain/persons/foldedcompare.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <utility>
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

int CompareBytesFoldingAscii(QByteArrayView a, QByteArrayView b)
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

QStringView UnitsOf(QByteArrayView bytes)
{
    return QStringView(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
}

constexpr char Utf8Mark[] = "\xEF\xBB\xBF";

// The lines of a person file as runs of `store`, with the drop rules of
// DecodePersonFile. A UTF-16 file's bytes are replaced by its code units (in
// the machine's order) and the runs count bytes of those; the odd last byte
// of a UTF-16 file cut short goes to `tail`.
template <typename Line>
PersonFileForm ForEachPersonLine(QByteArray& store, QByteArray& tail, Line&& line)
{
    bool emptySeen = false;
    const bool little = store.startsWith("\xFF\xFE");
    if (little || store.startsWith("\xFE\xFF")) {
        if (store.size() % 2 != 0)
            tail = store.right(1);
        QByteArray units(2 * ((store.size() - 2) / 2), Qt::Uninitialized);
        AdviseLargePages(units.data(), size_t(units.size()));
        const auto* in = reinterpret_cast<const uchar*>(store.constData()) + 2;
        for (qsizetype i = 0; i < units.size() / 2; ++i) {
            const char16_t u = little ? char16_t(in[2 * i] | (in[2 * i + 1] << 8))
                                      : char16_t((in[2 * i] << 8) | in[2 * i + 1]);
            std::memcpy(units.data() + 2 * i, &u, 2);
        }
        store = std::move(units);
        const char16_t* data = reinterpret_cast<const char16_t*>(store.constData());
        const qsizetype size = store.size() / 2;
        qsizetype start = 0;
        qsizetype previous = -1, previousSize = 0;
        const auto take = [&](qsizetype from, qsizetype n) {
            if (n == 0 ? std::exchange(emptySeen, true)
                       : (previous >= 0 && n == previousSize
                          && std::memcmp(data + previous, data + from, size_t(2 * n)) == 0))
                return;
            previous = from;
            previousSize = n;
            line(2 * from, 2 * n);
        };
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = data[i];
            if (c != u'\n' && c != u'\r')
                continue;
            take(start, i - start);
            if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        if (start < size)
            take(start, size - start);
        return little ? PersonFileForm::Utf16LE : PersonFileForm::Utf16BE;
    }

    const qsizetype begin = store.startsWith(QByteArrayView(Utf8Mark, 3)) ? 3 : 0;
    const char* data = store.constData();
    QByteArrayView previous;
    bool first = true;
    const QByteArray whole = QByteArray::fromRawData(data + begin, store.size() - begin);
    ForEachLine(whole, [&](QByteArrayView bytes) {
        if (bytes.isEmpty() ? std::exchange(emptySeen, true) : (!first && bytes == previous))
            return;
        first = false;
        previous = bytes;
        line(bytes.data() - data, bytes.size());
    });
    return begin ? PersonFileForm::Utf8Marked : PersonFileForm::Utf8;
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

QByteArrayView PersonList::bytesOf(const Entry& e) const
{
    const QByteArray& from = (e.flags & Added) ? m_added : m_read;
    return QByteArrayView(from.constData() + e.offset, e.size);
}

QString PersonList::textOf(const Entry& e) const
{
    const QByteArrayView bytes = bytesOf(e);
    if (wide())
        return UnitsOf(bytes).toString();
    if (e.flags & (Ascii | Kept))
        return QString::fromLatin1(bytes);
    return DecodeUtf8Line(bytes);
}

QString PersonList::at(int index) const
{
    return textOf(m_entries[size_t(index)]);
}

QStringList PersonList::lines() const
{
    QStringList all;
    all.reserve(count());
    for (const Entry& e : m_entries)
        all.append(textOf(e));
    return all;
}

QByteArray PersonList::keptAt(int index) const
{
    const Entry& e = m_entries[size_t(index)];
    return (e.flags & Kept) ? bytesOf(e).toByteArray() : QByteArray();
}

QByteArray PersonList::bytesAt(int index) const
{
    const Entry& e = m_entries[size_t(index)];
    return wide() ? textOf(e).toUtf8() : bytesOf(e).toByteArray();
}

void PersonList::setDateKey(Entry& e, QByteArrayView bytes)
{
    quint32 key = NoDate;
    if (bytes.size() >= 8) {
        quint32 digits = 0;
        for (int i = 0; i < 8 && key == NoDate; ++i) {
            const char c = bytes[i];
            if (c < '0' || c > '9')
                break;
            digits = digits * 10 + quint32(c - '0');
            if (i == 7)
                key = digits;
        }
    }
    // Real dates stay below 2^24 (12319999); the few digit runs above it
    // are compared by their bytes.
    if (key >= NoDate)
        key = NoDate;
    e.date[0] = quint8(key >> 16);
    e.date[1] = quint8(key >> 8);
    e.date[2] = quint8(key);
}

int PersonList::compareEntries(const Entry& a, const Entry& b) const
{
    const quint32 keyA = a.dateKey();
    const quint32 keyB = b.dateKey();
    // Digits have no case, so different dates decide at once, in the text of
    // kept bytes as well (they read as Latin-1, digits as digits).
    if (keyA != NoDate && keyB != NoDate && keyA != keyB)
        return keyA < keyB ? -1 : 1;
    const QByteArrayView x = bytesOf(a);
    const QByteArrayView y = bytesOf(b);
    if (wide())
        return UnitsOf(x).compare(UnitsOf(y), Qt::CaseInsensitive);
    if (!((a.flags | b.flags) & Kept)) {
        if (keyA != NoDate && keyA == keyB)
            return CompareUtf8Folded(x.sliced(8), y.sliced(8));
        return CompareUtf8Folded(x, y);
    }
    const bool keptA = a.flags & Kept;
    const bool keptB = b.flags & Kept;
    if (const int byText = Compare(textOf(a), textOf(b)))
        return byText;
    if (keptA != keptB)
        return keptA ? 1 : -1;
    return CompareBytesFoldingAscii(x, y);
}

int PersonList::compareHead(const Entry& e, const QString& prefix, bool asciiPrefix) const
{
    const QByteArrayView bytes = bytesOf(e);
    if (wide())
        return UnitsOf(bytes).left(prefix.size()).compare(prefix, Qt::CaseInsensitive);
    if (asciiPrefix && !(e.flags & Kept))
        return CompareUtf8HeadFolded(bytes, prefix);
    return QStringView(textOf(e)).left(prefix.size()).compare(prefix, Qt::CaseInsensitive);
}

PersonList::Entry PersonList::storeBytes(QByteArrayView bytes, bool kept)
{
    Entry e;
    if (wide() && m_added.size() % 2 != 0)
        m_added.append('\0');
    e.offset = m_added.size();
    e.size = quint32(bytes.size());
    e.flags = Added;
    m_added.append(bytes);
    if (!wide()) {
        e.flags |= kept ? Kept : (IsAscii(bytes) ? Ascii : 0);
        setDateKey(e, bytes);
    }
    return e;
}

PersonList::Entry PersonList::store(const QString& line, const QByteArray& kept)
{
    if (wide())
        return storeBytes(QByteArrayView(reinterpret_cast<const char*>(line.utf16()), 2 * line.size()), false);
    if (!kept.isEmpty())
        return storeBytes(kept, true);
    return storeBytes(line.toUtf8(), false);
}

void PersonList::forget(const Entry& e)
{
    if (!(e.flags & Added))
        return;
    m_addedUnused += e.size;
    // Lines removed or replaced leave their bytes behind; once they are most
    // of the store, the store is written anew with the lines that remain.
    if (m_addedUnused < (qint64(1) << 20) || 2 * m_addedUnused < m_added.size())
        return;
    QByteArray fresh;
    fresh.reserve(m_added.size() - m_addedUnused);
    for (Entry& kept : m_entries) {
        if (!(kept.flags & Added) || &kept == &e)
            continue;
        if (wide() && fresh.size() % 2 != 0)
            fresh.append('\0');
        const qint64 offset = fresh.size();
        fresh.append(bytesOf(kept));
        kept.offset = offset;
    }
    m_added = std::move(fresh);
    m_addedUnused = 0;
}

void PersonList::sortAndDropDuplicates()
{
    // A file the program wrote is sorted already: one look at each pair of
    // neighbours tells.
    const auto less = [this](const Entry& a, const Entry& b) { return compareEntries(a, b) < 0; };
    if (std::is_sorted(m_entries.begin(), m_entries.end(), less))
        return dropDuplicates();

    // Otherwise the lines are first put in groups by the high bits of their
    // date keys (about a day each), in place, and each group is sorted by the
    // keys: so far without a look at any line's bytes. Then the lines of each
    // date, which are few and near each other in the cache, are sorted by
    // their bytes.
    // Lines without a date key form the last group and are merged in. Equal
    // lines go in the order they were stored (the file's, or the caller's),
    // so that the first of them is the one that stays.
    constexpr int Groups = 4096;
    const auto groupOf = [](const Entry& e) { return size_t(e.dateKey() >> 12); };
    std::vector<size_t> begin(Groups + 1, 0);
    for (const Entry& e : m_entries)
        ++begin[groupOf(e) + 1];
    std::partial_sum(begin.begin(), begin.end(), begin.begin());
    std::vector<size_t> next(begin.begin(), begin.end() - 1);
    for (size_t g = 0; g < Groups; ++g) {
        while (next[g] < begin[g + 1]) {
            Entry e = m_entries[next[g]];
            for (size_t to = groupOf(e); to != g; to = groupOf(e))
                std::swap(e, m_entries[next[to]++]);
            m_entries[next[g]++] = e;
        }
    }
    const auto inStoreOrder = [this](const Entry& a, const Entry& b) {
        const int c = compareEntries(a, b);
        if (c != 0)
            return c < 0;
        if ((a.flags & Added) != (b.flags & Added))
            return !(a.flags & Added);
        return a.offset < b.offset;
    };
    const auto byKeyInStoreOrder = [](const Entry& a, const Entry& b) {
        if (a.dateKey() != b.dateKey())
            return a.dateKey() < b.dateKey();
        if ((a.flags & Added) != (b.flags & Added))
            return !(a.flags & Added);
        return a.offset < b.offset;
    };
    for (size_t g = 0; g < Groups; ++g) {
        const auto groupEnd = m_entries.begin() + qsizetype(begin[g + 1]);
        auto run = m_entries.begin() + qsizetype(begin[g]);
        std::sort(run, groupEnd, byKeyInStoreOrder);
        while (run != groupEnd) {
            const quint32 key = run->dateKey();
            const auto runEnd = std::find_if(run, groupEnd, [key](const Entry& e) { return e.dateKey() != key; });
            // Ask for all of the run's lines at once rather than waiting for
            // each in turn, then sort them and mark the repeated ones while
            // they are at hand (lines of different dates are never equal).
#if defined(__GNUC__)
            for (auto it = run; it != runEnd; ++it)
                __builtin_prefetch(bytesOf(*it).data());
#endif
            std::sort(run, runEnd, inStoreOrder);
            for (auto kept = run, it = run + (run != runEnd ? 1 : 0); it != runEnd; ++it) {
                if (compareEntries(*kept, *it) == 0)
                    it->flags |= Repeated;
                else
                    kept = it;
            }
            run = runEnd;
        }
    }
    const auto last = m_entries.begin() + qsizetype(begin[Groups - 1]);
    std::inplace_merge(m_entries.begin(), last, m_entries.end(), inStoreOrder);
    const auto end = std::remove_if(m_entries.begin(), m_entries.end(), [this](const Entry& e) {
        if (!(e.flags & Repeated))
            return false;
        if (e.flags & Added)
            m_addedUnused += e.size;
        return true;
    });
    m_entries.erase(end, m_entries.end());
}

void PersonList::dropDuplicates()
{
    const auto last = std::unique(m_entries.begin(), m_entries.end(),
                                  [this](const Entry& a, const Entry& b) { return compareEntries(a, b) == 0; });
    for (auto it = last; it != m_entries.end(); ++it)
        if (it->flags & Added)
            m_addedUnused += it->size;
    m_entries.erase(last, m_entries.end());
}

void PersonList::assignFromLines(const QStringList& lines, const QList<QByteArray>& kept)
{
    m_entries.clear();
    m_read.clear();
    m_added.clear();
    m_addedUnused = 0;
    m_entries.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        m_entries.push_back(store(lines[i], i < kept.size() ? kept[i] : QByteArray()));
    sortAndDropDuplicates();
}

void PersonList::assignFromFile(QByteArray bytes)
{
    m_entries.clear();
    m_added.clear();
    m_addedUnused = 0;
    m_tail.clear();
    // One entry per line feed at most, and one for a last open line (files
    // with lines ended by CR alone let the list grow as it goes).
    size_t ends = 1;
    for (const char* p = bytes.constData(), *end = p + bytes.size();
         (p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)))) != nullptr; ++p)
        ++ends;
    m_entries.reserve(ends);
    AdviseLargePages(m_entries.data(), ends * sizeof(Entry));
    m_read = std::move(bytes);
    QByteArray tail;
    // A UTF-8 line's flags and date are read while its bytes are at hand.
    const bool narrow = !(m_read.startsWith("\xFF\xFE") || m_read.startsWith("\xFE\xFF"));
    // A file of very short lines (no person record is that short) would take
    // many times its size as entries: a short line that repeats one seen
    // recently is left out at once. The first of equal lines stays anyway.
    constexpr qsizetype Short = 16;
    std::vector<qint64> recentShort(size_t(1) << 16, -1);
    m_form = ForEachPersonLine(m_read, tail, [&, narrow](qsizetype offset, qsizetype size) {
        if (size < Short) {
            quint32 hash = 2166136261u;
            for (qsizetype i = 0; i < size; ++i)
                hash = (hash ^ uchar(m_read[offset + i])) * 16777619u;
            qint64& seen = recentShort[(hash ^ (hash >> 16)) & 0xFFFF];
            if (seen >= 0) {
                const Entry& before = m_entries[size_t(seen)];
                if (qsizetype(before.size) == size
                    && std::memcmp(m_read.constData() + before.offset, m_read.constData() + offset, size_t(size)) == 0)
                    return;
            }
            seen = qint64(m_entries.size());
        }
        Entry e;
        e.offset = offset;
        e.size = quint32(size);
        if (narrow) {
            const QByteArrayView line(m_read.constData() + offset, size);
            e.flags = IsAscii(line) ? Ascii : (line.isValidUtf8() ? 0 : Kept);
            setDateKey(e, line);
        }
        m_entries.push_back(e);
    });
    m_tail = std::move(tail);
    // Lines repeated in the file were left out; give back what they would
    // have taken only when that is much.
    if (m_entries.capacity() - m_entries.size() > m_entries.size() / 8)
        m_entries.shrink_to_fit();
    sortAndDropDuplicates();
}

void PersonList::setForm(PersonFileForm form)
{
    const bool wasWide = wide();
    if (wasWide == (form == PersonFileForm::Utf16LE || form == PersonFileForm::Utf16BE) || isEmpty()) {
        m_form = form;
        return;
    }
    // Every line is stored anew in the other width, in the same order.
    QStringList texts;
    QList<QByteArray> kept;
    for (int i = 0; i < count(); ++i) {
        texts.append(at(i));
        kept.append(keptAt(i));
    }
    m_entries.clear();
    m_read.clear();
    m_added.clear();
    m_addedUnused = 0;
    m_form = form;
    for (qsizetype i = 0; i < texts.size(); ++i)
        m_entries.push_back(store(texts[i], wide() ? QByteArray() : kept[i]));
}

qsizetype PersonList::boundOf(const Entry& line, bool upper) const
{
    const auto before = [this, upper](const Entry& e, const Entry& l) {
        const int c = compareEntries(e, l);
        return c < 0 || (upper && c == 0);
    };
    return std::partition_point(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return before(e, line); })
        - m_entries.begin();
}

bool PersonList::insertSorted(const QString& line)
{
    const Entry e = store(line, {});
    const qsizetype at = boundOf(e, false);
    if (at < count() && compareEntries(m_entries[size_t(at)], e) == 0) {
        forget(e);
        return false;
    }
    m_entries.insert(m_entries.begin() + at, e);
    return true;
}

QList<bool> PersonList::insertSortedMany(const QStringList& lines)
{
    QList<bool> inserted(lines.size(), false);
    std::vector<Entry> added;
    added.reserve(size_t(lines.size()));
    for (const QString& line : lines)
        added.push_back(store(line, {}));
    std::vector<int> order(size_t(lines.size()));
    std::iota(order.begin(), order.end(), 0);
    // Equal lines keep their order, so the first of them is the one that goes in.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return compareEntries(added[size_t(a)], added[size_t(b)]) < 0; });

    std::vector<Entry> merged;
    merged.reserve(m_entries.size() + added.size());
    size_t old = 0;
    const Entry* previous = nullptr;
    for (int index : order) {
        const Entry& line = added[size_t(index)];
        const bool repeated = previous && compareEntries(*previous, line) == 0;
        if (!repeated) {
            previous = &line;
            while (old < m_entries.size() && compareEntries(m_entries[old], line) < 0)
                merged.push_back(m_entries[old++]);
        }
        if (repeated || (old < m_entries.size() && compareEntries(m_entries[old], line) == 0)) {
            m_addedUnused += line.size;
            continue;
        }
        merged.push_back(line);
        inserted[index] = true;
    }
    merged.insert(merged.end(), m_entries.begin() + qsizetype(old), m_entries.end());
    m_entries = std::move(merged);
    return inserted;
}

int PersonList::appendAndResort(const QString& line, const QByteArray& kept)
{
    // Only the new line needs a place: the rest of the list is sorted already.
    const Entry e = store(line, kept);
    const qsizetype index = boundOf(e, true);
    m_entries.insert(m_entries.begin() + index, e);
    return int(index);
}

int PersonList::replaceAndResort(int index, const QString& line, const QByteArray& kept)
{
    removeAt(index);
    return appendAndResort(line, kept);
}

void PersonList::removeAt(int index)
{
    const Entry e = m_entries[size_t(index)];
    m_entries.erase(m_entries.begin() + index);
    forget(e);
}

std::pair<int, int> PersonList::runWithPrefix(const QString& prefix) const
{
    bool asciiPrefix = true;
    for (QChar c : prefix)
        asciiPrefix = asciiPrefix && c.unicode() < 0x80;
    const auto first = std::partition_point(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return compareHead(e, prefix, asciiPrefix) < 0;
    });
    const auto last = std::partition_point(first, m_entries.end(), [&](const Entry& e) {
        return compareHead(e, prefix, asciiPrefix) <= 0;
    });
    if (first == last)
        return {-1, 0};
    return {int(first - m_entries.begin()), int(last - first)};
}

PersonFileLines DecodePersonFile(const QByteArray& bytes)
{
    PersonFileLines out;
    QByteArray store = bytes;
    const bool wide = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    bool anyKept = false;
    out.form = ForEachPersonLine(store, out.tail, [&](qsizetype offset, qsizetype size) {
        const QByteArrayView line(store.constData() + offset, size);
        if (wide) {
            out.texts.append(UnitsOf(line).toString());
            return;
        }
        QByteArray kept;
        out.texts.append(DecodeLine(line, kept));
        if (!kept.isEmpty() && !anyKept) {
            anyKept = true;
            out.kept.resize(out.texts.size() - 1);
        }
        if (anyKept)
            out.kept.append(std::move(kept));
    });
    return out;
}

QByteArray PersonList::fileHead() const
{
    if (wide())
        return m_form == PersonFileForm::Utf16LE ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    const auto looksMarked = [this] {
        const QByteArrayView first = bytesOf(m_entries.front());
        return first.startsWith(QByteArrayView(Utf8Mark, 3)) || first.startsWith("\xFF\xFE")
            || first.startsWith("\xFE\xFF");
    };
    if (m_form == PersonFileForm::Utf8Marked || (!isEmpty() && looksMarked()))
        return QByteArray(Utf8Mark, 3);
    return {};
}

void PersonList::encodeLines(size_t& next, QByteArray& out, qsizetype atLeast) const
{
    const bool little = m_form == PersonFileForm::Utf16LE;
    for (; next < m_entries.size() && out.size() < atLeast; ++next) {
        const QByteArrayView bytes = bytesOf(m_entries[next]);
        if (!wide()) {
            out += bytes;
            out += '\n';
            continue;
        }
        const qsizetype at = out.size();
        out.resize(at + bytes.size() + 2);
        char* to = out.data() + at;
        for (QChar c : UnitsOf(bytes)) {
            const char16_t u = c.unicode();
            *to++ = char(little ? u & 0xFF : u >> 8);
            *to++ = char(little ? u >> 8 : u & 0xFF);
        }
        *to++ = little ? '\n' : '\0';
        *to++ = little ? '\0' : '\n';
    }
}

QByteArray EncodePersonFile(const PersonList& list)
{
    QByteArray bytes = list.fileHead();
    size_t next = 0;
    list.encodeLines(next, bytes, std::numeric_limits<qsizetype>::max());
    if (list.wide())
        bytes += list.tail();
    return bytes;
}

FileResult LoadPersonFile(const QString& path, PersonList& list)
{
    QByteArray bytes;
    if (const FileResult read = ReadWholeFile(path, bytes, nullptr, FileLimit::Persons); !read.ok)
        return read;
    list.assignFromFile(std::move(bytes));
    return {};
}

FileResult SavePersonFile(const QString& path, const PersonList& list)
{
    // A large tree goes out a megabyte at a time rather than as a second
    // copy of the whole file in memory.
    constexpr qsizetype Piece = 1 << 20;
    QByteArray piece = list.fileHead();
    piece.reserve(Piece + Piece / 8);
    size_t next = 0;
    bool tailGiven = !list.wide();
    bool first = true;
    return WriteFileAtomically(path, [&]() -> QByteArrayView {
        if (!std::exchange(first, false))
            piece.clear();
        list.encodeLines(next, piece, Piece);
        if (next == list.m_entries.size() && !std::exchange(tailGiven, true))
            piece += list.tail();
        return piece;
    });
}

} // namespace almarin
