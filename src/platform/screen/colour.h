#pragma once

#include <array>
#include <cstdint>

namespace ohmwork {

// In text, one of the sixteen colours below; in graphics, an entry of the mode's palette.
using Colour = int;

inline constexpr Colour kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5,
                        kBrown = 6, kLightGrey = 7, kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10,
                        kLightCyan = 11, kLightRed = 12, kLightMagenta = 13, kYellow = 14,
                        kWhite = 15;

struct Rgb {
    std::uint8_t red, green, blue;
};

constexpr Rgb ToRgb(Colour colour) {
    const auto level = [colour](int bit) {
        return static_cast<std::uint8_t>(((colour & bit) != 0 ? 0xAA : 0) +
                                         (colour >= 8 ? 0x55 : 0));
    };
    if (colour == kBrown) return {0xAA, 0x55, 0};
    return {level(kRed), level(kGreen), level(kBlue)};
}

// The colour that each pixel value shows.
using Palette = std::array<Colour, 16>;

// The look of a text cell: the foreground in bits 0-3, the background in bits 4-6, and blinking.
using Attribute = std::uint8_t;
inline constexpr Attribute kBlink = 0x80;

constexpr Attribute MakeAttribute(Colour foreground, Colour background) {
    return static_cast<Attribute>((foreground & 15) | (background & 7) << 4);
}
constexpr Colour Foreground(Attribute attribute) { return attribute & 15; }
constexpr Colour Background(Attribute attribute) { return attribute >> 4 & 7; }

inline constexpr Attribute kNormalText = MakeAttribute(kLightGrey, kBlack);

}  // namespace ohmwork
