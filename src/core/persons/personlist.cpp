#include "personlist.h"

#include "core/files/textlines.h"
#include "foldedcompare.h"

#include <QStringView>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

namespace almarin {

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

// The order of lines whose texts compare equal: read as text first, then
// kept bytes by their bytes (see CompareRecords).
int CompareKept(const QByteArray& a, const QByteArray& b)
{
    if (a.isEmpty() != b.isEmpty())
        return a.isEmpty() ? -1 : 1;
    return a.isEmpty() ? 0 : CompareBytesFoldingAscii(a, b);
}

char16_t UnitAt(QStringView text, qsizetype i)
{
    return text[i].unicode();
}

char16_t UnitAt(QByteArrayView bytes, qsizetype i)
{
    return uchar(bytes[i]);
}

// The eight date digits MMddyyyy at the start of a line as a number.
template <typename Text>
quint32 DateKeyOf(Text line, quint32 noDate)
{
    if (line.size() < 8)
        return noDate;
    quint32 key = 0;
    for (qsizetype i = 0; i < 8; ++i) {
        const char16_t c = UnitAt(line, i);
        if (c < u'0' || c > u'9')
            return noDate;
        key = key * 10 + quint32(c - u'0');
    }
    return key;
}

// Compares the folded key of a line without a date key with a dated line's:
// they differ within the dated line's eight digits (a line that begins with
// eight digits has a date key).
int CompareWithDate(QByteArrayView key, quint32 date)
{
    char digits[8];  // the key of the date digits: the digits themselves
    for (int i = 7; i >= 0; --i, date /= 10)
        digits[i] = char('0' + date % 10);
    return CompareFoldedKeys(key.first(std::min<qsizetype>(key.size(), 8)), QByteArrayView(digits, 8));
}

} // namespace

quint32 PersonList::DateKey(QStringView line)
{
    return DateKeyOf(line, NoDate);
}

quint32 PersonList::DateKey(QByteArrayView line)
{
    return DateKeyOf(line, NoDate);
}

