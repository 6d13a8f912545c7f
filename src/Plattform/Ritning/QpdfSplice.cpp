#include "Plattform/Ritning/QpdfSplice.h"

#include <qpdf/Pl_String.hh>
#include <qpdf/QPDFWriter.hh>

#include <nettle/md5.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

using qpdfmemory::StreamInMemory;

// Each large stream holding its data from memory, or holding none while
// qpdf writes the document around it.
void holdFromMemory(const std::vector<StreamInMemory>& large, bool empty = false) {
    for (const StreamInMemory& s : large) {
        QPDFObjectHandle stream = s.stream, dict = stream.getDict();
        stream.replaceStreamData(qpdfmemory::dataInMemory(empty ? std::string_view() : s.data), dict.getKey("/Filter"),
                                 dict.getKey("/DecodeParms"));
    }
}

// Where a large stream goes into what qpdf wrote with it empty: its stated
// length 0, and its empty data between "stream" and "endstream".
struct Cut {
    size_t length = 0;
    size_t data = 0;
    std::string_view bytes;
    // How far everything after it moves.
    uint64_t growth() const { return std::to_string(bytes.size()).size() - 1 + bytes.size(); }
};

std::optional<uint64_t> number(std::string_view digits) {
    uint64_t n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return n;
}

std::optional<Cut> cutOf(std::string_view written, QPDFWriter& writer,
                         const std::map<QPDFObjGen, QPDFXRefEntry>& table, const StreamInMemory& s) {
    const std::optional<qpdfmemory::DictionaryLine> line =
        qpdfmemory::dictionaryLine(written, table, writer.getRenumberedObjGen(s.stream.getObjGen()));
    // The stream's length comes last in its dictionary.
    constexpr std::string_view end = " /Length 0 >>", empty = "\nstream\nendstream";
    if (!line || line->end - line->begin < end.size() || written.substr(line->end - end.size(), end.size()) != end ||
        written.substr(line->end, empty.size()) != empty)
        return std::nullopt;
    return Cut{line->end - 4, line->end + std::string_view("\nstream\n").size(), s.data};
}

std::string hex(const uint8_t (&digest)[MD5_DIGEST_SIZE]) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : digest) text += {digits[b >> 4], digits[b & 15]};
    return text;
}

// The document as qpdf wrote it with the large streams empty, and where
// its parts lie.
struct Written {
    std::string bytes;
    std::vector<Cut> cuts;        // in the order they come
    size_t table = 0;             // "xref"
    size_t entries = 0, count = 0;  // the table's entries, 20 bytes each
    size_t id = 0;                // after "/ID [", where qpdf's digest ends
    size_t ids = 0;               // the "]" after the two IDs
    size_t startxref = 0;         // its offset's digits

    // Whether the parts lie as qpdf writes them.
    bool read(QPDFWriter& writer, const std::vector<StreamInMemory>& large) {
        const std::string_view w = bytes;
        const std::map<QPDFObjGen, QPDFXRefEntry> xref = writer.getWrittenXRefTable();
        for (const StreamInMemory& s : large) {
            const std::optional<Cut> cut = cutOf(w, writer, xref, s);
            if (!cut) return false;
            cuts.push_back(*cut);
        }
        std::sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.data < b.data; });
        for (size_t i = 1; i < cuts.size(); ++i)
            if (cuts[i].data == cuts[i - 1].data) return false;
        constexpr std::string_view keyword = "startxref\n", eof = "\n%%EOF\n";
        const size_t k = w.rfind(keyword);
        if (k == std::string_view::npos || w.size() < k + keyword.size() + eof.size() ||
            w.substr(w.size() - eof.size()) != eof)
            return false;
        startxref = k + keyword.size();
        const std::optional<uint64_t> at = number(w.substr(startxref, w.size() - eof.size() - startxref));
        if (!at || *at > k || w.substr(*at, 7) != "xref\n0 ") return false;
        table = size_t(*at);
        const size_t line = w.find('\n', table + 7);
        const std::optional<uint64_t> n = number(w.substr(table + 7, line - table - 7));
        if (line == std::string_view::npos || !n || *n > (k - line) / 20) return false;
        entries = line + 1, count = size_t(*n);
        for (size_t i = 0; i < count; ++i) {
            const std::string_view e = w.substr(entries + 20 * i, 20);
            if (!number(e.substr(0, 10)) || e[10] != ' ' || !number(e.substr(11, 5)) ||
                e.substr(16) != (e[17] == 'n' ? " n \n" : " f \n"))
                return false;
        }
        if (!cuts.empty() && cuts.back().data > table) return false;
        const size_t trailer = entries + 20 * count;
        if (w.substr(trailer, 10) != "trailer <<") return false;
        const size_t idKey = w.find("/ID [", trailer);
        if (idKey == std::string_view::npos || idKey > k) return false;
        id = idKey + 5;
        ids = w.find(']', id);
        // The second ID is qpdf's digest; the first one the document had,
        // or that digest again.
        return ids != std::string_view::npos && ids - id >= 68 && w[ids - 34] == '<' && w[ids - 1] == '>';
    }
};

