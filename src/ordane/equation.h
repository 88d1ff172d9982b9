// The equations of a map, laid out in lines. "^" before a letter complements it.
#pragma once

#include <string>
#include <vector>

#include "ordane/karnaugh_map.h"
#include "platform/result.h"

namespace ohmwork::ordane {

struct Equation {
    std::string prefix;
    std::vector<std::string> lines;  // none when there is no equation
};

// What an editor starts with: blank lines, as many as the longest sum takes.
Equation BlankEquation(const MapCells& map);

// The sum of the minterms of the cells marked 1.
Result<Equation> CanonicalSop(const MapCells& map);

// The product of the maxterms of the cells that are blank or marked 0.
Result<Equation> CanonicalPos(const MapCells& map);

// The sum of all the prime implicants, whether the cover needs them or not.
Result<Equation> MinimizeSop(const MapCells& map);

}  // namespace ohmwork::ordane
