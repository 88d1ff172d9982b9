/*
 * Checks the calculations and the file readers directly, without keys or a screen. Responses and
 * generated signals are compared with closed forms or sums done by hand, and the readers are given
 * their files as text.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "dalvern/generators.h"
#include "dalvern/lti_file.h"

namespace ohmwork::dalvern {
namespace {

using std::numbers::pi;

// Poles at r exp(+-j theta) give h(n) = r^n sin((n+1) theta) / sin(theta).
TEST(Responses, OfAResonatorFollowTheClosedForm) {
    const double r = 0.95;
    const double theta = pi / 6;
    const auto pole_pair = [&](int n) {
        // Zero before n = 0 lets pole_pair(n - 2) stand for the delayed term of b(2) from the
        // first sample on.
        return n < 0 ? 0 : std::pow(r, n) * std::sin((n + 1) * theta) / std::sin(theta);
    };
    const auto h =
        ResponseToUnitImpulse({{2 * r * std::cos(theta), -r * r}, {2, 0, -3}}, 100).value();
    ASSERT_EQ(Count(h), 101);
    for (int n = 0; n <= 100; ++n) {
        EXPECT_NEAR(ToDouble(h[n]), 2 * pole_pair(n) - 3 * pole_pair(n - 2), 1e-9) << n;
    }
}

TEST(Responses, ConvolveTheImpulseResponseAsFarAsItWasComputed) {
    const auto h = ResponseToUnitImpulse({{0.5}, {1}}, 4).value();
    EXPECT_EQ(Convolution(h, {1, 1, 1}),
              (LtiSequence{1, 1.5, 1.75, 0.875, 0.4375, 0.1875, 0.0625}));
    // (1 + 2z + 3z^2)(4 - 5z)
    EXPECT_EQ(Convolution({1, 2, 3}, {4, -5}), (LtiSequence{4, 3, 2, -15}));
    EXPECT_EQ(Convolution({1, 2, 3}, {}), (LtiSequence{0, 0}));
}

TEST(Generators, SampleTheirFormulas) {
    struct Case {
        Generator generator;
        std::vector<double> samples;
    };
    // The fields after the formula are amplitude, frequency, time step and count. The cosine turns
    // by 50 / 300 of a circle each time, which gives 2, 1, -1, -2. The last two formulas get a
    // frequency of 0, and the logarithm is 2 ln(1 + 0.5n).
    for (const auto& [generator, samples] : {
             Case{{Formula::kSine, 1, 1, 0.25, 4}, {0, 1, 0, -1}},
             Case{{Formula::kCosine, 2, 50, 1.0 / 300, 4}, {2, 1, -1, -2}},
             Case{{Formula::kExponential, 3, 0, -1, 2}, {3, 3 / std::numbers::e}},
             Case{{Formula::kLogarithm, 2, 0, 0.5, 3}, {0, std::log(2.25), std::log(4)}},
         }) {
        const LtiSequence x = *Generate(generator);
        EXPECT_THAT(std::vector<double>(x.begin(), x.end()),
                    testing::Pointwise(testing::DoubleNear(1e-9), samples));
    }
}

TEST(Files, TakeAnyNotationAndReadMissingNumbersAsZero) {
    // Only the first number of a line counts, so "poles" and 7 are ignored, and the blank line is
    // skipped rather than read as a(2) = 0.
    const auto equation = ParseLtiCoefficientFile("CONSTC\n 2 poles\n  5E-1 7\n\n-3\n2\n0.25");
    EXPECT_EQ(equation->a, (LtiSequence{0.5, -3}));
    EXPECT_EQ(equation->b, (LtiSequence{0.25, 0, 0}));
    EXPECT_EQ(*ParseLtiSignalFile("SIGNAL\n3\n4\n", {"S", 0, 3}), (LtiSequence{4, 0, 0}));
}

TEST(Files, AreRefusedWithTheReason) {
    // The heading must match exactly, in case and without a trailing blank. A wrong count is
    // refused before the numbers after it are missed.
    for (const auto& [text, reason] : {
             std::pair{"constc\n0\n0\n1", "must be CONSTC"},
             {"CONSTC \n0\n0\n1", "must be CONSTC"},
             {"CONSTC\n11", "N must be a whole number from 0 to 10"},
             {"CONSTC\n0\n-1", "L must be a whole number from 0 to 100"},
             {"CONSTC\n2\n1\nhalf", "a(2): A number is needed"},
             {"CONSTC\n0\n0\n1E39", "b(0): A number must lie between"},
         }) {
        EXPECT_THAT(ParseLtiCoefficientFile(text).error(), testing::HasSubstr(reason));
    }
}

}  // namespace
}  // namespace ohmwork::dalvern
