/*
 * Samples a sine, cosine, exponential or logarithm at evenly spaced times. An arithmetic error at
 * one sample fails the whole signal, so no partial sequence is returned.
 */
#include "dalvern/generators.h"

namespace ohmwork::dalvern {
namespace {

constexpr Real48 kTwoPi = 6.283185307;

Real48 Shape(const Generator& generator, Real48 t) {
    switch (generator.formula) {
        // With frequency 0.25 and step 1, the first four samples are close to 0, gain, 0 and
        // -gain.
        case Formula::kSine: return Sin(kTwoPi * generator.frequency * t);
        case Formula::kCosine: return Cos(kTwoPi * generator.frequency * t);
        case Formula::kExponential: return Exp(t);
        case Formula::kLogarithm: break;
    }
    return Ln(1 + t);
}

}  // namespace

Result<LtiSequence, ErrorCode> Generate(const Generator& generator) {
    LtiSequence x(generator.samples);
    try {
        for (int j = 0; j < Count(x); ++j)
            x[j] = generator.gain * Shape(generator, j * generator.step);
    } catch (const RunError& error) {
        return Failure{error.code};
    }
    return x;
}

}  // namespace ohmwork::dalvern
