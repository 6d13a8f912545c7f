#include "Kommandorad/Dokument.h"

#include "Plattform/MemoryPages.h"

#include <cstdint>

namespace {

// The file is read into huge pages where the system gives them
// (readWholeFile): given back a part at a time, each would first be split
// into small ones, which made a large document's reading an eighth slower.
constexpr uintptr_t hugePage = uintptr_t(2) << 20;

}  // namespace

Dokument läsDokument(Bytes& fil) {
    // Pages already given back are passed over cheaply, so each call names
    // the whole leading part: no page between two calls is missed.
    return Bokföring::från(fil, [&](const uint8_t* lästFöre) {
        const auto hela = reinterpret_cast<uintptr_t>(lästFöre) / hugePage * hugePage;
        const auto början = reinterpret_cast<uintptr_t>(fil.data());
        if (hela > början) releaseWholePages({fil.data(), hela - början});
    });
}
