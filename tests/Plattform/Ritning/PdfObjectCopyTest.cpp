// A page's copy, written as stored, is read again to go into the invoice.
// Its streams' data is found where it was written and handed on whole:
// qpdf's writer gathers each stream in a buffer, which grows twice over
// again and again when fed as qpdf reads, ten kilobytes at a time. C++17
// as well (QpdfMemory.h says why).
#include "Plattform/Ritning/PdfObjectCopy.h"
#include "Plattform/Ritning/QpdfMemory.h"

#include <qpdf/Buffer.hh>
#include <qpdf/BufferInputSource.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFWriter.hh>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// What a stream's data comes as: its bytes and in how many pieces.
class Pieces : public Pipeline {
public:
    Pieces() : Pipeline("pieces", nullptr) {}
    void write(unsigned char const* data, size_t length) override {
        bytes.append(reinterpret_cast<const char*>(data), length);
        ++count;
    }
    void finish() override {}
    std::string bytes;
    int count = 0;
};

std::string raw(QPDFObjectHandle stream) {
    const std::shared_ptr<Buffer> data = stream.getRawStreamData();
    return {reinterpret_cast<const char*>(data->getBuffer()), data->getSize()};
}

// Streams whose data looks like the words around it, is empty, or is large,
// one with a newline in a string of its dictionary.
std::string written(bool asStored) {
    QPDF pdf;
    pdf.emptyPDF();
    std::string large;
    for (size_t i = 0; i < (size_t(300) << 10); ++i) large += char(i * 131 % 256);
    const std::vector<std::string> data = {"q 1 0 0 1 0 0 cm Q", "\nendstream\nendobj\n\nstream\n", "", large};
    QPDFObjectHandle streams = QPDFObjectHandle::newArray();
    for (const std::string& d : data) {
        QPDFObjectHandle s = QPDFObjectHandle::newStream(&pdf, d);
        s.getDict().replaceKey("/Note", QPDFObjectHandle::newString("one\nline >>\nstream\n"));
        streams.appendItem(s);
    }
    pdf.getRoot().replaceKey("/Streams", streams);
    std::string out;
    const qpdfmemory::Output into = [&](const unsigned char* b, size_t n) {
        out.append(reinterpret_cast<const char*>(b), n);
    };
    if (asStored) {
        qpdfmemory::writeAsStored(pdf, into);
    } else {
        qpdfmemory::write(pdf, into);
    }
    return out;
}

TEST(PdfObjectCopy, AStreamOfACopyWrittenAsStoredIsHandedOnWhole) {
    for (const bool asStored : {true, false}) {
        const std::string file = written(asStored);
        QPDF read;
        qpdfmemory::opened(read, "copy", file.data(), file.size());
        QPDF to;
        to.emptyPDF();
        const qpdfmemory::StoredDataFinder find(file, read);
        PdfObjectCopy copy(to, [&](QPDFObjectHandle s) { return find(s); });
        int streams = 0;
        for (QPDFObjectHandle s : read.getAllObjects()) {
            if (!s.isStream()) continue;
            ++streams;
            // Found where writeAsStored put it, and never wrong.
            const std::optional<std::string_view> found = find(s);
            EXPECT_EQ(found.has_value(), asStored);
            if (found) {
                EXPECT_EQ(std::string(*found), raw(s));
            }
            Pieces pieces;
            bool filtered = false;
            ASSERT_TRUE(copy.copied(s).pipeStreamData(&pieces, &filtered, 0, qpdf_dl_none, false, false));
            EXPECT_EQ(pieces.bytes, raw(s));
            if (asStored && !pieces.bytes.empty()) {
                EXPECT_EQ(pieces.count, 1);
            }
        }
        EXPECT_EQ(streams, 4);
    }
}

// What qpdf reads of its file, counted.
class CountedSource : public BufferInputSource {
public:
    CountedSource(std::string& file, size_t& count)
        : BufferInputSource("counted", new Buffer(reinterpret_cast<unsigned char*>(file.data()), file.size()), true),
          count_(count) {}
    size_t read(char* buffer, size_t length) override {
        const size_t n = BufferInputSource::read(buffer, length);
        count_ += n;
        return n;
    }

private:
    size_t& count_;
};

// Where no finder knows it, a stream's data comes from the source's file
// as the copy is written, read once: a scanned page is tens of megabytes.
TEST(PdfObjectCopy, AStreamFoundByNoFinderIsReadOnceAsTheCopyIsWritten) {
    std::string file = written(false);
    size_t read = 0;
    QPDF source;
    source.setSuppressWarnings(true);
    source.processInputSource(std::make_shared<CountedSource>(file, read));
    QPDF to;
    to.emptyPDF();
    PdfObjectCopy copy(to);
    QPDFObjectHandle copies = QPDFObjectHandle::newArray();
    const size_t parsing = read;
    for (QPDFObjectHandle s : source.getAllObjects())
        if (s.isStream()) copies.appendItem(copy.copied(s));
    to.getRoot().replaceKey("/Streams", copies);
    qpdfmemory::writeAsStored(to, [](const unsigned char*, size_t) {});
    EXPECT_LT(read - parsing, file.size() + (size_t(16) << 10));
}

}  // namespace
