// A writer that hands its bytes on in pieces must hand on exactly what a
// writer that keeps them would hold, in order, and keep no more than a piece.
#include "Allokeringar.h"
#include "Plattform/Bytes.h"

#include <gtest/gtest.h>

namespace {

struct Samlare : ByteSink {
    Bytes alla;
    size_t störstaBit = 0;
    int bitar = 0;
    void write(std::span<const uint8_t> bytes) override {
        alla.insert(alla.end(), bytes.begin(), bytes.end());
        störstaBit = std::max(störstaBit, bytes.size());
        ++bitar;
    }
};

template <class W>
void skrivNågot(W& w) {
    for (int i = 0; i < 1000; ++i) {
        w.i64(i * 1'000'003);
        w.u8(uint8_t(i));
        if (i % 100 == 0) w.append(Bytes(300, uint8_t(i)));  // larger than a piece
        w.u32(uint32_t(i));
    }
}

}  // namespace

TEST(ByteWriter, AWriterWithASinkHandsOnExactlyWhatAPlainWriterHolds) {
    ByteWriter vanlig;
    skrivNågot(vanlig);

    Samlare samlare;
    ByteWriter bitvis(samlare, 64);
    skrivNågot(bitvis);
    EXPECT_EQ(bitvis.written(), vanlig.bytes().size());
    bitvis.flush();
    bitvis.flush();  // nothing more to hand on
    EXPECT_EQ(samlare.alla, vanlig.bytes());
    EXPECT_GT(samlare.bitar, 40);
    EXPECT_LE(samlare.störstaBit, 300u + 64u);

    // A block of a piece or more goes on as it is, uncopied.
    struct Pekare : ByteSink {
        const uint8_t* sett = nullptr;
        void write(std::span<const uint8_t> bytes) override { sett = bytes.data(); }
    } pekare;
    ByteWriter rakt(pekare, 64);
    const Bytes stor(64, 1);
    rakt.u8(0);
    rakt.append(stor);
    EXPECT_EQ(pekare.sett, stor.data());
}

// A block copied out of a source is asked of it a view at a time, never
// whole, into room made at once as far as the source finds plausible and
// beyond that as the bytes come: a value of tens of megabytes never has the
// source hold it whole.
TEST(ByteReader, CopiesABlockOutAViewAtATime) {
    struct Bitvis : ByteSource {
        Bytes alla;
        size_t trolig = 0, mestBegärt = 0;
        std::span<const uint8_t> view(size_t offset, size_t need) override {
            mestBegärt = std::max(mestBegärt, need);
            return std::span(alla).subspan(offset, std::min(alla.size() - offset, std::max<size_t>(need, 1000)));
        }
        size_t plausibleSize() const override { return trolig; }
    };
    for (size_t trolig : {size_t(0), size_t(5000), size_t(1) << 20}) {
        Bitvis källa;
        for (size_t i = 0; i < 1'100'000; ++i) källa.alla.push_back(uint8_t(i * 7 % 251));
        källa.trolig = trolig;
        ByteReader läsare(källa, källa.alla.size());
        läsare.take(3);
        const Bytes block = läsare.copy(1'000'000);
        EXPECT_TRUE(std::equal(block.begin(), block.end(), källa.alla.begin() + 3));
        EXPECT_EQ(block.capacity(), block.size());
        EXPECT_LE(källa.mestBegärt, block.size() / 2);
        EXPECT_EQ(läsare.position(), 1'000'003u);
    }
}

// A value of n bytes read out of a source or written a little at a time
// takes a few times n from the heap at most (a block grown twice over at
// most twice n at the last step, four times n in all): grown to just what
// it must hold, a step at a time, its block was allocated and copied again
// at each.
TEST(ByteReaderAndWriter, ALargeValueTakesAFewTimesItsSizeFromTheHeap) {
    if (!testhjalp::allokeringarRäknas) GTEST_SKIP() << "the sanitizer keeps operator new";
    constexpr size_t n = size_t(16) << 20;
    struct Hela : ByteSource {
        Bytes alla = Bytes(n + 3, 7);
        size_t trolig = 0;
        std::span<const uint8_t> view(size_t offset, size_t need) override {
            return std::span(alla).subspan(offset, need);
        }
        size_t plausibleSize() const override { return trolig; }
    };
    for (size_t trolig : {size_t(0), n / 3, 2 * n}) {
        Hela källa;
        källa.trolig = trolig;
        ByteReader läsare(källa, källa.alla.size());
        läsare.take(3);
        size_t kopierat = 0;
        EXPECT_LE(testhjalp::allokeratUnder([&] { kopierat = läsare.copy(n).size(); }), 4 * n) << trolig;
        EXPECT_EQ(kopierat, n);
    }
    const Bytes bit(1000, 1);
    ByteWriter vanlig;
    EXPECT_LE(testhjalp::allokeratUnder([&] {
        for (size_t i = 0; i < n / bit.size(); ++i) vanlig.append(bit);
    }), 4 * n);
    struct Ingenstans : ByteSink {
        void write(std::span<const uint8_t>) override {}
    } ingenstans;
    ByteWriter bitvis(ingenstans, 64 << 10);
    const Bytes stor(n, 2);
    EXPECT_LE(testhjalp::allokeratUnder([&] {
        for (size_t i = 0; i < n / bit.size(); ++i) bitvis.append(bit);
        bitvis.append(stor);
    }), size_t(256) << 10);
}

// Every scalar value written as UTF-8 must be what the reader of stored
// text accepts, in as many bytes as its range takes.
TEST(Utf8, EveryScalarValueIsWrittenAsValidUtf8OfItsLength) {
    uint8_t b[4];
    for (uint32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const size_t n = writeUtf8(b, c);
        const size_t väntat = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        ASSERT_EQ(n, väntat) << std::hex << c;
        ASSERT_TRUE(isValidUtf8(std::span<const uint8_t>(b, n))) << std::hex << c;
    }
}

TEST(Utf8, Utf16IsReadInEitherByteOrderAndSurrogatesOnlyInPairs) {
    // "å", then U+1F600 as a surrogate pair.
    const Bytes be{0x00, 0xE5, 0xD8, 0x3D, 0xDE, 0x00};
    const Bytes le{0xE5, 0x00, 0x3D, 0xD8, 0x00, 0xDE};
    const Bytes utf8{0xC3, 0xA5, 0xF0, 0x9F, 0x98, 0x80};
    EXPECT_EQ(utf16ToUtf8(be, true), utf8);
    EXPECT_EQ(utf16ToUtf8(le, false), utf8);
    EXPECT_EQ(utf16ToUtf8(Bytes{}, true), Bytes{});

    EXPECT_EQ(utf16ToUtf8(Bytes{0x00, 0x41, 0x00}, true), std::nullopt);              // odd length
    EXPECT_EQ(utf16ToUtf8(Bytes{0xDC, 0x00, 0x00, 0x41}, true), std::nullopt);        // low alone
    EXPECT_EQ(utf16ToUtf8(Bytes{0x00, 0x41, 0xD8, 0x3D}, true), std::nullopt);        // high at the end
    EXPECT_EQ(utf16ToUtf8(Bytes{0xD8, 0x3D, 0x00, 0x41}, true), std::nullopt);        // high, no low
    EXPECT_EQ(utf16ToUtf8(Bytes{0xD8, 0x3D, 0xD8, 0x3D, 0xDE, 0x00}, true), std::nullopt);  // high, high
}
