// Input signals computed from a formula.
#pragma once

#include "dalvern/lti_system.h"
#include "platform/result.h"

namespace ohmwork::dalvern {

enum class Formula {
    kSine,         // A sin(2 pi f t)
    kCosine,       // A cos(2 pi f t)
    kExponential,  // A exp(t)
    kLogarithm,    // A ln(1 + t)
};

struct Generator {
    Formula formula = Formula::kSine;
    Real48 gain = 1;
    Real48 frequency = 0;  // Hz
    Real48 step = 1;       // the time between samples
    int samples = 0;
};

// The formula at t = 0, T, 2T ...; it fails on an overflow and outside the logarithm's domain.
Result<LtiSequence, ErrorCode> Generate(const Generator& generator);

}  // namespace ohmwork::dalvern
