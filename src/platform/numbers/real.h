// Reals that raise a run-time error where a double would go on with infinity or NaN.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

#include "platform/numbers/run_error.h"

namespace ohmwork {

// Six bytes: a 40-bit significand, about eleven digits, from 2.9E-39 to 1.7E+38.
struct Format48 {
    static constexpr int kDecimals = 10;
    static constexpr int kExponentDigits = 2;
    static constexpr double kEpsilon = 0x1p-39;
    static constexpr double kLargest = 0x1.fffffffffep126;

    static constexpr double Round(double value) {
        constexpr int kSpareBits = 13;
        constexpr std::uint64_t kSpare = (1U << kSpareBits) - 1;
        if (value < 0x1p-128 && value > -0x1p-128) return 0;
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const std::uint64_t half_to_even = kSpare / 2 + ((bits >> kSpareBits) & 1);
        return std::bit_cast<double>((bits + half_to_even) & ~kSpare);
    }
};

// Double precision.
struct Format64 {
    static constexpr int kDecimals = 14;
    static constexpr int kExponentDigits = 4;
    static constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
    static constexpr double kLargest = std::numeric_limits<double>::max();

    static constexpr double Round(double value) { return value; }
};

template <typename Format>
class CheckedReal {
public:
    static constexpr double kEpsilon = Format::kEpsilon;

    static constexpr bool Fits(double value) {
        return value <= Format::kLargest && value >= -Format::kLargest;
    }

    constexpr CheckedReal() = default;
    constexpr CheckedReal(double value) {
        if (!Fits(value)) [[unlikely]] {
            Refuse(value);
        }
        value_ = Format::Round(value);
    }

    constexpr explicit operator double() const { return value_; }
    friend constexpr double ToDouble(CheckedReal x) { return x.value_; }
    friend constexpr bool operator==(CheckedReal a, CheckedReal b) { return a.value_ == b.value_; }
    friend constexpr std::partial_ordering operator<=>(CheckedReal a, CheckedReal b) {
        return a.value_ <=> b.value_;
    }

    friend constexpr CheckedReal operator-(CheckedReal x) { return -x.value_; }
    friend constexpr CheckedReal operator+(CheckedReal a, CheckedReal b) {
        return a.value_ + b.value_;
    }
    friend constexpr CheckedReal operator-(CheckedReal a, CheckedReal b) {
        return a.value_ - b.value_;
    }
    friend constexpr CheckedReal operator*(CheckedReal a, CheckedReal b) {
        return a.value_ * b.value_;
    }
    friend constexpr CheckedReal operator/(CheckedReal a, CheckedReal b) {
        if (b.value_ == 0) throw RunError{ErrorCode::kDivisionByZero};
        return a.value_ / b.value_;
    }
    constexpr CheckedReal& operator+=(CheckedReal other) { return *this = *this + other; }
    constexpr CheckedReal& operator-=(CheckedReal other) { return *this = *this - other; }
    constexpr CheckedReal& operator*=(CheckedReal other) { return *this = *this * other; }
    constexpr CheckedReal& operator/=(CheckedReal other) { return *this = *this / other; }

    friend CheckedReal Abs(CheckedReal x) { return std::abs(x.value_); }
    friend CheckedReal Sin(CheckedReal x) { return std::sin(x.value_); }
    friend CheckedReal Cos(CheckedReal x) { return std::cos(x.value_); }
    friend CheckedReal Exp(CheckedReal x) { return std::exp(x.value_); }
    friend CheckedReal Ln(CheckedReal x) {
        if (x.value_ <= 0) throw RunError{ErrorCode::kInvalidOperation};
        return std::log(x.value_);
    }

private:
    [[noreturn, gnu::noinline]] static void Refuse(double value) {
        throw RunError{std::isnan(value) ? ErrorCode::kInvalidOperation : ErrorCode::kOverflow};
    }

    double value_ = 0;
};

using Real48 = CheckedReal<Format48>;
using Real64 = CheckedReal<Format64>;

// The stored form: the exponent biased by 129 (0 for zero), then the fraction from its lowest
// byte up, with the sign in place of the implied leading bit.
using Real48Bytes = std::array<std::uint8_t, 6>;
Real48Bytes ToBytes(Real48 value);
Real48 FromBytes(const Real48Bytes& bytes);

}  // namespace ohmwork
