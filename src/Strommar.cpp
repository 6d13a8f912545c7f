/*
 * Holds the out-of-line parts of the stream records. A failed read throws FormatError with a
 * message naming the bad length, count, missing block or invalid text, and each required read is
 * the optional read with none turned into that error. On the writing side, every text and byte
 * block goes through one length-prefixed block record, with -1 for none, and a decimal is a flag
 * byte followed by its stored form.
 */
#include "Strommar.h"

#include <string_view>

// 2 is none and 1 is true; 0 and any other byte read as false.
std::optional<bool> Inström::optionalBool() {
    uint8_t b = u8();
    if (b == 2) return std::nullopt;
    return b == 1;
}

// blockLength calls this for a length below -1 or one longer than the bytes left; a -1 has already
// been read as none by then.
void Inström::throwLength(int64_t längd) const {
    if (längd < 0) throw FormatError("negative length " + std::to_string(längd));
    throw FormatError("length " + std::to_string(längd) + " runs past the end of the data");
}

void Inström::throwCount(int64_t antal) const {
    throw FormatError("list count " + std::to_string(antal) + " is larger than the data left");
}

// A byte block may be a scanned page of tens of megabytes: it is copied
// out as it comes, never asked of the stream in place.
std::optional<Bytes> Inström::optionalData() {
    auto längd = blockLength();
    if (!längd) return std::nullopt;
    return copy(*längd);
}

void Inström::throwMissingData() { throw FormatError("a required byte block is stored as none"); }

// Unlike optionalData, a stored -1 is an error here.
Bytes Inström::data() {
    auto längd = blockLength();
    if (!längd) throwMissingData();
    return copy(*längd);
}

void Inström::throwInvalidUtf8() { throw FormatError("a stored text is not valid UTF-8"); }

std::optional<std::string> Inström::optionalString() {
    std::optional<std::string> text;
    optionalStringInto(text);
    return text;
}

// Copies the checked view, so the result outlives the stream's bytes.
std::string Inström::string() { return std::string(textInPlace()); }

void Inström::throwMissingText() { throw FormatError("a required text is stored as none"); }

Decimal Inström::decimalNumber() {
    auto d = optionalDecimalNumber();
    if (!d) throw FormatError("a required decimal number is stored as none");
    return *d;
}

namespace {
std::span<const uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
}  // namespace

// A three-byte block is written as the 64-bit length 3 and its bytes; none is just -1, which
// blockLength reads back as none.
void Utström::writeBlock(std::optional<std::span<const uint8_t>> block) {
    if (!block) {
        i64(-1);
        return;
    }
    i64(static_cast<int64_t>(block->size()));
    append(*block);
}

void Utström::writeData(const std::optional<Bytes>& data) {
    writeBlock(data ? std::optional(std::span<const uint8_t>(*data)) : std::nullopt);
}

void Utström::writeCompactData(const CompactBytes& data) {
    writeBlock(data ? std::optional(*data) : std::nullopt);
}

void Utström::writeString(const std::optional<std::string>& s) {
    writeBlock(s ? std::optional(bytesOf(*s)) : std::nullopt);
}

void Utström::writeText(const CompactText& s) { writeBlock(s ? std::optional(bytesOf(*s)) : std::nullopt); }
// Always a block, never -1, so an empty view stores length 0.
void Utström::writeRequiredText(std::string_view s) { writeBlock(bytesOf(s)); }

// A present decimal is flag 1 and its stored bytes, which the reader takes as 20 bytes; none is a
// single 0 byte.
void Utström::writeDecimalNumber(const std::optional<Decimal>& d) {
    if (!d) {
        u8(0);
        return;
    }
    u8(1);
    append(d->stored());
}
