#pragma once
// A hint for large blocks of memory that are about to be filled: back them with
// large pages. On machines where every small page costs a fault and a missed
// address translation, a big family tree then reads, sorts and saves several
// times faster. Nothing changes where the system has no such pages.

#include <cstddef>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace almarin {

inline void AdviseLargePages(void* data, std::size_t size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t Large = std::uintptr_t(2) << 20;
    if (size < 2 * Large)
        return;
    const auto from = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (from + Large - 1) & ~(Large - 1);
    const std::uintptr_t end = (from + size) & ~(Large - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

} // namespace almarin
