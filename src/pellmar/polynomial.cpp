/*
 * Supplies the polynomial arithmetic for roots and residues, on coefficients stored by rising
 * power. Evaluation and the root test use Horner's rule from the highest power down, while
 * Deflated works inward from both ends to the power that PowerOfLargestTerm picks.
 */
#include "pellmar/polynomial.h"

#include <numeric>

namespace ohmwork::pellmar {
namespace {

// The power k at which |a[k]| radius^k is largest, the lower one on a tie. For 6 - 5S + S^2 and
// radius 2 the terms are 6, 10 and 4, which gives 1.
int PowerOfLargestTerm(const Polynomial& a, Wide radius) {
    int power = 0;
    Wide largest = 0;
    Wide scale = 1;
    for (int k = 0; k <= Degree(a); ++k, scale *= radius) {
        const Wide term = Size(a[k]) * scale;
        if (term <= largest) continue;
        largest = term;
        power = k;
    }
    return power;
}

}  // namespace

ComplexNumber Mean(const Roots& roots) {
    return std::accumulate(roots.begin(), roots.end(), ComplexNumber()) / Wide(roots.size());
}

Polynomial Widened(const Coefficients& coefficients) {
    Polynomial a;
    for (const Real48 coefficient : coefficients) a.emplace_back(ToDouble(coefficient));
    return a;
}

Polynomial Monic(Polynomial a) {
    // Must not be 0, as everything is divided by it.
    const ComplexNumber leading = a.back();
    for (ComplexNumber& coefficient : a) coefficient /= leading;
    return a;
}

Polynomial WithRoots(const Roots& roots) {
    Polynomial a{1};
    for (const ComplexNumber root : roots) {
        // Multiplies by S; the loop then subtracts root times the old polynomial, rising so that
        // a[k + 1] is still unchanged. Roots 2 and 3 give -2, 1 and then 6, -5, 1.
        a.insert(a.begin(), 0);
        for (int k = 0; k < Degree(a); ++k) a[k] -= root * a[k + 1];
    }
    return a;
}

Polynomial DerivativeCoefficients(const Polynomial& a) {
    // Stays empty for a constant, and EvaluateAtComplex gives 0 for an empty polynomial.
    Polynomial derivative;
    for (int k = 1; k <= Degree(a); ++k) derivative.push_back(Wide(k) * a[k]);
    return derivative;
}

ComplexNumber EvaluateAtComplex(const Polynomial& a, ComplexNumber z) {
    ComplexNumber value;
    for (int k = Degree(a); k >= 0; --k) value = value * z + a[k];
    return value;
}

bool IsRoot(const Polynomial& a, ComplexNumber z, Wide tolerance) {
    const Wide radius = std::abs(z);
    Wide terms = 0;
    for (int k = Degree(a); k >= 0; --k) terms = terms * radius + Size(a[k]);
    // Without the finite test an overflowed sum would make the bound infinite, and nearly any z
    // would pass.
    return std::isfinite(terms) && Size(EvaluateAtComplex(a, z)) <= tolerance * terms;
}

// Dividing from the top spoils the smaller roots, and from the bottom the larger ones. Working from
// both ends toward the largest term spoils neither.
Polynomial Deflated(const Polynomial& a, ComplexNumber root) {
    // Coefficient a[meeting] is not read; the remainder falls there. For 6 - 5S + S^2 and root 2
    // the meeting is 1: from above quotient[1] = 1, from below quotient[0] = (0 - 6) / 2 = -3,
    // hence S - 3. A root of 0 gives a meeting of 0, so the division by root below is never
    // reached.
    const int meeting = PowerOfLargestTerm(a, std::abs(root));
    Polynomial quotient(Degree(a));
    ComplexNumber above;
    for (int k = Degree(a); k > meeting; --k) quotient[k - 1] = above = a[k] + root * above;
    ComplexNumber below;
    for (int k = 0; k < meeting; ++k) quotient[k] = below = (below - a[k]) / root;
    return quotient;
}

}  // namespace ohmwork::pellmar
