/*
 * Compares the signal routines with calculations made here independently. Transforms are checked
 * against a direct sum, filters against their own recurrence, and the rest against short worked
 * values. Noise with fixed seeds supplies most of the long inputs. Several refusals come back as
 * results without a value, while arithmetic failures are expected as a thrown RunError.
 */
#include <gmock/gmock.h>

#include <complex>
#include <numbers>

#include "lumaro/arithmetic.h"
#include "lumaro/filter.h"
#include "lumaro/fourier.h"
#include "lumaro/generators.h"
#include "lumaro/waveform_file.h"

namespace ohmwork::lumaro {
namespace {

using testing::FloatNear;
using testing::Pointwise;

constexpr double kPi = std::numbers::pi;

auto Near(const Samples& expected, float tolerance = 1e-5F) {
    return Pointwise(FloatNear(tolerance), expected);
}

// A full 1024 samples are drawn and then cut, so a short result is the start of a longer one with
// the same seed. A length above 1024 would be padded with zeros.
Samples RandomSamples(int length, int seed) {
    Samples samples = *Noise({.length = 1024, .amplitude = 2, .sample_period = 1, .seed = seed});
    samples.resize(length);
    return samples;
}

ComplexSamples DirectDft(const ComplexSamples& x, double sign, double divisor) {
    const int n = static_cast<int>(x.real.size());
    ComplexSamples result;
    for (int k = 0; k < n; ++k) {
        std::complex<double> sum;
        for (int j = 0; j < n; ++j) {
            // Reducing j * k modulo n keeps the angle within one turn, where rounding is smallest:
            // for n = 1024 and j = k = 1023, 1046529 becomes 1.
            sum += std::complex<double>(x.real[j], x.imaginary[j]) *
                   std::polar(1 / divisor, sign * 2 * kPi * (j * k % n) / n);
        }
        result.real.push_back(static_cast<float>(sum.real()));
        result.imaginary.push_back(static_cast<float>(sum.imag()));
    }
    return result;
}

TEST(Transform, AgreesWithTheDirectSumOrRefusesTheLength) {
    for (int n = 2; n <= 1024; ++n) {
        SCOPED_TRACE(n);
        // The imaginary part stays at 1024 values whatever n is, so the transform has to take its
        // length from the real part.
        const ComplexSamples x{RandomSamples(n, 1), RandomSamples(1024, 2)};
        const auto forward = FastFourierTransform(x, Direction::kForward);
        ASSERT_EQ(static_cast<bool>(forward), 1024 % n == 0);
        if (!forward) continue;
        const ComplexSamples spectrum = DirectDft(x, -1, 1);
        EXPECT_THAT(forward->real, Near(spectrum.real, 5e-5F));
        EXPECT_THAT(forward->imaginary, Near(spectrum.imaginary, 5e-5F));
        const auto inverse = FastFourierTransform(x, Direction::kInverse);
        const ComplexSamples signal = DirectDft(x, 1, n);
        EXPECT_THAT(inverse->real, Near(signal.real, 2e-7F));
        EXPECT_THAT(inverse->imaginary, Near(signal.imaginary, 2e-7F));
    }
}

TEST(Transform, PhaseIsThePrincipalValue) {
    // The phase is the arctangent of imaginary over real, not a four-quadrant angle: -1 + i gives
    // -0.785398 rather than 2.356194, and -3 gives 0 rather than pi. The square of 3e30 would
    // overflow a float, so the magnitude can't be formed that way in single precision.
    const ComplexSamples z{{0, 0, 0, -1, -3, 3e30F}, {0, 3, -3, 1, 0, 0}};
    EXPECT_THAT(Phase(z), Near({0, 1.570796F, -1.570796F, -0.785398F, 0, 0}));
    EXPECT_THAT(Magnitude(z), Near({0, 3, 3, 1.414214F, 3, 3e30F}));
}

TEST(Filter, SatisfiesItsDifferenceEquation) {
    const Samples x = RandomSamples(100, 3);
    const auto at = [](const Samples& s, int j) { return j >= 0 && j < std::ssize(s) ? s[j] : 0; };
    // Each row holds the highest b index, the number of a coefficients and the output length. 147
    // is 100 inputs plus 47 delays, the whole response without feedback; 50 stops before the input
    // ends.
    for (const auto& [nr, r, length] :
         {std::array{0, 0, 100}, {47, 0, 147}, {0, 1, 3}, {5, 3, 50}, {47, 10, 1024}}) {
        DifferenceEquation equation;
        for (const float b : RandomSamples(nr + 1, 4)) equation.b.push_back(b);
        // Dividing by r keeps the sum of the magnitudes within 1, so the feedback can't grow.
        for (const float a : RandomSamples(r, 5)) equation.a.push_back(a / static_cast<double>(r));
        const Samples y = Filter(x, equation, length);
        ASSERT_EQ(std::ssize(y), length);
        for (int j = 0; j < length; ++j) {
            double sum = 0;
            for (int k = 0; k <= nr; ++k) sum += equation.b[k] * at(x, j - k);
            // Feedback is added, not subtracted, and a[0] belongs to the output one step back.
            for (int k = 1; k <= r; ++k) sum += equation.a[k - 1] * at(y, j - k);
            ASSERT_NEAR(y[j], sum, 2e-6) << nr << ' ' << r << ' ' << j;
        }
    }
}

TEST(Generators, SquareWaveEdgesSurviveTheRoundingOfThePeriods) {
    // As floats the two periods have a ratio near 10.0000004, so sample 10 falls just short of a
    // full period and would still read -1 without an allowance for rounding.
    const Samples wave =
        *SquareWave({.length = 1024, .amplitude = 2, .sample_period = 0.01F, .wave_period = 0.1F});
    for (int i = 0; i < 1024; ++i) ASSERT_EQ(wave[i], i % 10 < 5 ? 1 : -1) << i;
}

TEST(Generators, NoiseFillsItsRangeAndFollowsItsSeed) {
    const auto [lowest, highest] = std::ranges::minmax(RandomSamples(1024, 0));
    EXPECT_TRUE(lowest >= -1 && lowest < -0.98 && highest > 0.98 && highest < 1);
    EXPECT_NE(RandomSamples(8, 0), RandomSamples(8, 1));
}

TEST(Arithmetic, RootsAreReal) {
    EXPECT_THAT(*Roots({-8, 0, 27}, 1, 3), Near({-2, 0, 3}));
    EXPECT_THAT(*Roots({-8, 8}, 1, -3), Near({-0.5, 0.5}));
    // The power comes before the root: -3 becomes 9, then 3. Reducing 2/2 to 1 would give -3.
    EXPECT_THAT(*Roots({-3}, 2, 2), Near({3}));
    EXPECT_FALSE(Roots({4, -4}, 1, 2));
    EXPECT_FALSE(Roots({-4}, 1, 2.5));
}

TEST(Arithmetic, AResultWithoutAValueIsARunTimeError) {
    using enum ErrorCode;
    const std::vector<std::pair<void (*)(), ErrorCode>> cases{
        {[] { Exponential({89}); }, kOverflow},
        {[] { Potency({-2}, 0.5); }, kInvalidOperation},
        {[] { Potency({0}, -1); }, kDivisionByZero},
        {[] { Logarithm({2}, 1); }, kDivisionByZero},
        {[] { Logarithm({2}, 0); }, kInvalidOperation},
        {[] { Roots({0.5}, 1, 0); }, kDivisionByZero},
        {[] { Roots({-8}, 1, 3.2F); }, kInvalidOperation},
        {[] {
             // With b = 1 and a = 2 the output doubles at each step from 1, so sample 128 would be
             // 2^128, just past the float range.
             Filter({1}, {{1}, {2}}, 200);
         },
         kOverflow},
        {[] {
             (void)Sine({3, 1, 1e30F, 1e30F});
         },
         kOverflow},
        {[] {
             (void)FastFourierTransform({Samples(8, 3e38F), Samples(8)}, {});
         },
         kOverflow},
    };
    for (const auto& [operation, code] : cases) {
        EXPECT_THAT(operation, testing::Throws<RunError>(testing::Field(&RunError::code, code)));
    }
}

TEST(WaveformFile, ReadsBackToSevenDigits) {
    Waveform written{"", RandomSamples(1020, 6), 1.25e-9F, 2};
    written.samples.insert(written.samples.end(), {0, 3.4028234e38F, -1e-30F, 12345678});
    const auto read = ParseWaveformDataFile(WaveformDataFile(written));
    ASSERT_EQ(read->Length(), 1024);
    EXPECT_EQ(read->period, written.period);
    EXPECT_EQ(read->domain, 2);
    for (int i = 0; i < 1024; ++i) {
        // Seven digits leave a relative error of at most 5e-7, and conversion to float adds about
        // 6e-8. Zero has no tolerance and must come back exactly.
        EXPECT_NEAR(read->samples[i], written.samples[i], 6e-7 * std::abs(written.samples[i]));
    }
}

TEST(WaveformFile, TakesAnyDecimalNumberAndNothingElse) {
    // The second line is the index of the last sample, so 1 announces two samples and 1024 would
    // be one too many. The period stands before it and the domain after the samples.
    EXPECT_THAT(ParseWaveformDataFile("1e-3\n 1.0\n\t+2. \n-.5E1\n0")->samples, Near({2, -5}));
    using enum ErrorCode;
    for (const auto& [text, code] : {std::pair{"1\n1\n5\n6\n", kDiskRead},
                                     {"1\n1\n5\nsix\n1\n", kInvalidNumber},
                                     {"1\n1\n5\n\n6\n1\n", kInvalidNumber},
                                     {"1\n-1\n1\n", kInvalidNumber},
                                     {"1\n0.5\n5\n1\n", kInvalidNumber},
                                     {"1\n1024\n", kOverflow},
                                     {"1\n0\n1e39\n1\n", kOverflow}}) {
        EXPECT_EQ(ParseWaveformDataFile(text).error(), code) << text;
    }
}

}  // namespace
}  // namespace ohmwork::lumaro
