#pragma once
// Putting a person list's entries in groups in place, by a small number each
// entry gives: used to group lines by their dates and by their next bytes.

#include <QtGlobal>

#include <utility>
#include <vector>

namespace almarin {

// Moves the entries of [begin, end) into the order of their digits (each
// below `values`, as `digitOf` reads it) in place: one pass counts, one
// moves. Gives where each digit's entries begin, and after the last where
// they end.
template <typename Entry, typename DigitOf>
std::vector<quint32> Distribute(Entry* begin, Entry* end, size_t values, DigitOf digitOf)
{
    std::vector<quint32> count(values + 1, 0);
    for (Entry* e = begin; e != end; ++e)
        ++count[digitOf(*e) + 1];
    for (size_t v = 0; v < values; ++v)
        count[v + 1] += count[v];
    std::vector<quint32> next(count.begin(), count.end() - 1);
    for (size_t v = 0; v < values; ++v) {
        while (next[v] < count[v + 1]) {
            Entry e = begin[next[v]];
            for (size_t to = digitOf(e); to != v; to = digitOf(e))
                std::swap(e, begin[next[to]++]);
            begin[next[v]++] = e;
        }
    }
    return count;
}

} // namespace almarin
