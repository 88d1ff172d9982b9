// Complex arithmetic in the precision of the build.
#pragma once

#include <algorithm>
#include <complex>
#include <numbers>

#include "varnel/precision.h"

namespace ohmwork::varnel {

inline constexpr Real kPi = std::numbers::pi;

// For a positive base.
inline Real RealPower(Real base, Real exponent) { return Exp(exponent * Ln(base)); }

struct Complex {
    Real re = 0;
    Real im = 0;

    friend bool operator==(Complex, Complex) = default;
};

inline Complex operator-(Complex a) { return {-a.re, -a.im}; }
inline Complex operator+(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
inline Complex operator-(Complex a, Complex b) { return {a.re - b.re, a.im - b.im}; }
inline Complex operator*(Complex a, Complex b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
inline Complex operator/(Complex a, Real b) { return {a.re / b, a.im / b}; }

// Scaled by the divisor's larger part, so that no square can overflow or vanish.
inline Complex operator/(Complex a, Complex b) {
    if (Abs(b.re) >= Abs(b.im)) {
        const Real ratio = b.im / b.re;
        return Complex{a.re + a.im * ratio, a.im - a.re * ratio} / (b.re + b.im * ratio);
    }
    const Real ratio = b.re / b.im;
    return Complex{a.re * ratio + a.im, a.im * ratio - a.re} / (b.re * ratio + b.im);
}

inline Complex Conjugate(Complex a) { return {a.re, -a.im}; }
inline Complex Polar(Real modulus, Real angle) {
    return {modulus * Cos(angle), modulus * Sin(angle)};
}

inline Real Modulus(Complex a) { return std::hypot(ToDouble(a.re), ToDouble(a.im)); }

// A cheap measure of size.
inline double Magnitude(Complex a) { return std::abs(ToDouble(a.re)) + std::abs(ToDouble(a.im)); }

// Terms that cancel leave exactly 0 rather than their rounding errors, so that a transfer function
// that is zero does not come out as a polynomial of noise.
inline Complex CleanDifference(Complex a, Complex b) {
    constexpr double kNoise = 64 * Real::kEpsilon;
    const Complex difference = a - b;
    return Magnitude(difference) <= kNoise * Magnitude(a) ? Complex{} : difference;
}

// The negative real axis lies at -π.
inline Real Argument(Complex a) {
    if (a.im == 0) return a.re < 0 ? -kPi : 0;
    return std::atan2(ToDouble(a.im), ToDouble(a.re));
}

// For intermediate results that need more range or more digits than either build's reals have.
using Wide = long double;
using WideComplex = std::complex<Wide>;

inline Wide Widened(Real x) { return ToDouble(x); }
inline WideComplex Widened(Complex x) { return {Widened(x.re), Widened(x.im)}; }

// Beyond any result, and within the range of both reals.
inline constexpr Wide kFarAway = 1e37;

inline Real Narrowed(Wide x) {
    return static_cast<double>(std::isnan(x) ? kFarAway : std::clamp(x, -kFarAway, kFarAway));
}
inline Complex Narrowed(WideComplex x) { return {Narrowed(x.real()), Narrowed(x.imag())}; }

}  // namespace ohmwork::varnel
