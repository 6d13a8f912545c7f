#pragma once
// Writes one LZFSE version 2 block from a parsed list of triplets.
#include "Plattform/Lzfse/LzfseMemory.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lzfse {

// L literal bytes, then M bytes copied from D back (D >= 1, counted in the
// whole output). Values within the format's limits.
struct Triplet {
    uint32_t l;
    uint32_t m;
    uint32_t d;
};

// Block limits of our encoder, a little inside the format's so that the
// literal count rounded up to a multiple of 4 still fits.
constexpr uint32_t encoderMaxMatches = 9992;
constexpr uint32_t encoderMaxLiterals = 39984;

// A value as a block codes it: its symbol and the bits after it.
struct CodedValue {
    uint8_t symbol;
    uint8_t extraBits;
    uint32_t extra;
};

// The buffers a block is coded in, kept from one block to the next: taken
// afresh for each, the blocks of a large input took hundreds of megabytes
// of new pages.
struct BlockScratch {
    std::vector<CodedValue> coding;  // l, m and d of each triplet
    Bytes literals, literalPayload, lmdPayload;
};

// Appends a `bvx2` block. `literals` are the bytes the triplets' L parts take
// in order; the block decodes to the sum of L + M.
void encodeLzfseBlock(std::span<const Triplet> triplets, std::span<const uint8_t> literals, Bytes& out,
                      BlockScratch& scratch);

}  // namespace lzfse
