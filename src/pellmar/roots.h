// The roots of a real polynomial, by Bairstow's method.
#pragma once

#include <optional>

#include "pellmar/polynomial.h"

namespace ohmwork::pellmar {

// The list fills from its end: roots at the origin, then a pair for each quadratic factor. Roots
// that only rounding separates come out equal, and the zero polynomial has none. Gives nothing when
// no start converges.
std::optional<Roots> RootProcedure(const Coefficients& coefficients);

}  // namespace ohmwork::pellmar
