/*
 * Builds polynomials from known roots and checks that the Newton search returns those roots with
 * the right multiplicities. Found roots are matched to the expected ones by distance, so their
 * order does not matter. The cases go from well separated roots to close, multiple and perturbed
 * ones, and on to polynomials interpolated from a real network. A stall of the search is an error
 * in most tests, while one test provokes it and supplies a new estimate.
 */
#include "varnel/roots.h"

#include <complex>

#include "fixtures.h"

namespace ohmwork::varnel {
namespace {

using Roots = std::vector<std::complex<double>>;
using namespace std::complex_literals;

NetworkPolynomial WithRoots(const Roots& roots) {
    Roots a{1};
    for (const auto root : roots) {
        a.insert(a.begin(), 0);
        // Inserting a 0 in front has multiplied by z, and this loop subtracts root times the old
        // polynomial. It must go upwards, so that a[k + 1] is still the old value. For the roots 2
        // and 3: {-2, 1} becomes {0, -2, 1} and then {6, -5, 1}.
        for (std::size_t k = 0; k + 1 < a.size(); ++k) a[k] -= root * a[k + 1];
    }
    std::vector<Real> coefficients;
    // Only the real part is kept, so complex roots must be given in conjugate pairs.
    for (const auto coefficient : a) coefficients.emplace_back(coefficient.real());
    return {coefficients};
}

void ExpectRoots(RootList found, const Roots& expected, double tolerance) {
    ASSERT_EQ(found.size(), expected.size());
    for (const auto root : expected) {
        const auto distance = [root](Complex z) {
            return ToDouble(Modulus(z - Complex{root.real(), root.imag()}));
        };
        const auto nearest = std::ranges::min_element(found, {}, distance);
        EXPECT_LE(distance(*nearest), tolerance) << root;
        // A found root can serve only once, so a double root must also be found twice. This is why
        // the list is taken by value.
        found.erase(nearest);
    }
}

struct Search {
    RootList roots;
    std::multiset<int> multiplicities;
};

Search FindWithoutHelp(const NetworkPolynomial& polynomial, const RootSettings& settings = {}) {
    Search search;
    search.roots =
        NewtonRoots(polynomial, settings,
                    {[&](int, int multiplicity) { search.multiplicities.insert(multiplicity); },
                     [](const Stall&, RootSettings&) { throw std::runtime_error("stalled"); }});
    return search;
}

TEST(Roots, AreFoundWithTheirMultiplicities) {
    struct Case {
        Roots roots;
        std::multiset<int> multiplicities;
    };
    // Conjugate roots are reported one by one, and so are roots at 0: the two zeros of the third
    // case count as two single roots, not as one double root.
    for (const auto& [roots, multiplicities] : {
             Case{{0.3}, {1}},
             Case{{1, 1}, {2}},
             Case{{0, 0, -0.7, 0.2 + 0.9i, 0.2 - 0.9i}, {1, 1, 1, 1, 1}},
             Case{{-1, -1, -1, -1, -1, 0.3}, {1, 5}},
             Case{{0.9, 0.9, 0.9, 0.1 + 0.7i, 0.1 - 0.7i, 0.1 + 0.7i, 0.1 - 0.7i}, {2, 2, 3}},
         }) {
        const Search search = FindWithoutHelp(WithRoots(roots));
        ExpectRoots(search.roots, roots, 1e-8);
        EXPECT_EQ(search.multiplicities, multiplicities);
    }
}

// Of sixth order, with 0.5 dB of ripple.
Roots ChebyshevPoles(double clock_over_cut_off) {
    // The ripple of 0.5 dB enters as 10^(0.5/10) - 1 = 10^0.05 - 1, and the divisor 6 is the
    // order.
    const double v = std::asinh(1 / std::sqrt(std::pow(10, 0.05) - 1)) / 6;
    Roots poles;
    for (int k = 0; k < 6; ++k) {
        const double angle = std::numbers::pi * (2 * k + 1) / 12;
        const auto s = -std::sinh(v) * std::sin(angle) + 1i * std::cosh(v) * std::cos(angle);
        // Maps a pole from the s plane, with the cut-off at 1 rad/s, to the z plane. A higher
        // clock makes the exponent smaller, which crowds all the poles towards z = 1.
        poles.push_back(std::exp(s * 2.0 * std::numbers::pi / clock_over_cut_off));
    }
    return poles;
}

// The poles lie 0.02 apart. At the higher clock the polynomial between them is no more than the
// rounding error that a double root is allowed.
TEST(Roots, ThatLieCloseStayDistinct) {
    const Roots poles = ChebyshevPoles(100);
    ExpectRoots(FindWithoutHelp(WithRoots(poles)).roots, poles, kIsSingle ? 2e-4 : 1e-7);

    const Roots closer = ChebyshevPoles(kIsSingle ? 120 : 400);
    ExpectRoots(FindWithoutHelp(WithRoots(closer), {.error_tolerance = 1e-6}).roots, closer, 1e-3);
}

// In z^(1/3) a fivefold root in z makes three, and taking out one must not blur the others.
TEST(Roots, ThatAreMultipleSurviveEachOthersDeflation) {
    Roots roots{0.3, -0.6};
    // k modulo 3 gives the angle, so the 15 roots are five copies of each of three points, the
    // cube roots of 0.729.
    for (int k = 0; k < 15; ++k) roots.push_back(std::polar(0.9, 2 * std::numbers::pi * k / 3));
    NetworkPolynomial polynomial = WithRoots(roots);
    for (int k = 0; k < polynomial.Degree(); ++k) {
        // Imitates rounding errors in a repeatable way. The leading coefficient is left alone, and
        // the constant term does not change either, because sin 0 is 0.
        polynomial.coefficients[k] += 20 * Real::kEpsilon * std::sin(k * k);
    }
    const Search search = FindWithoutHelp(polynomial);
    EXPECT_EQ(search.multiplicities, (std::multiset{1, 1, 5, 5, 5}));
    ExpectRoots(search.roots, roots, 1e-7);
}

TEST(Roots, OfEqualSectionsAreMultipleDespiteInterpolation) {
    for (int sections = 2; sections <= 8; ++sections) {
        const Search search =
            FindWithoutHelp(Analyse(EqualSections(sections), 2)->denominator.monic.polynomial);
        // Exactly one root may have the multiplicity of the number of sections.
        EXPECT_EQ(search.multiplicities.count(sections), 1);
        // Each section contributes a root at 0.5; all further roots are expected at 0, the value
        // that a new vector holds.
        Roots expected(search.roots.size());
        std::fill_n(expected.begin(), sections, 0.5);
        ExpectRoots(search.roots, expected, 1e-8);
    }
}

TEST(Roots, ALevelTangentLeadsToTheDialog) {
    int stalls = 0;
    // The polynomial is z^2 + 1, whose derivative 2z is 0 at the estimate, so the first step has
    // no direction. The callback changes the working settings, and the search goes on from 1 + 1j.
    const RootList roots = NewtonRoots(WithRoots({1i, -1i}), {.estimate = {0, 0}},
                                       {[](int, int) {},
                                        [&](const Stall& stall, RootSettings& working) {
                                            ++stalls;
                                            EXPECT_EQ(stall.derivative_magnitude, 0);
                                            working.estimate = {1, 1};
                                        }});
    EXPECT_EQ(stalls, 1);
    ExpectRoots(roots, {1i, -1i}, 1e-9);
}

TEST(Roots, MapIntoThePhasePlane) {
    // Each root gives its two square roots: -2j gives 1 - 1j and -1 + 1j, and a root at 0 gives
    // two zeros. That makes eight; the ninth is one more zero, which goes with the argument 1.
    ExpectRoots(MapRootsToPhasePlane({{-1, 0}, {0.25, 0}, {0, 0}, {0, -2}}, 1, 2),
                {0, 1i, -1i, 0.5, -0.5, 0, 0, 1.0 - 1i, -1.0 + 1i}, 1e-10);
}

}  // namespace
}  // namespace ohmwork::varnel
