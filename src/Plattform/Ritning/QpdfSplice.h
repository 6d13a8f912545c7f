#pragma once
// A document holding streams of tens of megabytes written as qpdf writes
// it, byte for byte, without qpdf holding those streams. qpdf's writer
// gathers each stream's data in a buffer and copies it once more before
// writing it (it must state the length first): a scanned letterhead of
// 48 MiB took 96 MiB and two copies on its way into an invoice. Here qpdf
// writes the document with those streams empty, and their data is put in
// as the document goes out: each stream's length, the offsets of the
// objects after it and the document's ID (taken from its content) are
// then what qpdf would have written. C++17 as well (QpdfMemory.h says
// why).
#include "Plattform/Ritning/QpdfMemory.h"

#include <string_view>
#include <vector>

namespace qpdfmemory {

// The document written into `out` exactly as write() writes it, each of
// `large` with `data` as its data (stored as it is, under the stream's own
// filters). Their streams are left holding their data from `data`. Whether
// the large streams went out without qpdf holding them: should qpdf ever
// write otherwise than this expects, it writes them itself.
bool writeWithLarge(QPDF& pdf, const Output& out, const std::vector<StreamInMemory>& large);

}  // namespace qpdfmemory
