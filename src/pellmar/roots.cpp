#include "pellmar/roots.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace ohmwork::pellmar {
namespace {

constexpr int kMostIterations = 100;  // from each start
constexpr Wide kZeroTolerance = 1e-6;

// x^2 + s x + r
struct Quadratic {
    Wide r;
    Wide s;
};

// The root with + before the square root comes first.
std::array<ComplexNumber, 2> RootsOf(Quadratic factor) {
    const auto [r, s] = factor;
    const Wide discriminant = s * s - 4 * r;
    const Wide spread = std::sqrt(std::abs(discriminant));
    if (discriminant < 0) return {{{-s / 2, spread / 2}, {-s / 2, -spread / 2}}};

    // The formula would lose the smaller root by cancellation; the product r does not.
    const Wide larger = -(s + std::copysign(spread, s)) / 2;
    const Wide smaller = larger == 0 ? 0 : r / larger;
    return {std::max(larger, smaller), std::min(larger, smaller)};
}

// Newton's step on the remainder of the division of the monic a by the factor.
Quadratic BairstowStep(const Polynomial& a, Quadratic factor) {
    const auto [r, s] = factor;
    std::array<Wide, kHighestDegree + 3> b{};
    std::array<Wide, kHighestDegree + 3> c{};
    for (int k = Degree(a); k >= 0; --k) {
        b[k] = a[k].real() - s * b[k + 1] - r * b[k + 2];
        c[k] = b[k] - s * c[k + 1] - r * c[k + 2];
    }
    const Wide determinant = c[2] * c[2] + c[3] * (b[1] - c[1]);
    return {r + (b[1] * (b[1] - c[1]) + b[0] * c[2]) / determinant,
            s + (b[1] * c[2] - b[0] * c[3]) / determinant};
}

// The quotient, if the factor leaves nothing but rounding noise. The last test tells a double root
// from a simple one taken twice; it is looser, as the iteration only wanders about a repeated root.
std::optional<Polynomial> DivideExactly(const Polynomial& a, Quadratic factor) {
    const auto [plus, minus] = RootsOf(factor);
    if (!IsRoot(a, plus, kRoundingNoise) || !IsRoot(a, minus, kRoundingNoise)) return std::nullopt;
    const Polynomial rest = Deflated(a, plus);
    if (!IsRoot(rest, minus, kCoefficientRounding)) return std::nullopt;
    Polynomial quotient = Deflated(rest, minus);
    for (ComplexNumber& coefficient : quotient) coefficient.imag(0);
    return Monic(quotient);
}

// The size of S at which the terms in S^low and S^high balance. Every root is near such a radius.
Wide BalanceRadius(const Polynomial& a, int low, int high) {
    return std::pow(Size(a[low]) / Size(a[high]), 1 / Wide(high - low));
}

// The three lowest terms, or x^2 + x + 1 when the term in S^2 is too small. Frequencies count in
// units of the geometric mean of the roots.
Quadratic FirstStart(const Polynomial& a) {
    const Wide unit = BalanceRadius(a, 0, Degree(a));
    if (Size(a[2]) * unit * unit < kZeroTolerance * Size(a[0])) return {unit * unit, unit};
    return {a[0].real() / a[2].real(), a[1].real() / a[2].real()};
}

// After the first start come conjugate pairs on every balance radius, no two at the same angle.
std::vector<Quadratic> Starts(const Polynomial& a) {
    constexpr int kRounds = 4;
    constexpr Wide kGoldenAngle = 2.39996322972865332;
    std::vector<Wide> radii;
    for (int low = 0; low < Degree(a); ++low) {
        for (int high = low + 1; high <= Degree(a); ++high) {
            if (Size(a[low]) > 0 && Size(a[high]) > 0) radii.push_back(BalanceRadius(a, low, high));
        }
    }
    std::vector<Quadratic> starts{FirstStart(a)};
    for (int round = 0; round < kRounds; ++round) {
        for (const Wide radius : radii) {
            const auto angle = static_cast<double>(kGoldenAngle * starts.size());
            starts.push_back({radius * radius, 2 * radius * std::cos(angle)});
        }
    }
    return starts;
}

struct Factoring {
    Quadratic factor;
    Polynomial quotient;
};

std::optional<Factoring> FindQuadraticFactor(const Polynomial& a) {
    if (Degree(a) == 2) return Factoring{{a[0].real(), a[1].real()}, {1}};
    for (Quadratic factor : Starts(a)) {
        for (int count = 0; count < kMostIterations && std::isfinite(factor.r + factor.s);
             ++count) {
            if (const auto quotient = DivideExactly(a, factor)) return Factoring{factor, *quotient};
            factor = BairstowStep(a, factor);
        }
    }
    return std::nullopt;
}

std::optional<Roots> FactorCompletely(Polynomial a) {
    Roots roots(Degree(a));  // The places of roots at the origin stay 0.
    while (Degree(a) > 2 && Size(a[0]) == 0) a.erase(a.begin());
    while (Degree(a) >= 2) {
        const auto found = FindQuadraticFactor(a);
        if (!found) return std::nullopt;
        const auto [plus, minus] = RootsOf(found->factor);
        roots[Degree(a) - 1] = plus;
        roots[Degree(a) - 2] = minus;
        a = found->quotient;
    }
    if (Degree(a) == 1) roots[0] = -a[0];
    return roots;
}

// By Newton's method, from a point that is close already.
ComplexNumber Polished(const Polynomial& a, ComplexNumber z) {
    constexpr int kSteps = 6;
    const Polynomial derivative = DerivativeCoefficients(a);
    for (int step = 0; step < kSteps; ++step) {
        const ComplexNumber slope = EvaluateAtComplex(derivative, z);
        if (Size(slope) > 0) z -= EvaluateAtComplex(a, z) / slope;
    }
    return z;
}

// The places in the list of the roots nearest to z, in rising order.
std::vector<int> PlacesNearest(const Roots& roots, ComplexNumber z, int count) {
    std::vector<int> places(roots.size());
    std::iota(places.begin(), places.end(), 0);
    std::ranges::sort(places, {}, [&](int place) { return std::norm(roots[place] - z); });
    places.resize(count);
    std::ranges::sort(places);
    return places;
}

// The root of which those at these k places are scattered copies, if they are. A k-fold root is a
// simple root of the (k-1)th derivative, and the lower derivatives vanish there too.
std::optional<ComplexNumber> RepeatedRoot(const Polynomial& a, const Roots& scattered,
                                          const std::vector<int>& places) {
    const int k = static_cast<int>(places.size());
    Roots cluster;
    for (const int place : places) cluster.push_back(scattered[place]);
    std::vector<Polynomial> derivatives{a};
    for (int j = 1; j < k; ++j) derivatives.push_back(DerivativeCoefficients(derivatives.back()));
    const ComplexNumber root = Polished(derivatives.back(), Mean(cluster));
    for (const Polynomial& derivative : derivatives) {
        if (!IsRoot(derivative, root, kCoefficientRounding)) return std::nullopt;
    }
    if (PlacesNearest(scattered, root, k) != places) return std::nullopt;
    return root;
}

// Rounding scatters a k-fold root over a circle as wide as the kth root of the error, and shifts
// its neighbours; those are found again in what is left when the repeated roots are divided out.
Roots WithRepeatedRootsJoined(const Polynomial& a, const Roots& scattered) {
    Roots roots = scattered;
    Polynomial rest = a;
    std::vector<bool> joined(roots.size());
    for (int k = Degree(a); k >= 2; --k) {
        for (const ComplexNumber seed : scattered) {
            const std::vector<int> places = PlacesNearest(scattered, seed, k);
            if (std::ranges::any_of(places, [&](int place) { return joined[place]; })) continue;
            const auto root = RepeatedRoot(a, scattered, places);
            if (!root) continue;
            for (const int place : places) {
                roots[place] = *root;
                joined[place] = true;
                rest = Deflated(rest, *root);
            }
        }
    }
    if (Degree(rest) == Degree(a)) return roots;
    for (int place = 0; place < Degree(a); ++place) {
        if (!joined[place]) roots[place] = Polished(rest, roots[place]);
    }
    return roots;
}

// Each coefficient is compared with the size of the products that add up to it.
bool MultipliesOutTo(const Polynomial& a, const Roots& roots) {
    constexpr Wide kTolerance = 1e-8;
    Roots sizes;
    for (const ComplexNumber root : roots) sizes.emplace_back(-std::abs(root));
    const Polynomial product = WithRoots(roots);
    const Polynomial scale = WithRoots(sizes);
    for (int k = 0; k < Degree(a); ++k) {
        if (!(Size(product[k] - a[k]) <= kTolerance * Size(scale[k]))) return false;
    }
    return true;
}

// A root on an axis must not seem to lie beside it: a lossless network would look unstable.
ComplexNumber WithoutNoise(ComplexNumber root) {
    const Wide noise = kCoefficientRounding * Size(root);
    return {std::abs(root.real()) <= noise ? 0 : root.real(),
            std::abs(root.imag()) <= noise ? 0 : root.imag()};
}

}  // namespace

std::optional<Roots> RootProcedure(const Coefficients& coefficients) {
    if (coefficients.back() == 0) return Roots{};
    const Polynomial a = Monic(Widened(coefficients));
    auto roots = FactorCompletely(a);
    if (!roots) return std::nullopt;

    // Among crowded roots, joining some and leaving their neighbours would give another polynomial.
    const Roots joined = WithRepeatedRootsJoined(a, *roots);
    if (MultipliesOutTo(a, joined)) roots = joined;
    if (Degree(a) > 2) std::ranges::transform(*roots, roots->begin(), WithoutNoise);
    return roots;
}

}  // namespace ohmwork::pellmar
