/*
 * Reads PDFs from memory and writes them out through an `Output` callback, either by QPDFWriter
 * with fixed settings (`configure`, `write`) or object by object with each stream's bytes copied
 * as stored (`writeAsStored`). `dictionaryLine` and `StoredDataFinder` then find objects and
 * stream data again in a file laid out that way, using the cross-reference table and the exact
 * text `writeAsStored` puts around them. The pipelines `ToOutput` and `InMemory` adapt qpdf's
 * `Pipeline` and stream-provider interfaces to a callback and to a `string_view`.
 */
#include "Plattform/Ritning/QpdfMemory.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Forwards every non-empty write to the callback; `finish` has nothing to flush. The callback is
// held by reference, so it must outlive the pipeline.
class ToOutput : public Pipeline {
public:
    explicit ToOutput(const qpdfmemory::Output& out) : Pipeline("output", nullptr), out_(out) {}
    void write(unsigned char const* data, size_t length) override {
        if (length > 0) out_(data, length);
    }
    void finish() override {}

private:
    const qpdfmemory::Output& out_;
};

// Hands the whole view to the pipeline in one write per request; the viewed bytes are not owned
// and must stay alive until qpdf has written the stream.
class InMemory : public QPDFObjectHandle::StreamDataProvider {
public:
    explicit InMemory(std::string_view data) : data_(data) {}
    void provideStreamData(QPDFObjGen const&, Pipeline* pipeline) override {
        pipeline->write(reinterpret_cast<const unsigned char*>(data_.data()), data_.size());
    }

private:
    std::string_view data_;
};

}  // namespace

std::shared_ptr<QPDFObjectHandle::StreamDataProvider> qpdfmemory::dataInMemory(std::string_view data) {
    return std::make_shared<InMemory>(data);
}

// Warnings are suppressed before reading starts, so those raised while parsing a damaged file stay
// quiet too.
QPDF& qpdfmemory::opened(QPDF& pdf, const char* description, const char* bytes, size_t size) {
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile(description, bytes, size);
    return pdf;
}

// `writeWithLarge` uses these same settings, so its output matches `write` byte for byte.
void qpdfmemory::configure(QPDFWriter& writer) {
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    writer.setObjectStreamMode(qpdf_o_disable);
    writer.setDeterministicID(true);
}

void qpdfmemory::write(QPDF& pdf, const Output& out) {
    ToOutput output(out);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&output);
    configure(writer);
    writer.write();
}

