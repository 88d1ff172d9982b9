// Polynomials in working precision: the powers of a frequency soon leave the 48-bit range, and a
// cluster of roots costs many digits.
#pragma once

#include <complex>
#include <limits>
#include <span>
#include <vector>

#include "pellmar/network_equation.h"

namespace ohmwork::pellmar {

using Wide = long double;
using ComplexNumber = std::complex<Wide>;
using Polynomial = std::vector<ComplexNumber>;  // by rising power
using Roots = std::vector<ComplexNumber>;

// What rounding may leave of a sum that should be 0, as a share of the size of its terms.
inline constexpr Wide kRoundingNoise = 64 * std::numeric_limits<Wide>::epsilon();

// The same for the rounding of the typed coefficients.
inline constexpr Wide kCoefficientRounding = Real48::kEpsilon;

// Within a factor of 1.5 of the modulus, and much cheaper.
inline Wide Size(ComplexNumber z) { return std::abs(z.real()) + std::abs(z.imag()); }

ComplexNumber Mean(const Roots& roots);

Polynomial Widened(const Coefficients& coefficients);
Polynomial Monic(Polynomial a);
Polynomial WithRoots(const Roots& roots);  // monic
Polynomial DerivativeCoefficients(const Polynomial& a);
ComplexNumber EvaluateAtComplex(const Polynomial& a, ComplexNumber z);

// Whether changing each coefficient by this share could make z a root. The answer is the same on
// every frequency scale.
bool IsRoot(const Polynomial& a, ComplexNumber z, Wide tolerance);

// a / (S - root), without the remainder.
Polynomial Deflated(const Polynomial& a, ComplexNumber root);

}  // namespace ohmwork::pellmar
