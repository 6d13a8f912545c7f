/*
 * Rounds a span inward to page or huge-page boundaries and passes only the whole pages inside to
 * madvise. releaseWholeHugePages trims the end, then hands on to releaseWholePages.
 */
#include "Plattform/Lzfse/LzfseMemory.h"

#include <sys/mman.h>
#include <unistd.h>

namespace lzfse {

void releaseWholePages(std::span<const uint8_t> bytes) {
    static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    // Start rounds up, end rounds down: with 4096-byte pages, data at 5000 and 10000 bytes give
    // 8192 to 12288, one page.
    const auto begin = (reinterpret_cast<uintptr_t>(bytes.data()) + page - 1) / page * page;
    const auto end = (reinterpret_cast<uintptr_t>(bytes.data()) + bytes.size()) / page * page;
    // Advice only: a refusal leaves the memory as it was, which is no harm.
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

void adviseHugePages(std::span<uint8_t> bytes) {
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t huge = hugePageSize;
    const auto begin = (reinterpret_cast<uintptr_t>(bytes.data()) + huge - 1) / huge * huge;
    const auto end = (reinterpret_cast<uintptr_t>(bytes.data()) + bytes.size()) / huge * huge;
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

void releaseWholeHugePages(std::span<const uint8_t> bytes) {
    const auto begin = reinterpret_cast<uintptr_t>(bytes.data());
    // Only the end is cut back to a huge-page boundary; releaseWholePages then rounds the start up
    // to a small page.
    const auto end = (begin + bytes.size()) / hugePageSize * hugePageSize;
    if (end > begin) releaseWholePages(bytes.first(end - begin));
}

}  // namespace lzfse
