// The frequency response and the transient response of a transfer function.
#pragma once

#include <optional>

#include "varnel/polynomial.h"
#include "varnel/settings.h"

namespace ohmwork::varnel {

// Empty when it is beyond the range of the reals: the gain at a pole, or an unstable output.
using ResponseValue = std::optional<Real>;

struct FrequencyPoint {
    Real frequency;
    ResponseValue gain;   // dB
    ResponseValue phase;  // degrees
};

// The numerator is in z^(1/P) and the denominator in z.
FrequencyPoint FrequencyResponseAt(Real frequency, const NetworkPolynomial& numerator,
                                   const NetworkPolynomial& denominator,
                                   const AnalysisSettings& analysis,
                                   const FrequencySettings& settings);

struct TransientPoint {
    Real time;
    ResponseValue input;
    ResponseValue output;
};

// D(z) Vo = N Vi, with one step for each phase.
struct DifferenceEquation {
    std::vector<NetworkPolynomial> numerators;  // in z^(1/P), one for each output phase
    NetworkPolynomial denominator;              // in z, monic
};

inline Real PhaseDuration(const AnalysisSettings& analysis) {
    return 1 / (analysis.phases * analysis.switching_frequency);
}

// The circuit is at rest before the first point, which is at t = 0 in phase 1.
TransientPoint NextTransientPoint(const std::vector<TransientPoint>& earlier,
                                  const DifferenceEquation& equation,
                                  const AnalysisSettings& analysis,
                                  const TransientSettings& settings);

}  // namespace ohmwork::varnel