int PersonList::Compare(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

int PersonList::CompareRecords(const QString& a, const QByteArray& keptA, const QString& b, const QByteArray& keptB)
{
    if (const int byText = Compare(a, b))
        return byText;
    return CompareKept(keptA, keptB);
}

int PersonList::compareEntries(const Entry& a, const Entry& b) const
{
    if (a.date != NoDate && b.date != NoDate && a.date != b.date)
        return a.date < b.date ? -1 : 1;
    return CompareRecords(textOf(a), keptOf(a), textOf(b), keptOf(b));
}

QString PersonList::textOf(const Entry& e) const
{
    if (wide())
        return Utf16Text(bytesOf(e), m_form == PersonFileForm::Utf16LE);
    return e.kept || e.ascii ? QString::fromLatin1(bytesOf(e)) : DecodeUtf8Line(bytesOf(e));
}

QString PersonList::partAt(int index, qsizetype units, bool fromEnd) const
{
    const Entry& e = m_entries[index];
    const QByteArrayView bytes = bytesOf(e);
    const auto part = [&](qsizetype size) { return fromEnd ? bytes.last(size) : bytes.first(size); };
    if (wide())
        return Utf16Text(part(std::min(bytes.size(), 2 * units)), m_form == PersonFileForm::Utf16LE);
    if (e.kept || e.ascii)
        return QString::fromLatin1(part(std::min(bytes.size(), units)));
    // A UTF-16 unit takes at most three bytes of UTF-8; the part ends and
    // begins between characters.
    const qsizetype most = 3 * units + 3;
    if (bytes.size() <= most)
        return DecodeUtf8Line(bytes);
    const auto isContinuation = [&](qsizetype at) { return (uchar(bytes[at]) & 0xC0) == 0x80; };
    qsizetype at = fromEnd ? bytes.size() - most : most;
    while (at > 0 && at < bytes.size() && isContinuation(at))
        at += fromEnd ? 1 : -1;
    return DecodeUtf8Line(fromEnd ? bytes.sliced(at) : bytes.first(at));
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
    return keptOf(m_entries[index]);
}

QByteArray PersonList::bytesAt(int index) const
{
    const Entry& e = m_entries[index];
    return wide() ? textOf(e).toUtf8() : bytesOf(e).toByteArray();
}

PersonList::Entry PersonList::store(const QString& line, const QByteArray& kept)
{
    Entry e;
    e.offset = quint32(m_store.size());
    e.date = DateKey(line);
    if (wide()) {
        m_store += Utf16Bytes(line, m_form == PersonFileForm::Utf16LE);
    } else if (!kept.isEmpty()) {
        m_store += kept;
        e.kept = true;
    } else {
        const QByteArray bytes = line.toUtf8();
        e.ascii = IsAscii(bytes);
        m_store += bytes;
    }
    e.size = quint32(m_store.size()) - e.offset;
    return e;
}

std::vector<quint32> PersonList::SortedOrder(const Unsorted& lines)
{
    // Each line is case folded once, so that the stable sort compares folded
    // keys (see foldedcompare.h); lines of different dates are ordered by
    // their date keys alone, and of a dated line only the key of its text
    // after the date digits is kept. A list with a lone surrogate is sorted
    // by Qt's comparison itself. Key i stands in `keys` from at[i] to
    // at[i + 1].
    const std::vector<quint32>& dates = lines.dates;
    QByteArray keys;
    keys.reserve(lines.keyRoom);
    std::vector<quint32> at(dates.size() + 1, 0);
    bool foldable = true;
    for (quint32 i = 0; i < dates.size() && foldable; ++i) {
        foldable = lines.appendKey(i, keys);
        if (dates[i] != NoDate)
            keys.remove(at[i], 8);
        at[i + 1] = quint32(keys.size());
    }
    const auto keyOf = [&](quint32 i) { return QByteArrayView(keys).sliced(at[i], at[i + 1] - at[i]); };
    // Lines are sorted by their date keys and the first eight bytes of their
    // folded keys (padded with zeros), so that most lines are ordered without
    // a look elsewhere; keys that begin alike are compared whole.
    struct Sortable {
        quint32 date;
        quint32 index;
        quint64 head;
    };
    const auto headOf = [&](quint32 i) {
        char head[8] = {};
        const QByteArrayView key = foldable ? keyOf(i) : QByteArrayView();
        if (!key.isEmpty())
            std::memcpy(head, key.data(), size_t(std::min<qsizetype>(key.size(), 8)));
        return qFromBigEndian<quint64>(head);
    };
    const auto compareTexts = [&](const Sortable& a, const Sortable& b) {
        if (!foldable)
            return Compare(lines.text(a.index), lines.text(b.index));
        if ((a.date == NoDate) == (b.date == NoDate))
            return a.head != b.head ? (a.head < b.head ? -1 : 1)
                                    : CompareFoldedKeys(keyOf(a.index), keyOf(b.index));
        return a.date == NoDate ? CompareWithDate(keyOf(a.index), b.date) : -CompareWithDate(keyOf(b.index), a.date);
    };
    const auto compare = [&](const Sortable& a, const Sortable& b) {
        if (a.date != NoDate && b.date != NoDate && a.date != b.date)
            return a.date < b.date ? -1 : 1;
        const int byText = compareTexts(a, b);
        return byText != 0 ? byText : CompareKept(lines.kept(a.index), lines.kept(b.index));
    };
    std::vector<Sortable> sorted(dates.size());
    for (quint32 i = 0; i < dates.size(); ++i)
        sorted[i] = {dates[i], i, headOf(i)};
    const auto less = [&](const Sortable& a, const Sortable& b) { return compare(a, b) < 0; };
    // A file the program wrote is in order already: one pass tells.
    if (!std::is_sorted(sorted.begin(), sorted.end(), less))
        std::stable_sort(sorted.begin(), sorted.end(), less);
    // The stable sort put the first stored of equal lines first.
    sorted.erase(std::unique(sorted.begin(), sorted.end(),
                             [&](const Sortable& a, const Sortable& b) { return compare(a, b) == 0; }),
                 sorted.end());
    std::vector<quint32> order;
    order.reserve(sorted.size());
    for (const Sortable& line : sorted)
        order.push_back(line.index);
    return order;
}

void PersonList::assignFromLines(const QStringList& lines, const QList<QByteArray>& kept)
{
    Unsorted unsorted;
    unsorted.dates.reserve(size_t(lines.size()));
    for (const QString& line : lines) {
        unsorted.dates.push_back(DateKey(line));
        unsorted.keyRoom += line.size();
    }
    unsorted.appendKey = [&](quint32 i, QByteArray& keys) { return AppendFoldedKey(lines[i], keys); };
    unsorted.text = [&](quint32 i) { return lines[i]; };
    unsorted.kept = [&](quint32 i) { return !wide() && qsizetype(i) < kept.size() ? kept[i] : QByteArray(); };
    const std::vector<quint32> order = SortedOrder(unsorted);
    m_entries.clear();
    m_entries.reserve(qsizetype(order.size()));
    m_store.clear();
    m_store.reserve(unsorted.keyRoom + order.size());
    for (quint32 i : order)
        m_entries.append(store(lines[i], unsorted.kept(i)));
}

qsizetype PersonList::boundOf(const Entry& line, bool upper) const
{
    // Binary search: the first line after `line` (upper) or not before it.
    return std::partition_point(m_entries.begin(), m_entries.end(),
                                [&](const Entry& e) {
                                    const int c = compareEntries(e, line);
                                    return c < 0 || (upper && c == 0);
                                })
        - m_entries.begin();
}

bool PersonList::insertSorted(const QString& line)
{
    const Entry e = store(line, {});
    const qsizetype at = boundOf(e, false);
    if (at < count() && compareEntries(m_entries[at], e) == 0)
        return false;
    m_entries.insert(at, e);
    return true;
}

QList<bool> PersonList::insertSortedMany(const QStringList& lines)
{
    QList<bool> inserted(lines.size(), false);
    QList<Entry> added;
    added.reserve(lines.size());
    for (const QString& line : lines)
        added.append(store(line, {}));
    std::vector<int> order(size_t(lines.size()));
    std::iota(order.begin(), order.end(), 0);
    // Equal lines keep their order, so the first of them is the one that goes in.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return compareEntries(added[a], added[b]) < 0; });

    QList<Entry> merged;
    merged.reserve(m_entries.size() + added.size());
    qsizetype old = 0;
    const Entry* previous = nullptr;
    for (int index : order) {
        const Entry& line = added[index];
        const bool repeated = previous && compareEntries(*previous, line) == 0;
        if (!repeated) {
            previous = &line;
            while (old < m_entries.size() && compareEntries(m_entries[old], line) < 0)
                merged.append(m_entries[old++]);
        }
        if (repeated || (old < m_entries.size() && compareEntries(m_entries[old], line) == 0))
            continue;
        merged.append(line);
        inserted[index] = true;
    }
    merged.append(m_entries.sliced(old));
    m_entries = std::move(merged);
    return inserted;
}

int PersonList::appendAndResort(const QString& line, const QByteArray& kept)
{
    // Only the new line needs a place: the rest of the list is sorted already.
    const Entry e = store(line, kept);
    const qsizetype index = boundOf(e, true);
    m_entries.insert(index, e);
    return int(index);
}

int PersonList::replaceAndResort(int index, const QString& line, const QByteArray& kept)
{
    removeAt(index);
    return appendAndResort(line, kept);
}

void PersonList::removeAt(int index)
{
    m_entries.removeAt(index);
}

void PersonList::removeMany(QList<int> indexes)
{
    std::sort(indexes.begin(), indexes.end());
    QList<Entry> kept;
    kept.reserve(m_entries.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        while (next < indexes.size() && indexes[next] < i)
            ++next;
        if (next < indexes.size() && indexes[next] == i)
            continue;
        kept.append(m_entries[i]);
    }
    m_entries = std::move(kept);
}

std::pair<qsizetype, qsizetype> PersonList::equalRun(const QString& line, const QByteArray& kept) const
{
    const quint32 date = DateKey(QStringView(line));
    const auto compare = [&](const Entry& e) {
        if (date != NoDate && e.date != NoDate && e.date != date)
            return e.date < date ? -1 : 1;
        return CompareRecords(textOf(e), keptOf(e), line, kept);
    };
    const qsizetype first =
        std::partition_point(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return compare(e) < 0; })
        - m_entries.begin();
    qsizetype end = first;
    while (end < m_entries.size() && compare(m_entries[end]) == 0)
        ++end;
    return {first, end};
}

