#include "Allokeringar.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> allokerat{0};
}  // namespace

uint64_t testhjalp::allokeradeByte() { return allokerat.load(std::memory_order_relaxed); }

// The test program's own operator new and delete; the library's other forms
// (nothrow, arrays, sized delete) come down to these.
#if !KONTOBOK_UNDER_SANERARE
void* operator new(std::size_t storlek) {
    allokerat.fetch_add(storlek, std::memory_order_relaxed);
    for (;;) {
        if (void* p = std::malloc(storlek ? storlek : 1)) return p;
        const std::new_handler hanterare = std::get_new_handler();
        if (!hanterare) throw std::bad_alloc();
        hanterare();
    }
}
void* operator new[](std::size_t storlek) { return ::operator new(storlek); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
