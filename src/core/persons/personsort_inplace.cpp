// Sorting a run of lines by their bytes in the memory of their own entries,
// for runs of lines so many and short that a second array of keys would not
// fit in the memory a list may take (see sortRun).
//
// While a run is sorted its date bytes are all alike (its date, or none), so
// each entry's date bytes can hold the next one, two or three bytes of its line,
// folded as the list compares them: the lines are then put in groups by
// those bytes in place (one pass counts, one moves), and each group goes on
// with the bytes after. A group in which a line has a byte that is not ASCII
// there is put in groups by the rank of each line's next character instead.
// Once a group is small its side array of chunks is small too, and it is
// sorted by chunks (sortRunByChunks) from the byte it has reached. The few
// groups that cannot go on from one byte are sorted by comparing lines: their
// beginnings are equal, so that agrees with the whole list's order. Large
// runs are sorted on several threads, a group at a time.

#include "workstack.h"
#include "characterrank.h"
#include "distribute.h"
#include "personlist.h"

#include <algorithm>
#include <vector>

namespace almarin {

namespace {

// A line's end counts as 0, an ASCII byte as its folded value plus one:
// three places make one of 129 * 129 * 129 values, within the 24 bits of an
// entry's date bytes.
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

// The places from `at` on, `width` of them, as one number; -1 if a byte
// among them is not ASCII.
inline int Digit(const uchar* line, quint32 size, quint32 at, quint32 width)
{
    int digit = 0;
    for (quint32 k = 0; k < width; ++k) {
        const int place = Place(line, size, at + k);
        if (place < 0)
            return -1;
        digit = digit * int(Places) + place;
    }
    return digit;
}

} // namespace

void PersonList::sortRunInPlace(std::vector<Entry>::iterator first, std::vector<Entry>::iterator last, quint32 start)
{
    // Lines kept as bytes compare by their text: sorted on their own and
    // merged in at the end.
    const auto kept = std::partition(first, last, [](const Entry& e) { return !(e.flags & Kept); });
    const quint32 key = first == last ? NoDate : first->dateKey();
    const auto digitOf = [](const Entry& e) { return e.dateKey(); };
    const auto setDigit = [](Entry& e, quint32 digit) {
        e.date[0] = quint8(digit >> 16);
        e.date[1] = quint8(digit >> 8);
        e.date[2] = quint8(digit);
    };
    const auto restore = [key, &setDigit](Entry* from, Entry* to) {
        for (Entry* e = from; e != to; ++e)
            setDigit(*e, key);
    };
    const auto byLines = [this, &restore](Entry* from, Entry* to) {
        restore(from, to);
        std::sort(from, to, [this](const Entry& a, const Entry& b) { return lessInStoreOrder(a, b); });
        markRepeated(from, to);
    };
    // Lines that ended together, all alike: the first stored stays.
    const auto keepFirstStored = [&restore](Entry* from, Entry* to) {
        restore(from, to);
        Entry* firstStored = from;
        for (Entry* e = from + 1; e != to; ++e)
            if (storedBefore(*e, *firstStored))
                firstStored = e;
        for (Entry* e = from; e != to; ++e)
            if (e != firstStored)
                e->flags |= Repeated;
    };

    struct Group {
        Entry* begin;
        Entry* end;
        quint32 at;  // the byte of the lines that decides next
    };
    // A group in which a line's next byte is not ASCII: put in groups by the
    // rank of each line's next character (see characterrank.h) and the bytes
    // it takes. Lines whose next characters rank alike in different numbers
    // of bytes (a sign that folds to an ASCII letter, say) cannot go on from
    // one byte together: they are sorted by comparing lines. False, with
    // nothing sorted, where a character has no rank.
    const auto byCharacters = [&](const Group& g, std::vector<Group>& more) {
        quint32 low = ~0u, high = 0;
        for (Entry* e = g.begin; e != g.end; ++e) {
#if defined(__GNUC__)
            if (e + 16 < g.end)
                __builtin_prefetch(bytesOf(e[16]).data() + g.at);
#endif
            quint32 value = 0;  // the line ended
            if (g.at < e->size) {
                quint32 cursor = g.at, rank = 0;
                if (!NextCharacterRank(reinterpret_cast<const uchar*>(bytesOf(*e).data()), e->size, cursor, rank))
                    return false;
                value = (rank + 1) << 2 | (cursor - g.at - 1);
            }
            setDigit(*e, value);
            low = std::min(low, value);
            high = std::max(high, value);
        }
        // By the values from the lowest: at once when they are few, else by
        // their high bits and then their low twelve.
        const auto offset = [low, &digitOf](const Entry& e) { return digitOf(e) - low; };
        const quint32 range = high - low + 1;
        constexpr quint32 LowBits = 12;
        if (range <= 1u << 16) {
            Distribute(g.begin, g.end, range, offset);
        } else {
            const std::vector<quint32> count =
                Distribute(g.begin, g.end, (range >> LowBits) + 1, [&](const Entry& e) { return offset(e) >> LowBits; });
            for (size_t b = 0; b + 1 < count.size(); ++b)
                if (count[b + 1] - count[b] > 1)
                    Distribute(g.begin + count[b], g.begin + count[b + 1], size_t(1) << LowBits,
                               [&](const Entry& e) { return offset(e) & ((1u << LowBits) - 1); });
        }
        for (Entry* from = g.begin; from != g.end;) {
            const quint32 rank = digitOf(*from) >> 2;
            Entry* to = from + 1;
            while (to != g.end && digitOf(*to) >> 2 == rank)
                ++to;
            if (to - from > 1) {
                if (rank == 0)
                    keepFirstStored(from, to);
                else if (digitOf(*from) == digitOf(to[-1]))
                    more.push_back({from, to, g.at + (digitOf(*from) & 3) + 1});
                else
                    byLines(from, to);
            }
            from = to;
        }
        return true;
    };
    // Puts the lines of a group in groups by their next bytes or character
    // (see above), or sorts it when it is small; groups that must go on are
    // added to `more`.
    const auto sortGroup = [&](const Group& g, std::vector<Group>& more) {
        const size_t size = size_t(g.end - g.begin);
        if (size < 2)
            return;
        if (qsizetype(size) < inPlaceChunksBelow) {
            restore(g.begin, g.end);
            sortRunByChunks(first + (g.begin - &*first), first + (g.end - &*first), g.at);
            return;
        }
        // Each line's next bytes, kept in its date bytes.
        // (Three bytes take a table of places of a few megabytes.)
        const qsizetype twoFrom = std::max<qsizetype>(1, inPlaceTwoBytesFrom);
        const quint32 width = qsizetype(size) >= 64 * twoFrom ? 3 : qsizetype(size) >= twoFrom ? 2 : 1;
        bool ascii = true;
        for (Entry* e = g.begin; e != g.end && ascii; ++e) {
#if defined(__GNUC__)
            if (e + 16 < g.end)
                __builtin_prefetch(bytesOf(e[16]).data() + g.at);
#endif
            const int digit = Digit(reinterpret_cast<const uchar*>(bytesOf(*e).data()), e->size, g.at, width);
            if (digit < 0)
                ascii = false;
            setDigit(*e, quint32(digit));
        }
        if (!ascii) {
            if (!byCharacters(g, more))
                byLines(g.begin, g.end);
            return;
        }
        size_t values = 1;
        for (quint32 k = 0; k < width; ++k)
            values *= Places;
        const std::vector<quint32> count = Distribute(g.begin, g.end, values, digitOf);
        for (size_t v = 0; v < values; ++v) {
            Entry* const from = g.begin + count[v];
            Entry* const to = g.begin + count[v + 1];
            if (to - from < 2)
                continue;
            if (v % Places == 0) {
                keepFirstStored(from, to);
                continue;
            }
            more.push_back({from, to, g.at + width});
        }
    };
    if (first == last)
        return;
    // Groups touch nothing of each other's: large runs are sorted on every
    // core.
    const qsizetype lines = kept - first;
    WorkThrough(std::vector<Group>{{&*first, &*first + lines, start}},
                size_t(lines) >= ParallelSortFrom ? WorkThreads() : 1u, sortGroup);
    restore(&*first, &*first + (last - first));

    mergeKept(first, kept, last);
}

} // namespace almarin
