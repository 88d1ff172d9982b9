#include "platform/numbers/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ohmwork {
namespace {

constexpr int kMostDecimals = 80;

// The digits of |value|. The conversion rounds a half to even; one step up in the last binary
// place makes it round away from zero, as people do, and shows in no other digit.
std::string Digits(double value, std::chars_format format, int decimals) {
    decimals = std::clamp(decimals, 0, kMostDecimals);
    double size = std::abs(value);
    const double shown = std::pow(10, decimals) * (format == std::chars_format::fixed ? size : 10);
    if (size > 1e-300 && size < 1e300 && shown < 1e13) size = std::nextafter(size, HUGE_VAL);
    std::array<char, 320 + kMostDecimals> buffer{};
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), size, format, decimals).ptr};
}

bool ShowsNegative(double value, std::string_view digits) {
    return value < 0 && digits.find_first_not_of("0.") != std::string_view::npos;
}

struct Decimal {
    std::string mantissa;
    int exponent;
};

Decimal ToDecimal(double value, int decimals) {
    const std::string digits = Digits(value, std::chars_format::scientific, decimals);
    const std::size_t mark = digits.find('e');
    if (mark == std::string::npos) return {digits, 0};
    return {digits.substr(0, mark), std::stoi(digits.substr(mark + 1))};
}

std::string ExponentSuffix(int exponent, int digits) {
    const std::string size = Concat(std::abs(exponent));
    return Concat(exponent < 0 ? "E-" : "E+", Repeated('0', digits - Length(size)), size);
}

std::string WithoutTrailingZeros(std::string digits) {
    if (digits.find('.') == std::string::npos) return digits;
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') digits.pop_back();
    return digits;
}

// Walks over the pieces of a number.
struct NumberCursor {
    std::string_view text;
    std::size_t at = std::min(text.find_first_not_of(" \t"), text.size());

    bool Take(std::string_view choices) {
        if (AtEnd() || choices.find(text[at]) == std::string_view::npos) return false;
        ++at;
        return true;
    }
    bool TakeDigits() {
        const std::size_t start = at;
        while (!AtEnd() && IsDigit(text[at])) ++at;
        return at > start;
    }
    bool AtEnd() const { return at == text.size(); }
    Failure<BadNumber> Malformed() const { return {{static_cast<int>(at) + 1, false}}; }
};

double ValueOf(std::string_view number) {
    return std::strtod(std::string(number).c_str(), nullptr);
}

// "2.5E3", as a number is typed, rather than "2.5E+3".
std::string CompactScientific(double value, int decimals) {
    std::string text = FormatScientific(value, decimals, 1);
    if (const std::size_t plus = text.find("E+"); plus != std::string::npos)
        text.erase(plus + 1, 1);
    return std::string(Trimmed(text));
}

enum Notation : bool { kScientific, kFixed };

// The step from |value| to the next number away from zero; at the largest, where there is none,
// the step below, which is as wide.
long double LastBinaryPlace(double value) {
    const double size = std::abs(value);
    const double next = std::nextafter(size, HUGE_VAL);
    return std::isfinite(next) ? next - size : size - std::nextafter(size, 0.0);
}

// Of the texts considered, the one nearest to a value that fits in the width, as long as it is off
// by less than half the value.
class NearestText {
public:
    NearestText(double value, int width) : value_(value), width_(width) {}

    void Consider(const std::string& text, Notation notation) {
        if (Length(text) > width_) return;
        const long double shown = std::strtold(text.c_str(), nullptr);
        // A text that reads back as the value itself is exact: digits beyond it would show the
        // binary fraction, not what was typed.
        const bool exact = std::strtod(text.c_str(), nullptr) == value_;
        const long double error = exact ? 0 : std::abs(shown - value_);
        if (!IsNearer(shown, error, notation)) return;
        text_ = text;
        shown_ = shown;
        notation_ = notation;
        least_error_ = error;
    }

    std::optional<std::string> Text() const { return text_; }

private:
    bool IsNearer(long double shown, long double error, Notation notation) const {
        if (!text_) return error < least_error_ || error == 0;
        if (least_error_ == 0) return false;
        if (error == 0 || error < least_error_ - tie_) return true;
        // As near: of two of a kind, the one away from zero, as a half rounds; else the fixed one,
        // which comes first.
        return error <= least_error_ + tie_ && notation == notation_ &&
               std::abs(shown) > std::abs(shown_);
    }

    double value_;
    int width_;
    // The digits typed lie anywhere within the value's last binary place, so two texts whose
    // errors differ by less are as near: 1 and 1.01 for 1.005.
    long double tie_ = LastBinaryPlace(value_);
    std::optional<std::string> text_;
    long double shown_ = 0;
    Notation notation_ = kFixed;
    long double least_error_ = std::abs(value_) / 2.0L;
};

}  // namespace

std::string FormatInteger(std::int64_t value, int width) {
    return RightAligned(Concat(value), width);
}

