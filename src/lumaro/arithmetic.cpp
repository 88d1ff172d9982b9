/*
 * Computes new sample lists from one or two existing ones. The formulas work in double precision,
 * and their results are brought back to single precision as they are stored. Operations with a
 * restricted domain inspect all samples first and return nothing, so no partial result comes out.
 */
#include "lumaro/arithmetic.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers/real.h"

namespace ohmwork::lumaro {
namespace {

constexpr double kLogarithmFloor = 1e-6F;

template <typename Formula>
Samples SampleBySample(const Samples& x, Formula formula) {
    Samples result;
    for (const double sample : x) result.push_back(ToSingle(formula(sample)));
    return result;
}

double Power(double x, double exponent) {
    // std::pow would give infinity here.
    if (x == 0 && exponent < 0) throw RunError{ErrorCode::kDivisionByZero};
    return ToDouble(Real64(std::pow(x, exponent)));
}

// The remainder takes the sign of the number, so abs lets -3 count as odd; 2.5 leaves 0.5 and does
// not.
bool IsOdd(double number) { return std::abs(std::fmod(number, 2)) == 1; }

double Root(double x, double degree) {
    const double exponent = ToDouble(1 / Real64(degree));
    // std::pow has no real result for a negative base and a fractional exponent, so an odd root is
    // taken of the magnitude and the sign put back: -8 with degree 3 gives -2.
    return x < 0 && IsOdd(degree) ? -Power(-x, exponent) : Power(x, exponent);
}

}  // namespace

Samples PairByPair(const Samples& a, const Samples& b, PairFormula formula) {
    Samples result(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < result.size(); ++i) result[i] = ToSingle(formula(a[i], b[i]));
    return result;
}

Samples Exponential(const Samples& x) {
    return SampleBySample(x, [](double sample) { return std::exp(sample); });
}

Samples Potency(const Samples& x, float exponent) {
    return SampleBySample(x, [exponent](double sample) { return Power(sample, exponent); });
}

std::optional<Samples> Logarithm(const Samples& x, int base) {
    if (std::ranges::any_of(x, [](float sample) { return sample < 0; })) return std::nullopt;
    const Real64 ln_base = Ln(Real64(base));
    return SampleBySample(x, [ln_base](double sample) {
        // Dividing by the logarithm of the base changes the base: a sample of 0 is lifted to 1E-6
        // and gives about -6 in base 10.
        return ToDouble(std::log(std::max(sample, kLogarithmFloor)) / ln_base);
    });
}

std::optional<Samples> Roots(const Samples& x, float a, float b) {
    const auto has_negative_power = [a](float sample) { return Power(sample, a) < 0; };
    if (!IsOdd(std::nearbyint(b)) && std::ranges::any_of(x, has_negative_power))
        return std::nullopt;
    // The power comes before the root: 8 with a = 2 and b = 3 becomes 64 and then 4.
    return SampleBySample(x, [a, b](double sample) { return Root(Power(sample, a), b); });
}

}  // namespace ohmwork::lumaro
