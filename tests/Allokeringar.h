#pragma once
// The bytes the process takes from the heap through operator new, counted
// over all its threads: a test holds what a large value costs on its way to
// a small multiple of its size without a clock. A buffer that grows to just
// what it must hold allocates, and copies, all it holds again at each step;
// so does a road that copies a value from string to string. Memory mapped
// without the heap (the stream encoder's input, a child's answer) is not
// counted. Under AddressSanitizer the sanitizer keeps operator new and
// nothing is counted: such tests skip there.
#include "Sanerare.h"

#include <cstdint>
#include <utility>

namespace testhjalp {

inline constexpr bool allokeringarRäknas = !underSanerare;

// Bytes allocated through operator new since the process started.
uint64_t allokeradeByte();

// The bytes allocated while `steg` runs, by any thread.
template <class Steg>
uint64_t allokeratUnder(Steg&& steg) {
    const uint64_t före = allokeradeByte();
    std::forward<Steg>(steg)();
    return allokeradeByte() - före;
}

}  // namespace testhjalp
