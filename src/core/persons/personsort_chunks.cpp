// Sorting a long run of lines by their bytes without a look at two lines far
// apart in memory for every comparison.
//
// Each line of the run gets a 64-bit number made from its next few characters
// (folded as the list compares them), and the pairs of number and line are
// sorted side by side in memory. Lines whose numbers are equal go on with
// their next characters, until every line stands alone or the lines left
// together are equal. The numbers compare exactly as compareEntries compares
// what they were made from:
// - eight ASCII bytes: each byte folded to lower case, plus one (so that the
//   end of a line, a zero, comes before any byte, NUL included);
// - three characters of any kind: each the rank of its folded UTF-16 units
//   (a character outside the basic plane has two of them), plus one, in 21
//   bits.
// The lines of a group are all taken eight bytes at a time, or all three
// characters at a time: a line whose next eight bytes are not all ASCII turns
// its whole group to characters. Where a unit cannot be ranked (a surrogate
// decoded from bytes that are not UTF-8), the group is sorted by
// compareEntries. Lines kept as bytes, which compare by their Latin-1 text,
// are sorted on their own with compareEntries and merged in.

#include "largepages.h"
#include "characterrank.h"
#include "personlist.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace almarin {

namespace {

// Left uninitialised when made, so that a large array of them can be given
// large pages before it is first written.
struct Chunk {
    quint64 key;
    quint32 index;   // of the line in the run
    quint32 cursor;  // the byte the line's next key starts at
};

// The next eight bytes from `at` as a key; false if one of them is not ASCII.
bool AsciiKey(const uchar* at, quint32 left, quint64& key)
{
    constexpr quint64 Ones = 0x0101010101010101ULL;
    if (left >= 8) {
        quint64 word;
        std::memcpy(&word, at, 8);
        word = qFromBigEndian(word);
        if (word & (0x80 * Ones))
            return false;
        // Bytes from 'A' on, and bytes after 'Z', have their high bit set by
        // these sums; no sum carries into the next byte.
        const quint64 fromA = word + (0x80 - 'A') * Ones;
        const quint64 afterZ = word + (0x80 - 'Z' - 1) * Ones;
        const quint64 upper = fromA & ~afterZ & (0x80 * Ones);
        key = (word | (upper >> 2)) + Ones;
        return true;
    }
    key = 0;
    for (quint32 i = 0; i < left; ++i) {
        uchar c = at[i];
        if (c >= 0x80)
            return false;
        if (c >= 'A' && c <= 'Z')
            c = uchar(c - 'A' + 'a');
        key |= quint64(c + 1) << (56 - 8 * i);
    }
    return true;
}

// The next three characters from `cursor` as a key, `cursor` moved past them;
// false where a unit has no rank. Characters are read as the folding compare
// reads them.
bool CharKey(const uchar* line, quint32 size, quint32& cursor, quint64& key)
{
    key = 0;
    for (int slot = 0; slot < 3 && cursor < size; ++slot) {
        quint32 rank = 0;
        if (!NextCharacterRank(line, size, cursor, rank))
            return false;
        key |= quint64(rank + 1) << (42 - 21 * slot);
    }
    return true;
}

// Whether the line ended within the key (its last place holds no character).
bool EndedIn(quint64 key, bool chars)
{
    return chars ? (key & 0x1FFFFF) == 0 : (key & 0xFF) == 0;
}

// The bits in which the keys of [first, last) are not all alike.
quint64 DifferingBits(const Chunk* first, const Chunk* last)
{
    quint64 differ = 0;
    for (const Chunk* c = first; c != last; ++c)
        differ |= c->key ^ first->key;
    return differ;
}

// Parts of at most this many chunks are sorted through a scratch array of
// their size.
constexpr size_t ThroughScratchBelow = 1 << 16;

// Sorts chunks by their keys through `scratch` (room for as many), a byte at
// a time from the lowest byte in which they differ: each pass reads the
// chunks in order and writes each to the place its byte gives, keeping the
// order of the pass before among equal bytes.
void SortByKeyThrough(Chunk* first, Chunk* last, quint64 differ, Chunk* scratch)
{
    const size_t n = size_t(last - first);
    Chunk* from = first;
    Chunk* to = scratch;
    for (int shift = 0; shift < 64; shift += 8) {
        if (((differ >> shift) & 0xFF) == 0)
            continue;
        size_t place[256] = {};
        for (size_t i = 0; i < n; ++i)
            ++place[(from[i].key >> shift) & 0xFF];
        for (size_t b = 0, sum = 0; b < 256; ++b)
            sum += std::exchange(place[b], sum);
        for (size_t i = 0; i < n; ++i)
            to[place[(from[i].key >> shift) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    if (from != first)
        std::memcpy(static_cast<void*>(first), from, n * sizeof(Chunk));
}

// Sorts chunks by their keys a byte at a time, from the highest byte in
// which they differ (`differ`, see DifferingBits), in place: each byte's
// values are moved to their parts in one pass. Small parts by comparison,
// parts that fit `scratch` (ThroughScratchBelow chunks) through it.
void SortByKey(Chunk* first, Chunk* last, quint64 differ, Chunk* scratch)
{
    if (differ == 0)
        return;
    if (last - first < 64) {
        std::sort(first, last, [](const Chunk& a, const Chunk& b) { return a.key < b.key; });
        return;
    }
    if (size_t(last - first) <= ThroughScratchBelow)
        return SortByKeyThrough(first, last, differ, scratch);
    const int shift = (63 - std::countl_zero(differ)) & ~7;
    const auto byte = [shift](const Chunk& c) { return size_t(c.key >> shift) & 0xFF; };
    size_t count[256] = {};
    for (const Chunk* c = first; c != last; ++c)
        ++count[byte(*c)];
    size_t begin[257];
    size_t next[256];
    begin[0] = 0;
    for (size_t b = 0; b < 256; ++b) {
        begin[b + 1] = begin[b] + count[b];
        next[b] = begin[b];
    }
    for (size_t b = 0; b < 256; ++b) {
        while (next[b] < begin[b + 1]) {
            Chunk c = first[next[b]];
            for (size_t to = byte(c); to != b; to = byte(c))
                std::swap(c, first[next[to]++]);
            first[next[b]++] = c;
        }
    }
    if (shift == 0)
        return;
    for (size_t b = 0; b < 256; ++b) {
        Chunk* const from = first + begin[b];
        Chunk* const to = first + begin[b + 1];
        if (to - from > 1)
            SortByKey(from, to, DifferingBits(from, to), scratch);
    }
}

struct Group {
    quint32 begin;
    quint32 end;
};

} // namespace

void PersonList::sortRunByChunks(std::vector<Entry>::iterator first, std::vector<Entry>::iterator last, quint32 start)
{
    // Lines kept as bytes compare by their text: they are sorted on their own
    // and merged in at the end.
    const auto kept = std::partition(first, last, [](const Entry& e) { return !(e.flags & Kept); });
    Entry* const run = &*first;
    const quint32 count = quint32(kept - first);

    std::unique_ptr<Chunk[]> chunks(new Chunk[count]);
    std::unique_ptr<Chunk[]> scratch(new Chunk[std::min<size_t>(count, ThroughScratchBelow)]);
    AdviseLargePages(chunks.get(), count * sizeof(Chunk));
    for (quint32 i = 0; i < count; ++i)
        chunks[i] = Chunk{0, i, start};

    const auto lineOf = [this, run](const Chunk& c) { return reinterpret_cast<const uchar*>(bytesOf(run[c.index]).data()); };
    // The lines of chunks[from, to) by compareEntries, equal ones in store order.
    const auto sortByLines = [&](quint32 from, quint32 to) {
        std::sort(chunks.get() + from, chunks.get() + to,
                  [&](const Chunk& a, const Chunk& b) { return lessInStoreOrder(run[a.index], run[b.index]); });
        for (quint32 keptAt = from, i = from + 1; i < to; ++i) {
            if (compareEntries(run[chunks[keptAt].index], run[chunks[i].index]) == 0)
                run[chunks[i].index].flags |= Repeated;
            else
                keptAt = i;
        }
    };
    // Lines are looked at some places ahead of the one keyed: first where
    // its entry is, then its bytes, so that neither is waited for.
    constexpr quint32 Ahead = 16;
    const auto prefetch = [&](quint32 i, quint32 to) {
#if defined(__GNUC__)
        if (i + 2 * Ahead < to)
            __builtin_prefetch(&run[chunks[i + 2 * Ahead].index]);
        if (i + Ahead < to) {
            const Chunk& c = chunks[i + Ahead];
            const uchar* at = lineOf(c) + c.cursor;
            __builtin_prefetch(at);
            __builtin_prefetch(at + 7);
        }
#else
        (void)i;
        (void)to;
#endif
    };

    std::vector<Group> groups;
    if (count > 1)
        groups.push_back({0, count});
    while (!groups.empty()) {
        const Group group = groups.back();
        groups.pop_back();

        bool chars = false;
        for (quint32 i = group.begin; i < group.end; ++i) {
            prefetch(i, group.end);
            Chunk& c = chunks[i];
            const quint32 size = run[c.index].size;
            if (!AsciiKey(lineOf(c) + c.cursor, size - std::min(size, c.cursor), c.key)) {
                chars = true;
                break;
            }
        }
        bool ranked = true;
        if (chars) {
            for (quint32 i = group.begin; i < group.end && ranked; ++i) {
                prefetch(i, group.end);
                Chunk& c = chunks[i];
                ranked = CharKey(lineOf(c), run[c.index].size, c.cursor, c.key);
            }
        } else {
            for (quint32 i = group.begin; i < group.end; ++i)
                chunks[i].cursor += 8;
        }
        if (!ranked) {
            sortByLines(group.begin, group.end);
            continue;
        }

        Chunk* const from = chunks.get() + group.begin;
        Chunk* const to = chunks.get() + group.end;
        SortByKey(from, to, DifferingBits(from, to), scratch.get());
        for (quint32 begin = group.begin; begin < group.end;) {
            const quint64 key = chunks[begin].key;
            quint32 end = begin + 1;
            while (end < group.end && chunks[end].key == key)
                ++end;
            if (end - begin > 1) {
                if (EndedIn(key, chars)) {
                    // Equal lines: the first stored stays.
                    std::sort(chunks.get() + begin, chunks.get() + end, [run](const Chunk& a, const Chunk& b) {
                        return storedBefore(run[a.index], run[b.index]);
                    });
                    for (quint32 i = begin + 1; i < end; ++i)
                        run[chunks[i].index].flags |= Repeated;
                } else {
                    groups.push_back({begin, end});
                }
            }
            begin = end;
        }
    }

    // The entries into the order of their chunks: each chunk is replaced by
    // its entry (of the same size), and they are copied back in one go.
    static_assert(sizeof(Chunk) == sizeof(Entry));
    for (quint32 i = 0; i < count; ++i) {
#if defined(__GNUC__)
        if (i + Ahead < count)
            __builtin_prefetch(&run[chunks[i + Ahead].index]);
#endif
        const Entry e = run[chunks[i].index];
        std::memcpy(static_cast<void*>(&chunks[i]), &e, sizeof e);
    }
    std::memcpy(static_cast<void*>(run), chunks.get(), count * sizeof(Entry));
    chunks.reset();
    scratch.reset();

    mergeKept(first, kept, last);
}

} // namespace almarin
