/*
 * Trims, rewrites and evaluates polynomials whose coefficients are stored from the constant term
 * up.
 */
#include "varnel/polynomial.h"

#include <algorithm>

namespace ohmwork::varnel {

void CleanCoefficients(NetworkPolynomial& polynomial, Real dispersion) {
    std::vector<Real>& a = polynomial.coefficients;
    Real largest = 0;
    for (const Real coefficient : a) largest = std::max(largest, Abs(coefficient));
    // A largest of 2 and a dispersion of 1e12 give 2e-12. If all are 0, so is this, and a single 0
    // remains.
    const Real threshold = largest / dispersion;
    for (Real& coefficient : a) {
        if (Abs(coefficient) < threshold) coefficient = 0;
    }
    while (a.size() > 1 && a.back() == 0) a.pop_back();
}

NetworkPolynomial Spread(const NetworkPolynomial& in_z, int phases) {
    if (in_z.IsZero()) return {};
    // With 2 phases and an offset of 1, 2 + 3z becomes {0, 2, 0, 3}.
    std::vector<Real> in_w(in_z.Degree() * phases + in_z.phase_offset + 1);
    for (int k = 0; k <= in_z.Degree(); ++k) {
        in_w[k * phases + in_z.phase_offset] = in_z.coefficients[k];
    }
    return {in_w};
}

// Horner's scheme, from the top down. It does not apply phase_offset, which Spread turns into
// coefficients.
Complex EvaluateOnUnitCircle(const NetworkPolynomial& polynomial, Real angle) {
    const Complex x = Polar(1, angle);
    Complex value;
    for (int k = polynomial.Degree(); k >= 0; --k) {
        value = value * x + Complex{polynomial.coefficients[k]};
    }
    return value;
}

}  // namespace ohmwork::varnel