// The trailer's information strings, which qpdf's ID takes in besides the
// digest of what precedes it.
std::string informationStrings(QPDF& pdf) {
    std::string strings;
    QPDFObjectHandle trailer = pdf.getTrailer();
    if (!trailer.hasKey("/Info")) return strings;
    QPDFObjectHandle info = trailer.getKey("/Info");
    for (const std::string& key : info.getKeys())
        if (QPDFObjectHandle value = info.getKey(key); value.isString()) strings += " " + value.getStringValue();
    return strings;
}

constexpr size_t writtenAtATime = size_t(256) << 10;

void spliced(const Written& written, QPDF& pdf, const qpdfmemory::Output& out) {
    const std::string_view w = written.bytes;
    md5_ctx digest;
    md5_init(&digest);
    bool digesting = true;
    // A stream of tens of megabytes goes out a quarter megabyte at a time,
    // each part written while the digest has just brought it into the
    // cache: read once from memory, not twice.
    const auto put = [&](std::string_view piece) {
        for (size_t at = 0; at < piece.size(); at += writtenAtATime) {
            const std::string_view part = piece.substr(at, writtenAtATime);
            if (digesting) md5_update(&digest, part.size(), reinterpret_cast<const uint8_t*>(part.data()));
            out(reinterpret_cast<const unsigned char*>(part.data()), part.size());
        }
    };
    // How far everything after each cut has moved, the cuts in order.
    std::vector<uint64_t> grown{0};
    for (const Cut& c : written.cuts) grown.push_back(grown.back() + c.growth());
    const auto moved = [&](uint64_t offset) {
        const auto before = std::partition_point(written.cuts.begin(), written.cuts.end(),
                                                 [offset](const Cut& c) { return c.length < offset; });
        return offset + grown[size_t(before - written.cuts.begin())];
    };

    size_t from = 0;
    for (const Cut& c : written.cuts) {
        put(w.substr(from, c.length - from));
        put(std::to_string(c.bytes.size()));
        put(w.substr(c.length + 1, c.data - c.length - 1));
        put(c.bytes);
        from = c.data;
    }
    put(w.substr(from, written.entries - from));
    std::string entries(w.substr(written.entries, 20 * written.count));
    for (size_t i = 0; i < written.count; ++i) {
        char* entry = entries.data() + 20 * i;
        if (entry[17] != 'n') continue;
        const std::optional<uint64_t> offset = number({entry, 10});
        char moved10[11];
        std::snprintf(moved10, sizeof moved10, "%010llu", static_cast<unsigned long long>(moved(offset.value_or(0))));
        std::copy(moved10, moved10 + 10, entry);
    }
    put(entries);
    const size_t trailer = written.entries + 20 * written.count;
    put(w.substr(trailer, written.id - trailer));
    digesting = false;

    uint8_t sum[MD5_DIGEST_SIZE];
    md5_digest(&digest, sizeof sum, sum);
    // qpdf hashes its seed as a C string: up to its first NUL, which a
    // UTF-16 information string (an author's name that is not ASCII)
    // brings in.
    std::string seed = hex(sum) + " QPDF " + informationStrings(pdf);
    seed.resize(std::min(seed.size(), seed.find('\0')));
    md5_init(&digest);
    md5_update(&digest, seed.size(), reinterpret_cast<const uint8_t*>(seed.data()));
    md5_digest(&digest, sizeof sum, sum);
    const std::string id = "<" + hex(sum) + ">";
    const std::string_view first = w.substr(written.id, written.ids - 34 - written.id),
                           second = w.substr(written.ids - 34, 34);
    put(first == second ? std::string_view(id) : first);
    put(id);
    put(w.substr(written.ids, written.startxref - written.ids));
    put(std::to_string(written.table + grown.back()));
    put("\n%%EOF\n");
}

}  // namespace

bool qpdfmemory::writeWithLarge(QPDF& pdf, const Output& out, const std::vector<StreamInMemory>& large) {
    if (large.empty()) {
        write(pdf, out);
        return true;
    }
    holdFromMemory(large, true);
    Written written;
    Pl_String into("stand-in", nullptr, written.bytes);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&into);
    configure(writer);
    writer.write();
    const bool readable = written.read(writer, large);
    holdFromMemory(large);
    if (!readable) {
        write(pdf, out);
        return false;
    }
    spliced(written, pdf, out);
    return true;
}
