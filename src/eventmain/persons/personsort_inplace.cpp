// Sorting a run of lines by their bytes in the memory of their own entries,
// for runs of lines so many and short that a second array of keys would not
// fit in the memory a list may take (see sortRun).
//
// While a run is sorted its date bytes are all alike (its date, or none), so
// each entry's date bytes can hold the next one or two bytes of its line,
// folded as the list compares them: the lines are then put in groups by
// those bytes in place (one pass counts, one moves), and each group goes on
// with the bytes after. A group in which a line has a byte that is not ASCII
// at that place, and every small group, is sorted by comparing its lines:
// their beginnings are equal, so that agrees with the whole list's order.

#include "eventmain/persons/personlist.h"

#include <algorithm>
#include <vector>

namespace almarin {

namespace {

// Groups this small are sorted by comparing lines; groups this large are put
// in groups by two bytes at a time.
constexpr size_t SmallGroup = 48;
constexpr size_t TwoBytesFrom = 1 << 16;
// A line's end counts as 0, an ASCII byte as its folded value plus one:
// two places make one of 129 * 129 values.
constexpr quint32 Places = 129;

// The folded byte at `at` of a line of `size` bytes plus one, 0 past the
// end; -1 for a byte that is not ASCII.
inline int Place(const uchar* line, quint32 size, quint32 at)
{
    if (at >= size)
        return 0;
    const uchar c = line[at];
    if (c >= 0x80)
        return -1;
    return (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) + 1;
}

} // namespace

void PersonList::sortRunInPlace(std::vector<Entry>::iterator first, std::vector<Entry>::iterator last, quint32 start)
{
    // Lines kept as bytes compare by their text: sorted on their own and
    // merged in at the end.
    const auto kept = std::partition(first, last, [](const Entry& e) { return !(e.flags & Kept); });
    const quint32 key = first == last ? NoDate : first->dateKey();
    const auto restore = [key](Entry* from, Entry* to) {
        for (Entry* e = from; e != to; ++e) {
            e->date[0] = quint8(key >> 16);
            e->date[1] = quint8(key >> 8);
            e->date[2] = quint8(key);
        }
    };
    const auto digitOf = [](const Entry& e) { return quint32(e.date[0]) << 8 | e.date[1]; };
    const auto byLines = [this, &restore](Entry* from, Entry* to) {
        restore(from, to);
        std::sort(from, to, [this](const Entry& a, const Entry& b) { return lessInStoreOrder(a, b); });
        markRepeated(from, to);
    };

    struct Group {
        Entry* begin;
        Entry* end;
        quint32 at;  // the byte of the lines that decides next
    };
    if (first == last)
        return;
    std::vector<Group> groups{{&*first, &*first + (kept - first), start}};
    std::vector<size_t> count;  // per value, where its group begins (after the counting)
    std::vector<size_t> next;   // per value, where its next entry goes
    while (!groups.empty()) {
        const Group g = groups.back();
        groups.pop_back();
        const size_t size = size_t(g.end - g.begin);
        if (size < 2)
            continue;
        if (size < SmallGroup) {
            byLines(g.begin, g.end);
            continue;
        }
        // Each line's next byte or two, kept in its date bytes.
        const bool two = size >= TwoBytesFrom;
        bool ascii = true;
        for (Entry* e = g.begin; e != g.end && ascii; ++e) {
#if defined(__GNUC__)
            if (e + 16 < g.end)
                __builtin_prefetch(bytesOf(e[16]).data() + g.at);
#endif
            const QByteArrayView bytes = bytesOf(*e);
            const auto* line = reinterpret_cast<const uchar*>(bytes.data());
            int digit = Place(line, e->size, g.at);
            if (two && digit > 0) {
                const int next = Place(line, e->size, g.at + 1);
                digit = next < 0 ? -1 : digit * int(Places) + next;
            } else if (two) {
                digit = digit < 0 ? -1 : 0;
            }
            if (digit < 0)
                ascii = false;
            e->date[0] = quint8(digit >> 8);
            e->date[1] = quint8(digit);
        }
        if (!ascii) {
            byLines(g.begin, g.end);
            continue;
        }
        // Counted, then moved to their groups in place.
        const size_t values = two ? Places * Places : Places;
        count.assign(values + 1, 0);
        for (Entry* e = g.begin; e != g.end; ++e)
            ++count[digitOf(*e) + 1];
        for (size_t v = 0; v < values; ++v)
            count[v + 1] += count[v];
        next.assign(count.begin(), count.end() - 1);
        for (size_t v = 0; v < values; ++v) {
            while (next[v] < count[v + 1]) {
                Entry e = g.begin[next[v]];
                for (size_t to = digitOf(e); to != v; to = digitOf(e))
                    std::swap(e, g.begin[next[to]++]);
                g.begin[next[v]++] = e;
            }
        }
        for (size_t v = 0; v < values; ++v) {
            Entry* const from = g.begin + count[v];
            Entry* const to = g.begin + count[v + 1];
            if (to - from < 2)
                continue;
            if (v % Places == 0) {
                // The lines ended here, all alike: the first stored stays.
                restore(from, to);
                Entry* firstStored = from;
                for (Entry* e = from + 1; e != to; ++e)
                    if (storedBefore(*e, *firstStored))
                        firstStored = e;
                for (Entry* e = from; e != to; ++e)
                    if (e != firstStored)
                        e->flags |= Repeated;
                continue;
            }
            groups.push_back({from, to, g.at + (two ? 2 : 1)});
        }
    }
    restore(&*first, &*first + (last - first));

    mergeKept(first, kept, last);
}

} // namespace almarin