int PersonList::findRecord(const QString& line, const QByteArray& kept, int except) const
{
    const auto [first, end] = equalRun(line, kept);
    for (qsizetype i = first; i < end; ++i)
        if (i != except)
            return int(i);
    return -1;
}

int PersonList::indexOf(const QString& line, const QByteArray& kept) const
{
    const auto [first, end] = equalRun(line, kept);
    for (qsizetype i = first; i < end; ++i)
        if (textOf(m_entries[i]) == line && keptOf(m_entries[i]) == kept)
            return int(i);
    return -1;
}

std::pair<int, int> PersonList::runWithPrefix(const QString& prefix) const
{
    // A prefix of date digits (a month, a day) is compared with the date
    // keys of dated lines without a look at their text.
    const qsizetype n = prefix.size();
    const quint32 padded = n > 0 && n <= 8 ? DateKey(prefix + QString(8 - n, u'0')) : NoDate;
    const bool digits = padded != NoDate;
    quint32 scale = 1;
    for (qsizetype i = n; i < 8; ++i)
        scale *= 10;
    const quint32 wanted = padded / scale;
    const auto head = [&](const Entry& e) {
        if (digits && e.date != NoDate) {
            const quint32 have = e.date / scale;
            return have == wanted ? 0 : (have < wanted ? -1 : 1);
        }
        return QStringView(textOf(e)).left(n).compare(prefix, Qt::CaseInsensitive);
    };
    const auto first = std::partition_point(m_entries.begin(), m_entries.end(),
                                            [&](const Entry& e) { return head(e) < 0; });
    const auto last = std::partition_point(first, m_entries.end(), [&](const Entry& e) { return head(e) <= 0; });
    if (first == last)
        return {-1, 0};
    return {int(first - m_entries.begin()), int(last - first)};
}

} // namespace almarin
