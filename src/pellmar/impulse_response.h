// The impulse response h(t), by partial fractions.
#pragma once

#include <optional>
#include <vector>

#include "pellmar/polynomial.h"

namespace ohmwork::pellmar {

inline constexpr int kMostSamples = 600;

struct Sampling {
    int samples = 300;
    Real48 stop_time = 1;  // seconds
};

// From time 0 to the stop time, both included.
using Response = std::vector<Real48>;

// Gives nothing when a sample overflows. The impulses at time 0 of a function whose numerator is
// not of lower degree than its denominator are left out.
std::optional<Response> TimeResponse(const NetworkEquation& equation, const Roots& poles,
                                     Sampling sampling);

}  // namespace ohmwork::pellmar