std::string FormatFixed(double value, int width, int decimals) {
    const std::string digits = Digits(value, std::chars_format::fixed, decimals);
    return RightAligned(Concat(ShowsNegative(value, digits) ? "-" : "", digits), width);
}

std::string FormatScientific(double value, int decimals, int exponent_digits) {
    const auto [mantissa, exponent] = ToDecimal(value, decimals);
    return Concat(value < 0 ? '-' : ' ', mantissa, ExponentSuffix(exponent, exponent_digits));
}

// The error is measured in a wider type, which holds 2E308 too.
std::optional<std::string> FormatInWidth(double value, int width) {
    if (!std::isfinite(value)) return std::nullopt;
    NearestText nearest(value, width);
    // Rounded as the other formats round; fixed first, so that scientific wins only when nearer.
    for (int decimals = 0; decimals < width; ++decimals) {
        nearest.Consider(FormatFixed(value, 0, decimals), kFixed);
    }
    for (int decimals = 0; decimals < width; ++decimals) {
        nearest.Consider(CompactScientific(value, decimals), kScientific);
    }
    if (nearest.Text()) return nearest.Text();
    // Where rounding carries past the room (9.5 to "10" in one place), the digits cut short may
    // fit. The nearest may also be the largest number below the value's power of ten (9 for 12),
    // or the next power up, whose exponent is shorter (1E-9 for 7E-10).
    const double size = std::abs(value);
    const int exponent = size > 0 ? static_cast<int>(std::floor(std::log10(size))) : 0;
    const double power = std::pow(10.0, exponent);
    const auto cut_to = [size, value](double unit) {
        const double cut = std::trunc(size / unit) * unit;
        return std::isfinite(cut) ? std::copysign(cut, value) : value;
    };
    const auto below = [power, value](double unit) { return std::copysign(power - unit, value); };
    const double above = std::isfinite(power * 10) ? std::copysign(power * 10, value) : value;
    for (int decimals = 0; decimals < width; ++decimals) {
        const double unit = std::pow(10.0, -decimals);
        for (const double shown : {cut_to(unit), below(unit), above})
            nearest.Consider(FormatFixed(shown, 0, decimals), kFixed);
    }
    for (int decimals = 0; decimals < width; ++decimals) {
        const double digit = std::pow(10.0, exponent - decimals);
        for (const double shown : {cut_to(digit), below(digit / 10), above})
            nearest.Consider(CompactScientific(shown, decimals), kScientific);
    }
    return nearest.Text();
}

std::string FormatFree(double value) {
    constexpr int kDigits = 7;
    const char sign = value < 0 ? '-' : ' ';
    const auto [mantissa, exponent] = ToDecimal(value, kDigits - 1);
    std::string plain =
        WithoutTrailingZeros(Digits(value, std::chars_format::fixed, kDigits - 1 - exponent));
    if (plain.starts_with("0.")) plain.erase(0, 1);
    if (std::abs(exponent) <= kDigits && std::ranges::count_if(plain, IsDigit) <= kDigits) {
        return Concat(sign, plain, ' ');
    }
    return Concat(sign, WithoutTrailingZeros(mantissa), ExponentSuffix(exponent, 2), ' ');
}

std::string FormatPicture(double value, std::string_view picture) {
    const std::size_t point = picture.find('.');
    const int decimals = point == std::string_view::npos ? 0 : Length(picture.substr(point + 1));
    std::string digits = Digits(value, std::chars_format::fixed, decimals);
    const char* plus = picture.starts_with('+') ? "+" : "";
    const std::string_view sign = ShowsNegative(value, digits) ? "-" : plus;
    if (digits.starts_with("0.") && sign.size() + digits.size() > picture.size())
        digits.erase(0, 1);
    return RightAligned(Concat(sign, digits), Length(picture));
}

Result<int, BadNumber> ParseInteger(std::string_view text, int lowest, int highest) {
    NumberCursor cursor{text};
    cursor.Take("+-");
    if (!cursor.TakeDigits() || !cursor.AtEnd()) return cursor.Malformed();
    const double value = ValueOf(text);
    if (value < lowest || value > highest) return Failure{BadNumber{1, true}};
    return static_cast<int>(value);
}

Result<double, BadNumber> ParseDouble(std::string_view text) {
    NumberCursor cursor{text};
    cursor.Take("+-");
    const bool has_whole_part = cursor.TakeDigits();
    const bool has_fraction = cursor.Take(".") && cursor.TakeDigits();
    if (!has_whole_part && !has_fraction) return cursor.Malformed();
    if (cursor.Take("Ee")) {
        cursor.Take("+-");
        if (!cursor.TakeDigits()) return cursor.Malformed();
    }
    if (!cursor.AtEnd()) return cursor.Malformed();
    const double value = ValueOf(text);
    if (std::isinf(value)) return Failure{BadNumber{1, true}};
    return value;
}

std::optional<float> ParseSingle(std::string_view text) {
    const auto value = ParseDouble(text);
    if (!value || std::abs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

}  // namespace ohmwork
