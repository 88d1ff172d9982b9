#pragma once

#include <vector>

#include "ordane/karnaugh_map.h"
#include "platform/numbers/implicants.h"

namespace ohmwork::ordane {

// All those of the cells marked 1, from the smallest group of cells to the largest.
std::vector<Implicant> PrimeImplicants(const MapCells& map);

}  // namespace ohmwork::ordane
