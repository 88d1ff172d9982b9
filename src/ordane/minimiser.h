// The tabular method of Quine and McCluskey, as far as the prime implicants.
#pragma once

#include <vector>

#include "ordane/karnaugh_map.h"

namespace ohmwork::ordane {

// A product of literals. Both fields have a bit for each variable, as in a cell number.
struct Implicant {
    unsigned values = 0;  // 0 for an eliminated variable
    unsigned eliminated = 0;

    friend constexpr bool operator==(Implicant, Implicant) = default;
};

// All those of the cells marked 1, from the smallest group of cells to the largest.
std::vector<Implicant> PrimeImplicants(const MapCells& map);

}  // namespace ohmwork::ordane