void qpdfmemory::writeAsStored(QPDF& pdf, const Output& out) {
    uint64_t at = 0;
    auto put = [&](const std::string& text) {
        out(reinterpret_cast<const unsigned char*>(text.data()), text.size());
        at += text.size();
    };
    ToOutput counted(out);
    class Counting : public Pipeline {
    public:
        Counting(Pipeline* next, uint64_t& at) : Pipeline("counting", next), at_(at) {}
        void write(unsigned char const* data, size_t length) override {
            at_ += length;
            getNext()->write(data, length);
        }
        void finish() override {}

    private:
        uint64_t& at_;
    };

    // The version written is the one `pdf` reports, so the header matches the document that was
    // read.
    put("%PDF-" + pdf.getPDFVersion() + "\n%\xBF\xF7\xA2\xFE\n");
    std::vector<QPDFObjectHandle> objects = pdf.getAllObjects();
    int highest = 0;
    // Objects are numbered in one space: length objects can only take numbers above the highest
    // existing one.
    for (QPDFObjectHandle& o : objects) highest = std::max(highest, o.getObjectID());
    // Each stream's length is an object of its own, after all the others:
    // it is known only once the data is written.
    int lengths = highest;
    // Maps object number to (byte offset, generation) for the cross-reference table.
    std::map<int, std::pair<uint64_t, int>> offsets;  // and generation
    std::vector<std::pair<int, uint64_t>> streamLengths;
    for (QPDFObjectHandle& o : objects) {
        // The offset is taken before the head is written, because the table points at "N G obj".
        offsets[o.getObjectID()] = {at, o.getGeneration()};
        put(std::to_string(o.getObjectID()) + " " + std::to_string(o.getGeneration()) + " obj\n");
        if (!o.isStream()) {
            put(o.unparseResolved() + "\nendobj\n");
            continue;
        }
        QPDFObjectHandle dict = o.getDict().shallowCopy();
        dict.removeKey("/Length");
        std::string head = dict.unparse();
        // Assumes `unparse` ends the dictionary with ">>", so the indirect /Length can be appended
        // before a new closing.
        head.resize(head.size() - 2);  // its closing ">>"
        put(head + "/Length " + std::to_string(++lengths) + " 0 R >>\nstream\n");
        const uint64_t start = at;
        // Stream bytes bypass `put`, so this pipeline advances `at` itself; offsets of everything
        // after the stream depend on it.
        Counting data(&counted, at);
        bool filtered = false;
        if (!o.pipeStreamData(&data, &filtered, 0, qpdf_dl_none, true, false))
            throw std::runtime_error("a stream's data cannot be read");
        streamLengths.emplace_back(lengths, at - start);
        put("\nendstream\nendobj\n");
    }
    // For example, with the highest object at 12 and two streams, objects 13 and 14 hold their
    // lengths, written here with generation 0.
    for (const auto& [number, length] : streamLengths) {
        offsets[number] = {at, 0};
        put(std::to_string(number) + " 0 obj\n" + std::to_string(length) + "\nendobj\n");
    }
    const uint64_t table = at;
    // One subsection from 0 holding `lengths + 1` entries; entry 0 is the usual head of the free
    // list.
    put("xref\n0 " + std::to_string(lengths + 1) + "\n0000000000 65535 f \n");
    // Numbers that no object uses get free entries, so every entry is exactly 20 bytes and the
    // table stays dense.
    for (int number = 1; number <= lengths; ++number) {
        char entry[24];
        const auto found = offsets.find(number);
        if (found == offsets.end())
            std::snprintf(entry, sizeof entry, "0000000000 00000 f \n");
        else
            std::snprintf(entry, sizeof entry, "%010llu %05d n \n", static_cast<unsigned long long>(found->second.first),
                          found->second.second);
        put(entry);
    }
    put("trailer\n<< /Root " + pdf.getRoot().unparse() + " /Size " + std::to_string(lengths + 1) +
        " >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n");
}

std::optional<qpdfmemory::DictionaryLine> qpdfmemory::dictionaryLine(
    std::string_view file, const std::map<QPDFObjGen, QPDFXRefEntry>& table, QPDFObjGen object) {
    const auto entry = table.find(object);
    // Only type 1 entries, which are objects stored plainly at an offset, are searched; objects
    // inside object streams are not.
    if (entry == table.end() || entry->second.getType() != 1) return std::nullopt;
    const auto at = uint64_t(entry->second.getOffset());
    const std::string head = std::to_string(object.getObj()) + " " + std::to_string(object.getGen()) + " obj\n";
    // For example, object 12 generation 0 at offset 100 needs "12 0 obj\n" there; `begin` is then
    // 109 and `end` the next newline.
    if (at > file.size() || file.substr(at, head.size()) != head) return std::nullopt;
    const size_t begin = at + head.size(), end = file.find('\n', begin);
    if (end == std::string_view::npos) return std::nullopt;
    return DictionaryLine{begin, end};
}

std::optional<std::string_view> qpdfmemory::StoredDataFinder::operator()(QPDFObjectHandle stream) const {
    // The table and file belong to `pdf_`, so a stream from another document is refused.
    if (!stream.isStream() || stream.getOwningQPDF() != &pdf_) return std::nullopt;
    QPDFObjectHandle length = stream.getDict().getKey("/Length");
    if (!length.isInteger() || length.getIntValue() < 0) return std::nullopt;
    const std::optional<DictionaryLine> line = dictionaryLine(file_, table_, stream.getObjGen());
    constexpr std::string_view keyword = "\nstream\n", end = "\nendstream\n";
    if (!line || file_.substr(line->end, keyword.size()) != keyword) return std::nullopt;
    const size_t data = line->end + keyword.size();
    const auto size = uint64_t(length.getIntValue());
    // `data` cannot exceed the file size, since the keyword before it matched in full, so the
    // subtraction cannot wrap.
    if (size > file_.size() - data || file_.substr(data + size, end.size()) != end) return std::nullopt;
    return file_.substr(data, size);
}
