/*
 * Draws short texts in a tiny font by XOR, so drawing the same text again at the same place takes
 * it off. The font is unpacked at compile time from one number for each character. DrawSmallText
 * passes its characters one at a time to DrawSmallChar, which drops those that do not fit.
 */
#include "pellmar/small_font_plot.h"

namespace ohmwork::pellmar {
namespace {

constexpr int kGlyphWidth = 4;
constexpr int kGlyphHeight = 6;

// From the blank on. Each hexadecimal digit is a row of pixels, the top one first.
constexpr std::array<std::uint32_t, 96> kGlyphRows{
    0x000000, 0x222020, 0x550000, 0xAFAFA0, 0x7A63E0, 0x092490, 0x6A4B50, 0x480000,  // !"#$%&'
    0x244420, 0x422240, 0x96F690, 0x027200, 0x000024, 0x007000, 0x000020, 0x012480,  // ()*+,-./
    0x699960, 0x262270, 0x6924F0, 0xE161E0, 0xAAF220, 0xF8E1E0, 0x78E960, 0xF12480,  // 01234567
    0x696960, 0x6971E0, 0x020200, 0x020024, 0x124210, 0x0F0F00, 0x421240, 0x692020,  // 89:;<=>?
    0x699870, 0x69F990, 0xE9E9E0, 0x788870, 0xE999E0, 0xF8E8F0, 0xF8E880, 0x68B960,  // @ABCDEFG
    0x99F990, 0x722270, 0x111960, 0x9ACA90, 0x8888F0, 0x9F9990, 0x9DFB90, 0x699960,  // HIJKLMNO
    0xE9E880, 0x699B70, 0xE9EA90, 0x6861E0, 0x722220, 0x999960, 0x999660, 0x999F90,  // PQRSTUVW
    0x996690, 0x552220, 0xF124F0, 0x644460, 0x084210, 0x622260, 0x250000, 0x00000F,  // XYZ[\]^_
    0x420000, 0x0E1F70, 0x8E99E0, 0x078870, 0x179970, 0x06F870, 0x34F440, 0x0F9796,  // `abcdefg
    0x8E9990, 0x202220, 0x101196, 0x89AE90, 0x222220, 0x09F990, 0x0E9990, 0x069960,  // hijklmno
    0x0E99E8, 0x079971, 0x0E8880, 0x07C3E0, 0x4F4520, 0x099970, 0x099960, 0x099F90,  // pqrstuvw
    0x096990, 0x099796, 0x0F24F0, 0x242420, 0x220220, 0x424240, 0x5A0000, 0xFFFFFF,  // xyz{|}~
};

constexpr Font kSmallFont4x6 = [] {
    Font font{kGlyphHeight};
    for (std::size_t i = 0; i < kGlyphRows.size(); ++i) {
        Glyph& glyph = font.glyphs[' ' + i];
        glyph.width = kSmallCharWidth;
        std::uint32_t rows = kGlyphRows[i];
        // The lowest digit is the bottom row, so digits are taken off from y = 5 up to 0, and each
        // goes into the high four bits of its row. For 0x123456, row 5 becomes 0x60 and row 0
        // becomes 0x10.
        for (int y = kGlyphHeight - 1; y >= 0; --y, rows >>= kGlyphWidth) {
            glyph.rows[y] = (rows & 0xF) << kGlyphWidth;
        }
    }
    return font;
}();

void DrawSmallChar(Canvas& canvas, Point bottom_left, char code) {
    constexpr Rect kRoom{0, kGlyphHeight, 639 - kGlyphWidth, 199};
    if (!kRoom.Contains(bottom_left)) return;
    canvas.Text(bottom_left - Point{0, kGlyphHeight - 1}, {&code, 1}, kSmallFont4x6, 1,
                {.mode = WriteMode::kXor});
}

}  // namespace

void DrawSmallText(Canvas& canvas, Point bottom_left, std::string_view text) {
    for (const char code : text) {
        DrawSmallChar(canvas, bottom_left, code);
        // The place moves on past a dropped character too, so the others keep their columns: from
        // x = -6 the first is left out and the second stands at 0.
        bottom_left.x += kSmallCharWidth;
    }
}

}  // namespace ohmwork::pellmar
