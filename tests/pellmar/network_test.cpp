/*
 * The root finder and the time response are held against mathematics that is known in closed form.
 * Polynomials list their coefficients from the constant term upwards, so {4, 2} is 4 + 2s with the
 * root -2. FromRoots goes the other way, from roots to coefficients, which lets a test choose the
 * roots first and then ask RootProcedure to recover them. The response tests chain both parts: the
 * roots of the denominator are passed on to TimeResponse.
 */
#include <gmock/gmock.h>

#include <functional>
#include <numbers>
#include <random>

#include "pellmar/impulse_response.h"
#include "pellmar/roots.h"

namespace ohmwork::pellmar {
namespace {

using std::numbers::pi;

// Only the real parts are kept, so complex roots must come in conjugate pairs; otherwise the
// imaginary parts that do not cancel would be lost without notice.
Coefficients FromRoots(const Roots& roots) {
    Coefficients coefficients;
    for (const ComplexNumber a : WithRoots(roots)) {
        coefficients.emplace_back(static_cast<double>(a.real()));
    }
    return coefficients;
}

// The poles lie evenly on the left half of a circle with radius `cut_off`. Order 2 gives the
// angles 3/4 pi and 5/4 pi, a conjugate pair, as FromRoots needs.
Roots Butterworth(int order, Wide cut_off) {
    Roots poles;
    for (int k = 0; k < order; ++k) {
        poles.push_back(std::polar<Wide>(cut_off, pi * (2 * k + order + 1) / (2 * order)));
    }
    return poles;
}

// The tolerance is a share of the expected value, so roots near 1e-9 are judged as strictly as
// those near 1e9. An expected 0 must be met exactly.
MATCHER(IsClose, "") {
    const auto& [found, expected] = arg;
    return std::abs(found - expected) <= 1e-8 * std::abs(expected);
}

TEST(Roots, FillTheListFromItsEnd) {
    struct Case {
        Coefficients polynomial;
        Roots roots;
    };
    // The order counts here: the roots nearest to zero stand last, as in {-3, -2, -1}. A constant
    // and a polynomial of zeros only both give an empty list.
    for (const auto& [polynomial, roots] : std::vector<Case>{
             {{1}, {}},
             {{0, 0, 0}, {}},
             {{4, 2}, {-2}},
             {{5, 2, 1}, {{-1, -2}, {-1, 2}}},
             {{0, 0, 2, 1}, {-2, 0, 0}},
             {{6, 11, 6, 1}, {-3, -2, -1}},
             {{6e-27, 11e-18, 6e-9, 1}, {-3e-9, -2e-9, -1e-9}},
             {{6e27, 11e18, 6e9, 1}, {-3e9, -2e9, -1e9}},
         }) {
        EXPECT_THAT(RootProcedure(polynomial).value(), testing::Pointwise(IsClose(), roots));
    }
}

TEST(Roots, AreFoundWhateverTheirScaleAndMultiplicity) {
    const ComplexNumber j(0, 1);
    // Multiple roots are the hard cases. Changing the constant term of (s + 0.3)^10 by 1e-11 moves
    // its roots by 0.08, the tenth root of the change, yet they have to be found to 1e-8 of their
    // size.
    for (const Roots& roots : std::vector<Roots>{
             Butterworth(7, 0.1),
             Butterworth(9, 1000),
             {-1, std::polar<Wide>(1, pi / 3), std::polar<Wide>(1, -pi / 3)},
             {-1e-6, -1e-2, -1, -1e3, -1e8},
             {-1, -1.001, -2},
             Roots(5, -1),
             Roots(10, -0.3),
             {-1.8, -1.8, -1.8, -1.8, -1.8, -1.5, 0, 0},
             {j, j, j, -j, -j, -j, -0.1, -0.1},
         }) {
        EXPECT_THAT(RootProcedure(FromRoots(roots)).value(),
                    testing::UnorderedPointwise(IsClose(), roots));
    }
}

TEST(Roots, OfALosslessNetworkLieOnTheAxis) {
    // With x for s^2 this is x^3 + 5x^2 + 6x + 1, whose three roots are real and negative, so all
    // six poles are imaginary. Their real parts must be exactly 0, since even a tiny one would let
    // the response grow or fade over a long time.
    const Roots poles = RootProcedure({1, 0, 6, 0, 5, 0, 1}).value();
    for (const ComplexNumber pole : poles) EXPECT_EQ(pole.real(), 0);
}

// Small whole coefficients are rich in symmetries that trap the iteration.
TEST(Roots, MultiplyOutToThePolynomial) {
    std::mt19937 random(1);
    for (int trial = 0; trial < 500; ++trial) {
        // Three to ten random coefficients and a leading 1 give degrees 3 to 10. The roots are not
        // known beforehand, so they are multiplied out again and compared with the coefficients.
        Coefficients polynomial(3 + trial % 8);
        // The cast comes before the subtraction; in unsigned arithmetic 0 - 2 would wrap to a huge
        // number instead of giving -2.
        for (Real48& coefficient : polynomial) coefficient = static_cast<int>(random() % 5) - 2;
        polynomial.emplace_back(1);
        const Coefficients product = FromRoots(RootProcedure(polynomial).value());
        for (int k = 0; k <= Degree(polynomial); ++k) {
            ASSERT_NEAR(ToDouble(product[k]), ToDouble(polynomial[k]), 1e-10) << trial;
        }
    }
}

TEST(ImpulseResponse, MatchesTheClosedForm) {
    using std::cos, std::exp, std::pow, std::sin;
    struct Case {
        std::string name;
        NetworkEquation equation;
        double stop_time;
        std::function<double(double)> h;
    };
    const auto ninth_power = [](double t) { return pow(t, 9) / 362880; };
    // Several cases tempt a sum of exponentials to go wrong. In "cancelled" the pole at 0.7 would
    // reach e^70 if its share were not removed. In "nearly critical" the poles are -1 and 1e-5 to
    // either side, with shares of about 50000 that almost cancel. For "high-pass" the impulse at
    // time 0 is left out, and only -e^-t is expected.
    for (const auto& [name, equation, stop_time, h] : std::vector<Case>{
             {"no poles", {}, 1, [](double) { return 0; }},
             {"zero", {{0}, {-1e6, 1}}, 1, [](double) { return 0; }},
             {"first order", {{3}, {2, 2}}, 1, [](double t) { return 1.5 * exp(-t); }},
             {"high-pass", {{0, 1}, {1, 1}}, 1, [](double t) { return -exp(-t); }},
             {"cancelled",
              {{-0.7, 1}, FromRoots({0.7, -1, -2})},
              100,
              [](double t) { return exp(-t) - exp(-2 * t); }},
             {"lossless", {{1}, {1, 0, 1}}, 100, [](double t) { return sin(t); }},
             {"slow", {{0, 1}, {1e-12, 0, 1}}, 1e7, [](double t) { return cos(t / 1e6); }},
             {"damped", {{1, 1}, {5, 2, 1}}, 5, [](double t) { return exp(-t) * cos(2 * t); }},
             {"critical", {{1}, {1, 2, 1}}, 8, [](double t) { return t * exp(-t); }},
             {"nearly critical", {{1}, {1 - 1e-10, 2, 1}}, 8, [](double t) { return t * exp(-t); }},
             {"double pole and zero",
              {{0, 1}, {2, 5, 4, 1}},
              8,
              [](double t) { return (2 - t) * exp(-t) - 2 * exp(-2 * t); }},
             {"double pair",
              {{2}, {1, 0, 2, 0, 1}},
              50,
              [](double t) { return sin(t) - t * cos(t); }},
             {"tenfold",
              {{1}, FromRoots(Roots(10, -0.3))},
              100,
              [&](double t) { return ninth_power(t) * exp(-0.3 * t); }},
             {"first instant", {{1}, FromRoots(Butterworth(10, 1e-9))}, 1, ninth_power},
             {"poles in a row",
              {{362880}, FromRoots({0, -1, -2, -3, -4, -5, -6, -7, -8, -9})},
              0.99,
              [](double t) { return pow(1 - exp(-t), 9); }},
             {"long over", {{1}, FromRoots(Butterworth(5, 1))}, 1e9, [](double) { return 0; }},
         }) {
        const Sampling sampling{300, stop_time};
        const Response response =
            TimeResponse(equation, RootProcedure(equation.denominator).value(), sampling).value();
        // Both ends of the interval are sampled, hence one value more than `samples`.
        ASSERT_EQ(response.size(), 301U);
        double peak = 0;
        double error = 0;
        for (int k = 0; k <= sampling.samples; ++k) {
            const double expected = h(k * stop_time / sampling.samples);
            peak = std::max(peak, std::abs(expected));
            error = std::max(error, std::abs(ToDouble(response[k]) - expected));
        }
        // The error is measured against the peak of the curve, because a share of each single
        // value would be too strict where a sine crosses zero. Where h is zero throughout, the
        // peak is 0 and the response must be exactly zero.
        EXPECT_LE(error, 1e-8 * peak) << name;
    }
}

}  // namespace
}  // namespace ohmwork::pellmar
