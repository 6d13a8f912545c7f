/*
 * Codes a list of triplets and their literals as one LZFSE version 2 block. Each L, M and D value
 * is split into a symbol and extra bits, and the symbol counts are normalized into the header's
 * frequencies, from which FSE encode tables are built. The literal stream and the L/M/D stream are
 * then written in the reverse of decoding order, and the header and both payloads are appended to
 * out. The work buffers live in the caller's scratch and are overwritten for each block.
 */
#include "Plattform/Lzfse/LzfseBlockEncoder.h"

#include "Plattform/Lzfse/LzfseBitStream.h"
#include "Plattform/Lzfse/LzfseFormat.h"
#include "Plattform/Lzfse/LzfseFse.h"
#include "Plattform/Lzfse/LzfseHeader.h"

#include <vector>

namespace lzfse {
namespace {

// The extra value is v minus the base of its symbol, sent in extraBits[symbol] bits.
CodedValue coded(uint32_t v, int symbol, const uint8_t* extraBits, const int32_t* base) {
    return {uint8_t(symbol), extraBits[symbol], v - uint32_t(base[symbol])};
}

// Writes one value's extra bits below its state bits, so that the backward
// reader gets the state bits first.
inline void writeValue(const CodedValue& v, uint32_t& state, const EncodeSymbol* table, int states,
                       ForwardBitWriter& w) {
    uint32_t bits;
    int nbits;
    encodeSymbol(state, table[v.symbol], states, bits, nbits);
    w.write(bits << v.extraBits | v.extra, nbits + v.extraBits);
}

}  // namespace

void encodeLzfseBlock(std::span<const Triplet> triplets, std::span<const uint8_t> literalBytes, Bytes& out,
                      BlockScratch& scratch) {
    LzfseBlockHeader h;
    uint32_t lCounts[lSymbols] = {}, mCounts[mSymbols] = {}, dCounts[dSymbols] = {};
    uint32_t literalCounts[literalSymbols] = {};

    std::vector<CodedValue>& coding = scratch.coding;
    coding.resize(3 * triplets.size());
    uint32_t previousD = 0;
    uint64_t rawBytes = 0;
    for (size_t i = 0; i < triplets.size(); ++i) {
        const Triplet& t = triplets[i];
        // A distance equal to the previous triplet's is coded as 0. The first triplet is the
        // exception, since its 0 would have nothing to repeat.
        uint32_t d = (i > 0 && t.d == previousD) ? 0 : t.d;  // 0 repeats the previous distance
        previousD = t.d;
        CodedValue* c = &coding[3 * i];
        c[0] = coded(t.l, lSymbol(t.l), lExtraBits, lBase);
        c[1] = coded(t.m, mSymbol(t.m), mExtraBits, mBase);
        c[2] = coded(d, dSymbol(d), dExtraBits, dBase);
        ++lCounts[c[0].symbol];
        ++mCounts[c[1].symbol];
        ++dCounts[c[2].symbol];
        rawBytes += t.l + t.m;
    }
    Bytes& literals = scratch.literals;
    literals.assign(literalBytes.begin(), literalBytes.end());
    // Pads the literals with zeros to a multiple of 4 for the four interleaved literal states. For
    // example, 10 literals become 12, and the padding bytes are counted and coded like the rest.
    literals.resize((literals.size() + 3) / 4 * 4, 0);
    for (uint8_t b : literals) ++literalCounts[b];

    normalizeCounts(lCounts, lSymbols, lStates, h.lFreq);
    normalizeCounts(mCounts, mSymbols, mStates, h.mFreq);
    normalizeCounts(dCounts, dSymbols, dStates, h.dFreq);
    normalizeCounts(literalCounts, literalSymbols, literalStates, h.literalFreq);
    EncodeSymbol lTable[lSymbols], mTable[mSymbols], dTable[dSymbols], literalTable[literalSymbols];
    buildEncodeTable(lStates, h.lFreq, lSymbols, lTable);
    buildEncodeTable(mStates, h.mFreq, mSymbols, mTable);
    buildEncodeTable(dStates, h.dFreq, dSymbols, dTable);
    buildEncodeTable(literalStates, h.literalFreq, literalSymbols, literalTable);

    // Both streams are written in the reverse of the order they are read.
    Bytes& literalPayload = scratch.literalPayload;
    literalPayload.clear();
    literalPayload.reserve(literals.size() + 8);
    {
        ForwardBitWriter w(literalPayload);
        uint32_t state[4] = {0, 0, 0, 0};
        // Groups of four are coded from the last group back, and within each group from state 3
        // down to 0. Literal g-4+k always goes through state[k], so a reader going the other way
        // meets the literals in order.
        for (size_t g = literals.size(); g >= 4; g -= 4) {
            for (int k = 3; k >= 0; --k) {
                uint32_t bits;
                int nbits;
                encodeSymbol(state[k], literalTable[literals[g - 4 + size_t(k)]], literalStates, bits, nbits);
                w.write(bits, nbits);
            }
        }
        h.literalBits = w.finish();
        for (int k = 0; k < 4; ++k) h.literalState[k] = uint16_t(state[k]);
    }

    Bytes& lmdPayload = scratch.lmdPayload;
    lmdPayload.assign(8, 0);  // decoders load these first and never use them
    lmdPayload.reserve(8 + triplets.size() * 7);
    {
        ForwardBitWriter w(lmdPayload);
        uint32_t l = 0, m = 0, d = 0;
        // Triplets are coded last to first, each as D, M, L, the reverse of the L, M, D order in
        // which a decoder takes them.
        for (size_t i = triplets.size(); i-- > 0;) {
            writeValue(coding[3 * i + 2], d, dTable, dStates, w);
            writeValue(coding[3 * i + 1], m, mTable, mStates, w);
            writeValue(coding[3 * i], l, lTable, lStates, w);
        }
        h.lmdBits = w.finish();
        h.lState = uint16_t(l);
        h.mState = uint16_t(m);
        h.dState = uint16_t(d);
    }

    h.nRawBytes = uint32_t(rawBytes);
    // This counts the padded literals, not literalBytes.size().
    h.nLiterals = uint32_t(literals.size());
    h.nMatches = uint32_t(triplets.size());
    h.nLiteralPayloadBytes = uint32_t(literalPayload.size());
    h.nLmdPayloadBytes = uint32_t(lmdPayload.size());
    writeV2Header(h, out);
    out.insert(out.end(), literalPayload.begin(), literalPayload.end());
    out.insert(out.end(), lmdPayload.begin(), lmdPayload.end());
}

}  // namespace lzfse
