// The polynomials of a transfer function.
#pragma once

#include <string>
#include <vector>

#include "varnel/complex.h"

namespace ohmwork::varnel {

// In z or in w = z^(1/P), from the constant term up. One in z has the further factor
// w^phase_offset.
struct NetworkPolynomial {
    std::vector<Real> coefficients{Real(0)};
    int phase_offset = 0;

    int Degree() const { return static_cast<int>(coefficients.size()) - 1; }
    Real Leading() const { return coefficients.back(); }
    bool IsZero() const { return Degree() == 0 && Leading() == 0; }
};

// Makes 0 of every coefficient that is more than `dispersion` times smaller than the largest, and
// lowers the degree to match.
void CleanCoefficients(NetworkPolynomial& polynomial, Real dispersion);

// A polynomial in z, written in w.
NetworkPolynomial Spread(const NetworkPolynomial& in_z, int phases);

Complex EvaluateOnUnitCircle(const NetworkPolynomial& polynomial, Real angle);

enum class PolynomialKind {
    kDenominator,
    kPartial,  // the output in one phase, for the input in one phase
    kPhase,    // the output in one phase
    kGlobal,   // the output in all phases
};

constexpr bool IsInZ(PolynomialKind kind) {
    return kind == PolynomialKind::kDenominator || kind == PolynomialKind::kPartial;
}

// One result of an analysis.
struct NamedPolynomial {
    PolynomialKind kind = PolynomialKind::kDenominator;
    std::string name;
    NetworkPolynomial polynomial;
    int output_phase = 0;  // of a partial or phase numerator
};

}  // namespace ohmwork::varnel
