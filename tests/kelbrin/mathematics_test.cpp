/*
 * Checks the arithmetic behind the calculator without its screens: division, filter polynomials,
 * the bilinear map, root finding, conjugate factors and the Hurwitz count. Expected values come
 * from worked cases, from closed forms, or from polynomials that MultipliedOut builds out of
 * chosen roots, which the code under test then has to find or count again.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numbers>
#include <random>

#include "kelbrin/hurwitz.h"
#include "kelbrin/polynomial.h"
#include "kelbrin/roots.h"

namespace ohmwork::kelbrin {
namespace {

using Coefficients = std::vector<double>;

Coefficients Plain(const Polynomial& p) { return {p.begin(), p.end()}; }

Polynomial MultipliedOut(const std::vector<Root>& roots) {
    // Each pass multiplies by x - root: the inserted 0 shifts the coefficients up, then root times
    // the next higher one is subtracted. Going upwards, c[k + 1] is still unchanged when c[k]
    // needs it. The root 5 turns {1} into {0, 1} and then into {-5, 1}.
    std::vector<Root> c{1};
    for (const Root root : roots) {
        c.insert(c.begin(), 0);
        for (std::size_t k = 0; k + 1 < c.size(); ++k) c[k] -= root * c[k + 1];
    }
    Polynomial p;
    // Complex roots have to come in conjugate pairs, or dropping the imaginary part changes the
    // polynomial.
    for (const Root coefficient : c) p.emplace_back(coefficient.real());
    return p;
}

TEST(Algebra, DivisionGivesTheQuotientAndRemainder) {
    struct Case {
        Polynomial a, b;
        Coefficients quotient, remainder;
    };
    // A divisor longer than the dividend gives the quotient 0 and the whole dividend as remainder,
    // even with a zero on top. A constant divisor leaves a remainder with no coefficients at all.
    for (const auto& [a, b, quotient, remainder] : {
             Case{{-1, 0, 0, 1}, {-1, 1}, {1, 1, 1}, {0}},
             Case{{9, 13, 19, 5, 6}, {4, 1, 2}, {3, 1, 3}, {-3, 6}},
             Case{{1, 2}, {1, 2, 0}, {0}, {1, 2}},
             Case{{1, 2}, {2}, {0.5, 1}, {}},
         }) {
        const auto division = LongDivision(a, b);
        ASSERT_TRUE(division);
        EXPECT_EQ(Plain(division->quotient), quotient);
        EXPECT_EQ(Plain(division->remainder), remainder);
    }
}

TEST(FilterPolynomials, MatchTheTablesAndClosedForms) {
    EXPECT_EQ(Plain(Bessel(5)), (Coefficients{945, 945, 420, 105, 15, 1}));
    EXPECT_EQ(Plain(Chebychev(8)), (Coefficients{1, 0, -32, 0, 160, 0, -256, 0, 128}));
    const Polynomial bessel = Bessel(20);
    for (int k = 0; k <= 20; ++k) {
        // (2n - k)! / (2^(n-k) k! (n - k)!)
        const double exact =
            std::tgamma(41 - k) / std::ldexp(std::tgamma(k + 1) * std::tgamma(21 - k), 20 - k);
        EXPECT_NEAR(ToDouble(bessel[k]) / exact, 1, 1e-10);
    }
    EXPECT_NEAR(ToDouble(Evaluate(Chebychev(27), 0.25)), std::cos(27 * std::acos(0.25)), 1e-8);
}

TEST(Bilinear, IsExactAtTheHighestDegree) {
    // 1 becomes (x + 1)^30, and x^30 becomes (1 - x)^30.
    Polynomial p(31);
    p.front() = p.back() = 1;
    double binomial = 1;
    const Polynomial mapped = Bilinear(p, {-1, 1, 1});
    // The step updates binomial before k and so uses the old k: 1, 30, 30 * 29 / 2 = 435. The
    // products are whole numbers that a double holds exactly, and the odd powers have to cancel to
    // 0 without a tolerance.
    for (int k = 0; k <= 30; binomial = binomial * (30 - k) / (k + 1), ++k) {
        EXPECT_EQ(ToDouble(mapped[k]), k % 2 == 0 ? 2 * binomial : 0) << k;
    }
}

TEST(RootFinder, FindsKnownRoots) {
    std::vector<Root> small;
    // Eighteen roots on a circle, 20 degrees apart: neighbours lie about 0.0035 from each other,
    // well beyond the 1e-5 allowed in the match.
    for (int k = 0; k < 18; ++k) {
        small.push_back(std::polar(0.01, k * std::numbers::pi / 9));
    }
    for (const auto& roots : std::vector<std::vector<Root>>{
             {5}, {0, -3}, {1e-20, -3}, {0, 0, 0}, {-1, -1}, {{0, 1}, {0, -1}, 1e4}, small}) {
        const RootEstimates found = RootFinder(Scaled(MultipliedOut(roots), -4));
        EXPECT_TRUE(found.converged);
        ASSERT_EQ(found.roots.size(), roots.size());
        for (const Root root : roots) {
            const auto is_near = [root](Root other) { return std::abs(other - root) < 1e-5; };
            // Counting on both sides checks multiplicity: 0 given three times has to be found
            // three times.
            EXPECT_EQ(std::ranges::count_if(found.roots, is_near),
                      std::ranges::count_if(roots, is_near))
                << root << " of " << roots.size();
        }
    }
}

TEST(RootFinder, GivesTheRootsOfFilterPolynomialsOrAdmitsFailure) {
    for (int degree = 2; degree <= 20; ++degree) {
        const Polynomial p = Bessel(degree);
        const RootEstimates found = RootFinder(p);
        ASSERT_EQ(found.converged, degree <= 14) << degree;
        if (!found.converged) continue;
        const Polynomial again = MultipliedOut(found.roots);
        for (int k = 0; k <= degree; ++k) EXPECT_NEAR(ToDouble(again[k] / p[k]), 1, 1e-5) << degree;
    }
    for (int degree = 2; degree <= 27; ++degree) {
        RootEstimates found = RootFinder(Chebychev(degree));
        ASSERT_EQ(found.converged, degree <= 18) << degree;
        if (!found.converged) continue;
        // Sorted from the largest down, the order in which the closed form gives the roots as k
        // grows.
        std::ranges::sort(found.roots, {}, [](Root root) { return -root.real(); });
        for (int k = 0; k < degree; ++k) {
            const double exact = std::cos((k + 0.5) * std::numbers::pi / degree);
            EXPECT_LT(std::abs(found.roots[k] - exact), 1.5e-6) << degree;
        }
    }
}

TEST(RootFinder, GivesUpAtTheSweepLimitWithoutOverflow) {
    for (const auto& [p, steps] : {std::pair{Bessel(20), 79},
                                   {Chebychev(27), 79},
                                   {{0, 0, 0, 0, 0, 0, 1e30, 1}, 79},
                                   {{0, 0, 0, 0, 0, 1e30, 1}, 239}}) {
        const RootEstimates found = RootFinder(p);
        EXPECT_FALSE(found.converged);
        EXPECT_EQ(found.steps, steps);
    }
}

TEST(ConjugateFactors, UseEachComplexRootOnce) {
    // 1 + 2j stands twice but has one partner, so it gives one factor, x^2 - 2x + 5. The pair 3 +-
    // 1e-6 j counts as real, 7 + j has no partner, and +-3j gives x^2 + 9.
    const auto factors =
        ConjugateFactors({{1, 2}, {1, 2}, {3, 1e-6}, {3, -1e-6}, {1, -2}, {7, 1}, {0, -3}, {0, 3}});
    ASSERT_EQ(factors.size(), 2);
    EXPECT_EQ(Plain({factors[0].c0, factors[0].c1, factors[1].c0, factors[1].c1}),
              (Coefficients{5, -2, 9, 0}));
}

TEST(Hurwitz, CountsTheRightHalfPlaneRootsThatWerePutIn) {
    std::mt19937 engine(1);
    std::uniform_real_distribution<double> size(0.2, 3);
    int unstable_with_one_sign = 0;
    for (int trial = 0; trial < 600; ++trial) {
        const int rhp_pairs = trial % 3;
        std::vector<Root> roots(trial % 2, -size(engine));
        for (int pair = 0; pair < 2 + trial % 7; ++pair) {
            // The right-hand pairs get a real part of at most 0.3, so that many of these
            // polynomials still have coefficients of one sign. Those that do not are passed over,
            // and the last check makes sure that enough remain.
            const Root root{size(engine) * (pair < rhp_pairs ? 0.1 : -1), size(engine)};
            roots.insert(roots.end(), {root, std::conj(root)});
        }
        const Polynomial p = Scaled(MultipliedOut(roots), trial % 5 == 0 ? -1 : 1);
        if (rhp_pairs > 0 && !HasCoefficientsOfOneSign(p)) continue;
        ASSERT_TRUE(HasCoefficientsOfOneSign(p));
        EXPECT_EQ(CountRhpZeros(p).rhp_zeros, 2 * rhp_pairs);
        EXPECT_EQ(CountRhpZeros(p).IsHurwitz(), rhp_pairs == 0);
        unstable_with_one_sign += rhp_pairs > 0 ? 1 : 0;
    }
    EXPECT_GT(unstable_with_one_sign, 100);
}

TEST(Hurwitz, IsNotMisledByTheSizeOrRoundingOfCoefficients) {
    for (const Polynomial& p :
         {Bessel(20), Scaled(Bessel(4), 1e-30), Polynomial{5}, Polynomial{2, 1}}) {
        EXPECT_TRUE(HasCoefficientsOfOneSign(p) && CountRhpZeros(p).IsHurwitz()) << Degree(p);
    }
    // (x^2 + t)(x + 0.1) has roots on the j axis, so one element of the array comes to nothing but
    // the difference of two equal products. What rounding leaves of it has to count as zero.
    for (int tenths = 1; tenths < 30; ++tenths) {
        EXPECT_GT(CountRhpZeros(Product({tenths / 10.0, 0, 1}, {0.1, 1})).zero_elements, 0)
            << tenths;
    }
}

}  // namespace
}  // namespace ohmwork::kelbrin
