/*
 * Recovers polynomial coefficients from network functions sampled at equally spaced points on a
 * circle. The denominator comes first, because its leading coefficient `cst` must also divide the
 * numerators. For an output node, the partial numerators add up to phase numerators, and these to
 * the global one.
 */
#include "varnel/interpolation.h"

#include "platform/text.h"

namespace ohmwork::varnel {
namespace {

// Of the bits that count up to `points`, a power of two.
int BitReverse(int index, int points) {
    int reversed = 0;
    // The lowest bit of the index gets the highest weight: with 8 points, 1 becomes 4 and 3
    // becomes 4 + 2 = 6.
    for (int bit = points / 2; index > 0; index /= 2, bit /= 2) reversed += index % 2 * bit;
    return reversed;
}

// The real part of (1/M) Σ x(n) e^(-j2πnk/M), for each k.
std::vector<Real> RadixTwoFFT(std::vector<Complex> x) {
    const int points = static_cast<int>(x.size());
    // Works in place on input in natural order, halving the blocks at each pass, so the size must
    // be a power of two. One twiddle serves a whole block.
    for (int half = points / 2; half >= 1; half /= 2) {
        for (int block = 0; block < points; block += 2 * half) {
            const Complex twiddle = Polar(1, -2 * kPi * BitReverse(block / half, points) / points);
            for (int a = block; a < block + half; ++a) {
                const Complex y = x[a + half] * twiddle;
                x[a + half] = x[a] - y;
                x[a] = x[a] + y;
            }
        }
    }
    std::vector<Real> transform(points);
    // The passes leave result k at the bit-reversed position, so it is fetched from there.
    for (int k = 0; k < points; ++k) transform[k] = x[BitReverse(k, points)].re / points;
    return transform;
}

// On a circle of radius R, the transform of a polynomial's values is a(k) R^k.
NetworkPolynomial Interpolate(const NetworkSamples& circle, const Samples& values, Real cst,
                              Real dispersion) {
    std::vector<Complex> all(circle.points);
    for (int s = 0; s < circle.points; ++s) {
        // Real coefficients give conjugate values at mirrored points, so samples are needed just
        // for the upper half circle. With 8 points, all[5] is the conjugate of values[3].
        all[s] = s <= circle.points / 2 ? values[s] : Conjugate(values[circle.points - s]);
    }
    NetworkPolynomial polynomial{RadixTwoFFT(std::move(all))};
    for (int k = 0; k < circle.points; ++k) {
        // Undoes the radius and the common divisor: at radius 2, coefficient 3 is divided by 8 *
        // cst.
        polynomial.coefficients[k] /= RealPower(circle.radius, k) * cst;
    }
    CleanCoefficients(polynomial, dispersion);
    return polynomial;
}

void Add(NetworkPolynomial& sum, const NetworkPolynomial& term) {
    sum.coefficients.resize(std::max(sum.Degree(), term.Degree()) + 1);
    for (int k = 0; k <= term.Degree(); ++k) sum.coefficients[k] += term.coefficients[k];
}

}  // namespace

Denominator ComputeDenominator(const NetworkSamples& samples, Real dispersion) {
    NetworkPolynomial polynomial = Interpolate(samples, samples.denominator, 1, dispersion);
    // Dividing by the leading coefficient makes it 1. The divisor is returned too, so that
    // ComputeNumerators can apply it and leave the ratios unchanged.
    const Real cst = polynomial.Leading();
    for (Real& coefficient : polynomial.coefficients) coefficient /= cst;
    return {{PolynomialKind::kDenominator, "Denominator", polynomial}, cst};
}

Numerators ComputeNumerators(const Circuit& circuit, const NetworkSamples& samples,
                             const Denominator& denominator, int node, Real dispersion) {
    using enum PolynomialKind;
    Numerators numerators;
    NetworkPolynomial global;
    for (int i = 1; i <= circuit.phases; ++i) {
        const int unknown = circuit.unknowns.Number(node, i);
        NetworkPolynomial phase;
        for (int q = 1; q <= circuit.phases; ++q) {
            NetworkPolynomial partial;
            // Unknowns are numbered from 1 but stored from 0. Ground has no samples and leaves
            // `partial` as constructed.
            if (unknown > kGround) {
                partial = Interpolate(samples, samples.numerators[unknown - 1][q - 1],
                                      denominator.cst, dispersion);
            } else if (unknown == kInput && q == i) {
                // An output tied to the input has a transfer function of 1 within the same phase,
                // so its numerator equals the denominator.
                partial = denominator.monic.polynomial;
            }
            partial.phase_offset = PhaseOffset(i, q, circuit.phases);
            Add(phase, Spread(partial, circuit.phases));
            numerators.partial.push_back(
                {kPartial, Concat("T(", node, ',', i, ',', q, ')'), partial, i});
        }
        // Added before the phase sum is cleaned, so the global sum is built from unrounded terms
        // and is cleaned once, at the end.
        Add(global, phase);
        CleanCoefficients(phase, dispersion);
        numerators.phase.push_back({kPhase, Concat("T(", node, ',', i, ')'), phase, i});
    }
    CleanCoefficients(global, dispersion);
    numerators.global = {kGlobal, Concat("T(", node, ')'), global};
    return numerators;
}

}  // namespace ohmwork::varnel
