// The network functions without algebra: their values at M points on a circle in the z-plane.
#pragma once

#include <functional>
#include <optional>

#include "varnel/charge_equations.h"
#include "varnel/complex.h"

namespace ohmwork::varnel {

inline constexpr int kHighestInterpolationDegree = 32;

// M: the smallest power of two above the degree that is expected.
int InterpolationDegree(int estimate);

// The response of an output phase to an input phase is z^(offset/P) times a function of z.
constexpr int PhaseOffset(int output_phase, int input_phase, int phases) {
    return (input_phase - output_phase + phases) % phases;
}

// A polynomial in z at R e^(j2πs/M), for s from 0 to M/2. The rest of the circle has the
// conjugates of these values.
using Samples = std::vector<Complex>;
using DenominatorSamples = Samples;
using NumeratorSamples = Matrix<Samples>;  // by unknown, then input phase, both from 0

struct NetworkSamples {
    int points = 1;  // M
    Real radius = 1;
    DenominatorSamples denominator;
    NumeratorSamples numerators;
};

// Nothing when the equations are singular at one of the points. Before each point, `count_down` is
// told how many more will follow.
std::optional<NetworkSamples> SampleNetworkFunctions(const ChargeEquations& equations, int points,
                                                     Real radius,
                                                     const std::function<void(int)>& count_down);

}  // namespace ohmwork::varnel
