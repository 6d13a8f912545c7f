// A document whose large streams are put in as it goes out is the one
// qpdf writes with them, byte for byte: their lengths, the offsets after
// them and the ID. C++17 as well (QpdfMemory.h says why).
#include "Plattform/Ritning/QpdfSplice.h"

#include <gtest/gtest.h>
#include <qpdf/QUtil.hh>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string written(QPDF& pdf, const std::vector<qpdfmemory::StreamInMemory>* large) {
    std::string out;
    const qpdfmemory::Output into = [&](const unsigned char* b, size_t n) {
        out.append(reinterpret_cast<const char*>(b), n);
    };
    if (large) {
        EXPECT_TRUE(qpdfmemory::writeWithLarge(pdf, into, *large));
    } else {
        qpdfmemory::write(pdf, into);
    }
    return out;
}

// A document with streams holding `data` among small ones, information
// strings, and an ID of its own when `withID` (then qpdf keeps its first
// half), written as qpdf writes it, or with `data` put in as it goes out.
std::string document(const std::vector<std::string>& data, bool withID, bool splice) {
    std::string base;
    auto made = std::make_unique<QPDF>();
    made->emptyPDF();
    if (withID) {
        base = written(*made, nullptr);
        made = std::make_unique<QPDF>();
        qpdfmemory::opened(*made, "base", base.data(), base.size());
    }
    QPDF& pdf = *made;
    QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
    info.replaceKey("/Title", QPDFObjectHandle::newString("Invoice #1042"));
    // As cairo writes a text that is not ASCII: UTF-16, its NUL bytes
    // among them.
    info.replaceKey("/Author", QPDFObjectHandle::newString(QUtil::utf8_to_utf16("Åsa Öberg")));
    info.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString("Återbetalning"));
    info.replaceKey("/Pages", QPDFObjectHandle::newInteger(3));
    pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));
    QPDFObjectHandle all = QPDFObjectHandle::newArray();
    std::vector<qpdfmemory::StreamInMemory> large;
    for (size_t i = 0; i < data.size(); ++i) {
        all.appendItem(QPDFObjectHandle::newStream(&pdf, "small " + std::to_string(i)));
        QPDFObjectHandle s = QPDFObjectHandle::newStream(&pdf);
        s.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
        s.replaceStreamData(splice ? std::string() : data[i], QPDFObjectHandle::newName("/FlateDecode"),
                            QPDFObjectHandle::newNull());
        if (splice) large.push_back({s, data[i]});
        // Referred to twice, written once.
        all.appendItem(s);
        all.appendItem(s);
    }
    pdf.getRoot().replaceKey("/Streams", all);
    return written(pdf, splice ? &large : nullptr);
}

TEST(QpdfSplice, ADocumentWithLargeStreamsPutInIsQpdfsByteForByte) {
    const std::vector<std::vector<size_t>> shapes = {{9}, {0, 100'000}, {1'234'567, 10, 70'000}};
    for (const bool withID : {false, true})
        for (const std::vector<size_t>& sizes : shapes) {
            std::vector<std::string> data;
            for (size_t size : sizes) {
                std::string d;
                for (size_t i = 0; i < size; ++i) d += char((i * 7 + size) % 256);
                data.push_back(d);
            }
            const std::string qpdfs = document(data, withID, false);
            const std::string spliced = document(data, withID, true);
            EXPECT_EQ(spliced.size(), qpdfs.size());
            EXPECT_TRUE(spliced == qpdfs) << "sizes " << sizes.size() << (withID ? ", with an ID" : "");
        }
}

}  // namespace
