// Poles and zeros, by Newton-Raphson iteration with deflation.
#pragma once

#include <functional>

#include "varnel/polynomial.h"
#include "varnel/settings.h"

namespace ohmwork::varnel {

using RootList = std::vector<Complex>;

// The state of an iteration that does not converge.
struct Stall {
    int multiplicity;
    Real error;
    Real polynomial_magnitude;
    Real derivative_magnitude;
};

struct RootObserver {
    // A root takes this place in the list, counted from 1, and as many before it as it needs.
    std::function<void(int place, int multiplicity)> found;

    // The iteration goes on with the tolerances and the estimate that this leaves.
    std::function<void(const Stall&, RootSettings&)> stalled;
};

// The root that is found first comes last in the list.
RootList NewtonRoots(const NetworkPolynomial& polynomial, const RootSettings& settings,
                     const RootObserver& observer);

// From the roots in z to those in w = z^(1/P): P for each, after one at 0 for each step of offset.
RootList MapRootsToPhasePlane(const RootList& in_z, int phase_offset, int phases);

}  // namespace ohmwork::varnel
