/*
 * Transforms a complex signal with a radix-2 algorithm and derives magnitude and phase from the
 * result. The input is copied into one array, put into bit-reversed order and then combined in
 * place by the butterflies, which rely on that order. Both directions take the same path and
 * differ only in the sign of the angle and the final divisor.
 */
#include "lumaro/fourier.h"

#include <bit>
#include <cmath>
#include <complex>
#include <numbers>

#include "lumaro/arithmetic.h"
#include "platform/numbers/run_error.h"
#include "platform/text.h"

namespace ohmwork::lumaro {
namespace {

using Complex = std::complex<float>;

constexpr float kPi = std::numbers::pi_v<float>;

// j counts as i does, but with its carries running from the highest bit down.
void ReverseBitOrder(std::vector<Complex>& x) {
    // For 8 samples j runs 0, 4, 2, 6, 1, 5, 3, so 1 changes places with 4 and 3 with 6. The test
    // i < j makes each swap happen once; without it the second visit would undo the first.
    for (std::size_t i = 0, j = 0; i + 1 < x.size(); ++i) {
        if (i < j) std::swap(x[i], x[j]);
        std::size_t bit = x.size() / 2;
        for (; (j & bit) != 0; bit /= 2) j -= bit;
        j += bit;
    }
}

// Decimation in time: each stage joins pairs of transforms into ones of twice the length.
void RunButterflies(std::vector<Complex>& x, float sign) {
    for (std::size_t span = 1; span < x.size(); span *= 2) {
        for (std::size_t group = 0; group < x.size(); group += 2 * span) {
            for (std::size_t k = 0; k < span; ++k) {
                // The angle is worked out afresh for each k, so rounding errors don't build up
                // along a group. With a span of 2 the angles are 0 and a quarter turn.
                const float angle = sign * kPi * static_cast<float>(k) / static_cast<float>(span);
                const Complex even = x[group + k];
                const Complex odd = x[group + k + span] * std::polar(1.0F, angle);
                // Both inputs were copied out above, so the two results can overwrite them.
                x[group + k] = even + odd;
                x[group + k + span] = even - odd;
            }
        }
    }
}

// The zero cases come first, so the division never has a zero divisor. An im of 0 gives 0 even for
// a negative re, and (0, -3) gives -pi/2.
double PrincipalPhase(double re, double im) {
    if (im == 0) return 0;
    return re == 0 ? std::copysign(kPi / 2, im) : std::atan(im / re);
}

}  // namespace

Result<ComplexSamples> FastFourierTransform(const ComplexSamples& input, Direction direction) {
    const std::size_t length = input.real.size();
    if (!std::has_single_bit(length)) {
        return Failure{
            Concat("The length must be a power of two from 2 to ", kMostSamples, ", not ", length)};
    }
    // A longer imaginary part is accepted, and its samples beyond the real length are ignored.
    if (input.imaginary.size() < length) {
        return Failure{"The imaginary waveform must be at least as long as the real one"};
    }
    std::vector<Complex> x(length);
    for (std::size_t j = 0; j < length; ++j) x[j] = {input.real[j], input.imaginary[j]};

    const bool inverse = direction == Direction::kInverse;
    ReverseBitOrder(x);
    RunButterflies(x, inverse ? 1 : -1);

    // Only the inverse divides by the length, so a forward transform followed by an inverse one
    // returns to the original scale.
    const float divisor = inverse ? static_cast<float>(length) : 1;
    ComplexSamples output;
    for (const Complex sum : x) {
        // The sums are checked before the division. This error is thrown rather than returned as a
        // Failure, so it passes the form by and ends in RunForm's handler.
        if (!FitsSingle(sum.real()) || !FitsSingle(sum.imag()))
            throw RunError{ErrorCode::kOverflow};
        output.real.push_back(sum.real() / divisor);
        output.imaginary.push_back(sum.imag() / divisor);
    }
    return output;
}

Samples Magnitude(const ComplexSamples& spectrum) {
    return PairByPair(spectrum.real, spectrum.imaginary,
                      [](double re, double im) { return std::hypot(re, im); });
}

Samples Phase(const ComplexSamples& spectrum) {
    return PairByPair(spectrum.real, spectrum.imaginary, PrincipalPhase);
}

}  // namespace ohmwork::lumaro
