#pragma once
// The invoice module: the view and everything that draws, loaded from the
// tool's own directory by the latest-invoice job alone, so the other jobs
// never map a drawing library.
#include "Vyer/Fakturautskrift.h"

#include <stdexcept>

// The module is missing, cut short, not for this machine or not of this
// build, or cannot be loaded.
class Modulfel : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// skrivFakturan, from the module; throws Modulfel.
Fakturautskriftsfunktion fakturautskriften();

// With `laddas`, starts loading the module on a thread of its own while
// the document is read: fakturautskriften() then waits for it and throws
// what it threw. Gone, it has waited for a load no one asked for, which
// must not outlive the job.
class FakturautskriftenUnderTiden {
public:
    explicit FakturautskriftenUnderTiden(bool laddas);
    ~FakturautskriftenUnderTiden();
    FakturautskriftenUnderTiden(const FakturautskriftenUnderTiden&) = delete;
    FakturautskriftenUnderTiden& operator=(const FakturautskriftenUnderTiden&) = delete;
};

// A program that links the view itself (the tests, the benchmarks) hands
// its skrivFakturan here, and no module is loaded.
void användInlänkadFakturautskrift(Fakturautskriftsfunktion funktion);
