#include "personlist.h"

#include "core/files/textlines.h"
#include "foldedcompare.h"
#include "personfilelines.h"

#include <algorithm>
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

QString PersonList::partAt(int index, qsizetype units, bool fromEnd) const
{
    const Entry& e = m_entries[size_t(index)];
    const QByteArrayView bytes = bytesOf(e);
    const auto part = [&](qsizetype size) { return fromEnd ? bytes.last(size) : bytes.first(size); };
    if (wide())
        return UnitsOf(part(std::min(bytes.size(), 2 * units))).toString();
    if (e.flags & (Ascii | Kept))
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

} // namespace almarin
