#pragma once
// Objects of one PDF copied into another. What a reference leads to is
// copied once, however often it is referred to, and the objects still to
// copy wait in a queue, not on the call stack: a chain of references as
// long as the file can hold costs no stack. Within one object the copy
// descends its arrays and dictionaries, which the depth bound keeps
// shallow. Page objects and page tree nodes are not carried over (a
// reference to one becomes null): a copied page takes nothing of the
// document's other pages along. Stream data goes over as stored, never
// decoded, when the copy is written: `from`'s document must stay open
// until then. C++17 as well (QpdfMemory.h says why).
#include "Plattform/Ritning/QpdfMemory.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// A stream's data as it is stored, for a stream of another document to
// take (replaceStreamData): read from `from` only when that document is
// written, so `from`'s document must stay open until then, and held
// nowhere on the way. When the data is known to lie whole in memory
// (`lies`), it is handed on from there (qpdfmemory::dataInMemory).
std::shared_ptr<QPDFObjectHandle::StreamDataProvider> storedData(
    QPDFObjectHandle from, std::optional<std::string_view> lies = std::nullopt);

// Where a stream's stored data lies whole in memory, when it is known to.
using StoredDataLocator = std::function<std::optional<std::string_view>(QPDFObjectHandle stream)>;

class PdfObjectCopy {
public:
    explicit PdfObjectCopy(QPDF& to, StoredDataLocator locate = {}) : to_(to), locate_(std::move(locate)) {}

    // `from`, and everything it leads to, copied into `to`; what an earlier
    // call copied is used again. Throws pdfbounds::TooDeep when something
    // lies more than pdfbounds::deepestNesting levels below `from`, and
    // pdfbounds::TooMany when the copies of all calls would hold more than
    // pdfbounds::mostObjects objects.
    QPDFObjectHandle copied(QPDFObjectHandle from);

    // References among the copies: the writer may give each a longer
    // number than the one it had.
    size_t references() const { return references_; }
    // The copied streams whose data was found whole in memory, with it.
    const std::vector<qpdfmemory::StreamInMemory>& inMemory() const { return inMemory_; }

private:
    QPDFObjectHandle value(QPDFObjectHandle from, int depth);
    QPDFObjectHandle reference(QPDFObjectHandle from, int depth);
    void fill(QPDFObjectHandle from, QPDFObjectHandle copy, int depth);
    void count();

    QPDF& to_;
    StoredDataLocator locate_;
    std::map<QPDFObjGen, QPDFObjectHandle> copies_;
    // Referred to and not yet filled: each with its copy and its depth.
    std::deque<std::pair<QPDFObjectHandle, std::pair<QPDFObjectHandle, int>>> waiting_;
    std::vector<qpdfmemory::StreamInMemory> inMemory_;
    size_t objects_ = 0, references_ = 0;
};
