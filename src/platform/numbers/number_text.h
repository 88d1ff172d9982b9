// Numbers to text and back. A text is right-aligned in its width, and wider when it must be.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/numbers/real.h"
#include "platform/result.h"
#include "platform/text.h"

namespace ohmwork {

std::string FormatInteger(std::int64_t value, int width);

// "-12.500". Halves round away from zero, and a zero has no sign.
std::string FormatFixed(double value, int width, int decimals);
template <typename Format>
std::string FormatFixed(CheckedReal<Format> value, int width, int decimals) {
    return FormatFixed(ToDouble(value), width, decimals);
}

// " 1.2500E+01": a blank or a minus sign comes first.
std::string FormatScientific(double value, int decimals, int exponent_digits);

// With as many decimals as the width has room for: at least one, at most all that the type
// holds. The full width is 17 for Real48 and 23 for Real64.
template <typename Format>
std::string FormatScientific(CheckedReal<Format> value,
                             int width = 5 + Format::kDecimals + Format::kExponentDigits) {
    const int decimals = std::clamp(width - 5 - Format::kExponentDigits, 1, Format::kDecimals);
    return RightAligned(FormatScientific(ToDouble(value), decimals, Format::kExponentDigits),
                        width);
}

// Free format: a blank or a minus sign, at most seven digits and a blank: " .25 ", "-1.5E+09 ".
std::string FormatFree(double value);

// The nearest number that the width can show, in fixed or in scientific notation ("2.5E3"), as long
// as it is off by less than half the value, which 0 never is: "-0.6414" for -0.6413521 in seven.
// It rounds as FormatFixed does, and is fixed where scientific is as near: "0.2" for 0.15 in three.
std::optional<std::string> FormatInWidth(double value, int width);

// Through a picture such as "+###.##": "+" always shows the sign, and each "#" is a digit.
std::string FormatPicture(double value, std::string_view picture);

struct BadNumber {
    int position;       // of the first character that does not convert, from 1
    bool out_of_range;  // well formed, but too large for its type
};

// Leading blanks are passed over; all the rest must be the number.
Result<int, BadNumber> ParseInteger(std::string_view text, int lowest = INT16_MIN,
                                    int highest = INT16_MAX);
Result<double, BadNumber> ParseDouble(std::string_view text);

// Nothing for a text that is not a number, or has no single-precision value.
std::optional<float> ParseSingle(std::string_view text);

template <typename Real>
Result<Real, BadNumber> ParseReal(std::string_view text) {
    const auto value = ParseDouble(text);
    if (!value) return Failure{value.error()};
    if (!Real::Fits(*value)) return Failure{BadNumber{1, true}};
    return Real(*value);
}

}  // namespace ohmwork
