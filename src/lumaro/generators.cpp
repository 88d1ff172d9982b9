/*
 * Fills a record by calling a formula once for each sample index. Each public function checks the
 * rules peculiar to its signal, then hands a formula to Generate, which checks the length and
 * sample period before it allocates anything. The formulas capture the settings by reference,
 * which works because Generate has finished calling them when it returns.
 */
#include "lumaro/generators.h"

#include <cmath>
#include <limits>
#include <random>

#include "platform/text.h"

namespace ohmwork::lumaro {
namespace {

constexpr float kTwoPi = 6.283186F;

template <typename Formula>
Result<Samples> Generate(const GeneratorSettings& settings, Formula sample) {
    // This must come before the cast below, since converting a negative float to an unsigned size
    // is undefined.
    if (!IsWholeBetween(settings.length, kFewestSamplesToDraw, kMostSamples)) {
        return Failure{Concat("The length must be a whole number from ", kFewestSamplesToDraw,
                              " to ", kMostSamples)};
    }
    if (settings.sample_period <= 0) return Failure{"The sample period must be above 0"};
    Samples samples(static_cast<std::size_t>(settings.length));
    for (int i = 0; i < std::ssize(samples); ++i) samples[i] = sample(static_cast<float>(i));
    return samples;
}

// At 50 Hz and a sample period of 0.001 s, sample 5 lies a quarter turn in, where the sine peaks.
float AngleAt(float i, const GeneratorSettings& settings) {
    return ToSingle(kTwoPi * settings.frequency * i * settings.sample_period);
}

}  // namespace

Result<Samples> Sine(const GeneratorSettings& settings) {
    return Generate(settings,
                    [&](float i) { return std::sin(AngleAt(i, settings)) * settings.amplitude; });
}

Result<Samples> Sinc(const GeneratorSettings& settings) {
    // The division is in floating point, so an odd length shows up as a fraction: 7 gives 3.5 and
    // is refused.
    const float half = settings.length / 2;
    if (!IsWholeBetween(half, 2, kMostSamples / 2)) {
        return Failure{Concat("The length must be an even number from 4 to ", kMostSamples)};
    }
    return Generate(settings, [&](float i) {
        // The argument is the distance from the middle, counted from 1 on both sides. For a length
        // of 8 the distances are 4, 3, 2, 1, 1, 2, 3, 4.
        const float u = AngleAt(i < half ? half - i : i - half + 1, settings);
        // A frequency of 0 makes u zero throughout. The limit of sin(u)/u is 1, so the record is
        // then flat at the amplitude instead of 0/0.
        return u == 0 ? settings.amplitude : std::sin(u) / u * settings.amplitude;
    });
}

Result<Samples> Noise(const GeneratorSettings& settings) {
    std::mt19937 random_bits(settings.seed);
    return Generate(settings, [&](float /*i*/) {
        // The upper 24 of the 32 random bits fit a float exactly, so the value can't be rounded up
        // to 1.
        const float uniform = static_cast<float>(random_bits() >> 8) * 0x1p-24F;  // below 1
        return (uniform - 0.5F) * settings.amplitude;
    });
}

Result<Samples> SquareWave(const GeneratorSettings& settings) {
    if (settings.wave_period <= 0) return Failure{"The waveform period must be above 0"};
    // Periods such as 0.01 and 0.1 are rounded in binary. Without this allowance a sample that
    // lies on an edge could fall just before it, and the half periods would be uneven.
    constexpr double kAllowance = 1.0 + 2 * std::numeric_limits<float>::epsilon();
    // With a sample period of 0.25 and a waveform period of 1 this is 0.5, so samples 0 and 1 are
    // positive, 2 and 3 negative.
    const double half_periods_per_sample = 2.0 * settings.sample_period / settings.wave_period;
    return Generate(settings, [&](float i) {
        // An even count of edges means the positive half period. The value is half the amplitude,
        // which makes the full swing equal to it.
        const double edges_passed = std::floor(i * half_periods_per_sample * kAllowance);
        return (std::fmod(edges_passed, 2) == 0 ? settings.amplitude : -settings.amplitude) / 2;
    });
}

}  // namespace ohmwork::lumaro
