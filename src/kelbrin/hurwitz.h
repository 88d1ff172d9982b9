// Whether all the zeros of a polynomial lie in the open left half-plane.
#pragma once

#include "kelbrin/polynomial.h"

namespace ohmwork::kelbrin {

// The necessary condition: no coefficient is missing, and all have the same sign.
bool HasCoefficientsOfOneSign(const Polynomial& a);

struct HurwitzVerdict {
    int rhp_zeros = 0;      // as far as the reduction came
    int zero_elements = 0;  // in the first column: signs of a zero on the j-axis

    bool IsHurwitz() const { return rhp_zeros == 0 && zero_elements == 0; }
};

// Routh's first column changes sign once for each zero in the right half-plane. The polynomial
// must meet the necessary condition.
HurwitzVerdict CountRhpZeros(const Polynomial& a);

}  // namespace ohmwork::kelbrin
