#pragma once
// A scanned letterhead as many scanners save one: a one-page PDF whose page
// is a single RGB image kept losslessly and unfiltered, paper with the
// scanner's grain, a printed head and a rule at the foot. The same size
// always gives the same bytes.
#include "Plattform/Bytes.h"

#include <cstddef>

// About `byte` bytes in all (at least a few hundred pixels a side), the
// image in A4's proportions.
Bytes skannatBrevhuvud(size_t byte);
