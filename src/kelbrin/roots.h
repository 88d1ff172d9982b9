// All the complex roots of a polynomial at once, by the Durand-Kerner iteration.
#pragma once

#include <complex>
#include <vector>

#include "kelbrin/polynomial.h"

namespace ohmwork::kelbrin {

using Root = std::complex<double>;

struct RootEstimates {
    std::vector<Root> roots;
    int steps = 0;  // the sweeps that moved the estimates
    bool converged = false;
};

// The leading coefficient must not be zero.
RootEstimates RootFinder(const Polynomial& p);

// x^2 + c1 x + c0
struct ConjugatePairFactor {
    Real48 c0, c1;
};

std::vector<ConjugatePairFactor> ConjugateFactors(const std::vector<Root>& roots);

bool IsInRightHalfPlane(ConjugatePairFactor factor);

// The factor of the pair 1/z.
ConjugatePairFactor Inverted(ConjugatePairFactor factor);

}  // namespace ohmwork::kelbrin
