#include "kelbrin/roots.h"

#include <algorithm>
#include <numbers>

namespace ohmwork::kelbrin {
namespace {

// On the start circle a product of 29 distances is far beyond the range of the registers.
using Wide = long double;
using Estimate = std::complex<Wide>;
using Estimates = std::vector<Estimate>;

// Highest power first: c[k] belongs to x^(n-k), and c[0] is 1.
using Monic = std::vector<Wide>;

constexpr Wide kConvergenceTolerance = 1e-6;
constexpr double kPairTolerance = 1e-5;

constexpr int SweepLimit(int degree) { return degree <= 6 ? 240 : 80; }

Monic Normalised(const Polynomial& p) {
    Monic c;
    for (const Real48 coefficient : Reversed(p)) {
        c.push_back(Wide{ToDouble(coefficient)} / ToDouble(p.back()));
    }
    return c;
}

// The circle takes no account of c[1], and for x^2 + 3x it shrinks to a point. The radius 2|c[1]|
// then encloses all the roots.
Wide StartRadius(const Monic& c, int n) {
    if (n < 2) return 0;
    Wide radius = 0;
    for (int k = 2; k <= n; ++k)
        radius = std::max(radius, n * std::pow(std::abs(c[k]), Wide{1} / k));
    return radius < kConvergenceTolerance * std::abs(c[1]) ? 2 * std::abs(c[1]) : radius;
}

// The circle is turned a quarter step, for a start symmetric about the real axis would stay so.
Estimates StartEstimates(const Monic& c, int n) {
    const Wide radius = StartRadius(c, n);
    Estimates z(n);
    for (int j = 0; j < n; ++j) {
        z[j] = std::polar(radius, (2 * j + Wide{0.5}) * std::numbers::pi_v<Wide> / n);
    }
    return z;
}

Estimate EvaluateAtEstimate(const Monic& c, Estimate z) {
    Estimate value = 0;
    for (const Wide coefficient : c) value = value * z + coefficient;
    return value;
}

Estimate ProductOfDifferences(const Estimates& z, int j) {
    Estimate product = 1;
    for (int i = 0; i < std::ssize(z); ++i) {
        if (i != j) product *= z[j] - z[i];
    }
    return product;
}

// Estimates coincide on the roots of x^n. Any higher floor under the divisor would shrink the
// corrections of small roots, and pass them off as converged.
Estimate ComputeCorrection(Estimate value, Estimate product) {
    return value * std::conj(product) /
           std::max(std::norm(product), std::numeric_limits<Wide>::min());
}

bool TestConvergence(Estimate correction) {
    return std::abs(correction.real()) <= kConvergenceTolerance &&
           std::abs(correction.imag()) <= kConvergenceTolerance;
}

void ApplyCorrections(Estimates& z, const Estimates& corrections) {
    for (int j = 0; j < std::ssize(z); ++j) z[j] -= corrections[j];
}

// An estimate that has run away raises an overflow.
double Narrowed(Wide value) {
    if (!std::isfinite(static_cast<double>(value))) throw RunError{ErrorCode::kOverflow};
    return static_cast<double>(value);
}

bool AreConjugate(Root a, Root b) {
    return std::abs(a.real() - b.real()) < kPairTolerance &&
           std::abs(a.imag() + b.imag()) < kPairTolerance;
}

}  // namespace

RootEstimates RootFinder(const Polynomial& p) {
    const int n = Degree(p);
    const Monic c = Normalised(p);
    Estimates z = StartEstimates(c, n);
    Estimates corrections(n);
    RootEstimates found;
    for (int step = 1; step < SweepLimit(n); ++step) {
        for (int j = 0; j < n; ++j) {
            corrections[j] =
                ComputeCorrection(EvaluateAtEstimate(c, z[j]), ProductOfDifferences(z, j));
        }
        found.converged = std::ranges::all_of(corrections, TestConvergence);
        if (found.converged) break;
        ApplyCorrections(z, corrections);
        found.steps = step;
    }
    for (const Estimate& root : z)
        found.roots.emplace_back(Narrowed(root.real()), Narrowed(root.imag()));
    return found;
}

std::vector<ConjugatePairFactor> ConjugateFactors(const std::vector<Root>& roots) {
    std::vector<ConjugatePairFactor> factors;
    std::vector<bool> paired(roots.size());
    for (std::size_t j = 0; j < roots.size(); ++j) {
        if (std::abs(roots[j].imag()) <= kPairTolerance) continue;
        for (std::size_t k = j + 1; k < roots.size() && !paired[j]; ++k) {
            if (paired[k] || !AreConjugate(roots[j], roots[k])) continue;
            paired[j] = paired[k] = true;
            factors.push_back({(roots[j] * roots[k]).real(), -(roots[j] + roots[k]).real()});
        }
    }
    return factors;
}

// A c1 that is zero to the seven decimals shown is a pair on the j-axis, whichever way it rounded.
bool IsInRightHalfPlane(ConjugatePairFactor factor) { return factor.c1 < -0.5e-7; }

ConjugatePairFactor Inverted(ConjugatePairFactor factor) {
    return {1 / factor.c0, factor.c1 / factor.c0};
}

}  // namespace ohmwork::kelbrin
