#include "Kommandorad/Dokument.h"

#include "Plattform/MemoryPages.h"

Dokument läsDokument(Bytes& fil) {
    // Pages already given back are passed over cheaply, so each call names
    // the whole leading part: no page between two calls is missed. The
    // file was read into huge pages (readWholeFile), given back whole: a
    // part of one at a time made a large document's reading an eighth
    // slower.
    return Bokföring::från(fil, [&](const uint8_t* lästFöre) { releaseWholeHugePages({fil.data(), lästFöre}); });
}
