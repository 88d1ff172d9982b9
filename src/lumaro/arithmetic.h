// Operations sample by sample. A result that single precision does not have is a run-time error.
#pragma once

#include <optional>

#include "lumaro/waveform.h"

namespace ohmwork::lumaro {

using PairFormula = double (*)(double a, double b);

// As long as the shorter of the two.
Samples PairByPair(const Samples& a, const Samples& b, PairFormula formula);

Samples Exponential(const Samples& x);
Samples Potency(const Samples& x, float exponent);

// Nothing when a sample is negative. One below 1E-6, such as 0, counts as 1E-6.
std::optional<Samples> Logarithm(const Samples& x, int base);

// The b-th root of x^a; nothing when b rounds to an even number and some x^a is negative.
std::optional<Samples> Roots(const Samples& x, float a, float b);

}  // namespace ohmwork::lumaro
