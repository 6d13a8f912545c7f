#pragma once
// The door to the drawing side: the one header of it the ledger side
// includes. The tool reaches the entry in the invoice module, which it
// loads only for the latest-invoice job (Kommandorad/Fakturamodul.h).
// What crosses: the ledger's invoice and document, by reference and read
// only, which the module reads through the ledger's own code, exported by
// the tool (so each of the ledger's objects exists once in the process);
// the PDF goes out a piece at a time as it is written, and back comes a
// Fakturautskrift of standard types. No exception crosses.
// Why not plain values: docs/ARCHITECTURE.md, "The door".
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

class Bokföring;
class Faktura;

struct Fakturautskrift {
    // Where the PDF goes, a piece at a time as it is written, so that a
    // background of tens of megabytes is not gathered in memory first.
    // Given by the caller; it throws nothing. When `fel` comes back, what
    // went there is no invoice.
    std::function<void(std::span<const uint8_t>)> pdf;
    // Called, when given, once the PDF has gone to `pdf` whole, before the
    // judge of its background is waited for (`fel` may still come).
    std::function<void()> pdfHel;
    // Why the ledger's logo is not on the invoice, when it is not.
    std::optional<std::string> utelämnadLogotyp;
    // Why there is no PDF: the message the tool prints.
    std::optional<std::string> fel;
};

// Lays the invoice out as a PDF. Never throws.
void skrivFakturan(const Faktura& faktura, const Bokföring& bokföring, Fakturautskrift& ut);

using Fakturautskriftsfunktion = void (*)(const Faktura&, const Bokföring&, Fakturautskrift&);

// The name the module gives skrivFakturan by holds the build's stamp (a
// bare word defined for the two files that use it), so a module of another
// build is not taken for this one's.
#define KONTOBOK_MODULE_ENTRY_I(stamp) kontobok_fakturautskrift_##stamp
#define KONTOBOK_MODULE_ENTRY(stamp) KONTOBOK_MODULE_ENTRY_I(stamp)

// The module also carries the stamp in an ELF note, which the tool reads
// from the file before it loads it (Plattform/BuildStampNote.h).
