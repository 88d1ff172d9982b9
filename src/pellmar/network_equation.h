#pragma once

#include <vector>

#include "platform/numbers/real.h"

namespace ohmwork::pellmar {

inline constexpr int kHighestDegree = 10;

// Element k belongs to S^k. The last is not 0, unless all are.
using Coefficients = std::vector<Real48>;

template <typename Number>
int Degree(const std::vector<Number>& coefficients) {
    return static_cast<int>(coefficients.size()) - 1;
}

// H(S) = N(S) / D(S)
struct NetworkEquation {
    Coefficients numerator{1};
    Coefficients denominator{1};
};

}  // namespace ohmwork::pellmar
