// Sorting a person list that was read or given in any order.

#include "largepages.h"
#include "workstack.h"
#include "distribute.h"
#include "personlist.h"

#include <algorithm>
#include <vector>

namespace almarin {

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
    Entry* const entries = m_entries.data();
    const std::vector<quint32> begin = Distribute(entries, entries + m_entries.size(), Groups, groupOf);
    const auto inStoreOrder = [this](const Entry& a, const Entry& b) { return lessInStoreOrder(a, b); };
    // Lines of one key are sorted by their bytes, equal ones in store order,
    // afterwards: here only the keys count.
    const auto byKey = [](const Entry& a, const Entry& b) { return a.dateKey() < b.dateKey(); };
    // The groups touch nothing of each other's: a large list's are sorted on
    // every core.
    std::vector<size_t> groups;
    for (size_t g = Groups; g-- > 0;)
        if (begin[g + 1] > begin[g])
            groups.push_back(g);
    WorkThrough(std::move(groups), m_entries.size() >= ParallelSortFrom ? WorkThreads() : 1u,
                [&](size_t g, std::vector<size_t>&) {
                    const auto groupEnd = m_entries.begin() + qsizetype(begin[g + 1]);
                    auto run = m_entries.begin() + qsizetype(begin[g]);
                    if (!std::is_sorted(run, groupEnd, byKey))
                        std::sort(run, groupEnd, byKey);
                    while (run != groupEnd) {
                        const quint32 key = run->dateKey();
                        const auto runEnd =
                            std::find_if(run, groupEnd, [key](const Entry& e) { return e.dateKey() != key; });
                        // Lines of one date are equal in their first eight bytes.
                        sortRun(run, runEnd, key == NoDate ? 0 : 8);
                        run = runEnd;
                    }
                });
    // The last group ends with the lines without a date key; before them it
    // may hold a few digit runs too large for a date, which are in order
    // with the groups before.
    const auto undated = std::partition_point(m_entries.begin() + qsizetype(begin[Groups - 1]), m_entries.end(),
                                              [](const Entry& e) { return e.dateKey() != NoDate; });
    std::inplace_merge(m_entries.begin(), undated, m_entries.end(), inStoreOrder);
    const auto end = std::remove_if(m_entries.begin(), m_entries.end(), [this](const Entry& e) {
        if (!(e.flags & Repeated))
            return false;
        if (e.flags & Added)
            m_addedUnused += e.size;
        return true;
    });
    m_entries.erase(end, m_entries.end());
}

void PersonList::sortRun(std::vector<Entry>::iterator first, std::vector<Entry>::iterator last, quint32 start)
{
    // Long runs would be sorted with a look at two lines far apart in memory
    // for each comparison; they go by chunks of their bytes instead. The
    // chunks take as much memory as the run's entries while it is sorted: a
    // run of lines so many and short that they would take more than the
    // bytes of all lines is sorted by comparing lines, so that the list
    // never takes more than its entries and twice its bytes.
    const qsizetype lines = last - first;
    const qsizetype room = std::max<qsizetype>(m_read.size() + m_added.size(), qsizetype(1) << 20);
    if (!wide() && lines >= std::max<qsizetype>(2, chunkSortFrom)) {
        if (lines <= room / qsizetype(sizeof(Entry)) && !sortRunsInPlace)
            return sortRunByChunks(first, last, start);
        // Otherwise the lines are sorted in the memory of their entries.
        return sortRunInPlace(first, last, start);
    }
    // Ask for all of the run's lines at once rather than waiting for each in
    // turn, then sort them and mark the repeated ones while they are at hand
    // (lines of different dates are never equal).
#if defined(__GNUC__)
    for (auto it = first; it != last; ++it)
        __builtin_prefetch(bytesOf(*it).data());
#endif
    std::sort(first, last, [this](const Entry& a, const Entry& b) { return lessInStoreOrder(a, b); });
    Entry* const from = first == last ? nullptr : &*first;
    markRepeated(from, from + (last - first));
}

void PersonList::mergeKept(std::vector<Entry>::iterator first, std::vector<Entry>::iterator kept,
                           std::vector<Entry>::iterator last)
{
    if (kept == last)
        return;
    const auto less = [this](const Entry& a, const Entry& b) { return lessInStoreOrder(a, b); };
    std::sort(kept, last, less);
    markRepeated(&*kept, &*kept + (last - kept));
    std::inplace_merge(first, kept, last, less);
}

void PersonList::markRepeated(Entry* first, Entry* last)
{
    for (Entry* kept = first, *it = first + (first != last ? 1 : 0); it != last; ++it) {
        if (compareEntries(*kept, *it) == 0)
            it->flags |= Repeated;
        else
            kept = it;
    }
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

} // namespace almarin
