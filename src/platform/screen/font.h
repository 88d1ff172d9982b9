#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ohmwork {

struct Glyph {
    int width = 0;                        // up to the next character, at most 8
    std::array<std::uint8_t, 16> rows{};  // from the top; bit 7 is the leftmost pixel

    constexpr bool HasInk(int x, int y) const { return (rows[y] << x & 0x80) != 0; }
};

struct Font {
    int height = 0;
    std::array<Glyph, 256> glyphs{};

    constexpr const Glyph& operator[](char code) const {
        return glyphs[static_cast<unsigned char>(code)];
    }
    constexpr int Width(std::string_view text) const {
        int width = 0;
        for (const char code : text) width += (*this)[code].width;
        return width;
    }
};

// Made at build time by tools/make_fonts.cpp.
extern const Font kFont8x8;
extern const Font kFont8x14;
extern const Font kFont8x16;

}  // namespace ohmwork
