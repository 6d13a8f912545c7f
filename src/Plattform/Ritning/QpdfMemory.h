#pragma once
// PDFs read from memory and written there, the same way by every user of
// qpdf here. qpdf 11.3's headers do not build as C++20 with clang (a
// vector of a type not yet complete in JSON.hh), so every file that
// includes them, and every header those files include, is C++17 for clang
// (CMakeLists.txt).
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

class QPDFWriter;

namespace qpdfmemory {

// The `size` bytes at `bytes` read into `pdf`, its warnings kept quiet: a
// damaged file is read as far as it can be, and a refusal is ours to word.
// Throws what qpdf throws for a file it cannot read.
QPDF& opened(QPDF& pdf, const char* description, const char* bytes, size_t size);

// Where a document's bytes go as it is written, a piece at a time.
using Output = std::function<void(const unsigned char* bytes, size_t size)>;

// The document written into `out` as QPDFWriter writes it, its streams as
// they are stored (nothing decoded and packed again), in no object
// streams, its ID taken from its content: the same document gives the
// same bytes.
void write(QPDF& pdf, const Output& out);
// The writer set to write so.
void configure(QPDFWriter& writer);

// The document written into `out` as it stands, each object as qpdf reads
// it back, each stream's data as stored: for a document that is read and
// never shown. QPDFWriter gathers each stream's data in memory before
// writing it; this copies it once, straight into `out`, so a page of
// tens of megabytes costs its size and no more.
void writeAsStored(QPDF& pdf, const Output& out);

// A stream whose data, as stored, lies whole in memory, where it stays
// until the document is written.
struct StreamInMemory {
    QPDFObjectHandle stream;
    std::string_view data;
};

// `data` for a stream to take (replaceStreamData), handed to qpdf in one
// piece: its writer gathers a stream's data before writing it, and one
// piece has it make room once, where pieces as qpdf reads them have its
// buffer grow twice over again and again.
std::shared_ptr<QPDFObjectHandle::StreamDataProvider> dataInMemory(std::string_view data);

// Where the one line of an object's dictionary lies in `file`, which qpdf
// wrote (or writeAsStored, as qpdf writes): from after the object's head
// ("12 0 obj"), found where `table` places it, to the newline ending the
// line. qpdf writes a dictionary on one line, every newline of a string or
// name escaped. None when the object does not stand so.
struct DictionaryLine {
    size_t begin = 0, end = 0;
};
std::optional<DictionaryLine> dictionaryLine(std::string_view file, const std::map<QPDFObjGen, QPDFXRefEntry>& table,
                                             QPDFObjGen object);

// Where in `file`, the bytes `pdf` was read from as writeAsStored wrote
// them, a stream's data lies: found from the stream's place in the cross-
// reference table and its stated length, and checked against what
// writeAsStored puts around it. None when it does not lie so. The data can
// then be handed on whole, where qpdf would read it a few kilobytes at a
// time into a buffer that grows as it comes. The table is read once, when
// made: qpdf hands out a copy of it each time it is asked.
class StoredDataFinder {
public:
    StoredDataFinder(std::string_view file, QPDF& pdf) : file_(file), pdf_(pdf), table_(pdf.getXRefTable()) {}
    std::optional<std::string_view> operator()(QPDFObjectHandle stream) const;

private:
    std::string_view file_;
    QPDF& pdf_;
    std::map<QPDFObjGen, QPDFXRefEntry> table_;
};

}  // namespace qpdfmemory
