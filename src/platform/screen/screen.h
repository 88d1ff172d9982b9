// What the monitor shows. Programs change it; hosts only read it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/screen/colour.h"
#include "platform/screen/font.h"
#include "platform/screen/geometry.h"
#include "platform/screen/surface.h"

namespace ohmwork {

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;

struct Cell {
    char code = ' ';
    Attribute attribute = kNormalText;

    friend constexpr bool operator==(Cell, Cell) = default;
};
using Cells = Grid<Cell>;

// A character in its background's colour is a blank, on which the cursor must still show.
constexpr Cell AsSeen(Cell cell) {
    const Colour background = Background(cell.attribute);
    if (Foreground(cell.attribute) != background) return cell;
    return {' ', MakeAttribute(background ^ kLightGrey, background)};
}

inline constexpr Palette kSixteenColours{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
inline constexpr Palette kTwoColours{kBlack, kWhite};
inline constexpr std::array<Palette, 4> kFourColours{{
    {kBlack, kLightGreen, kLightRed, kYellow},
    {kBlack, kLightCyan, kLightMagenta, kWhite},
    {kBlack, kGreen, kRed, kBrown},
    {kBlack, kCyan, kMagenta, kLightGrey},
}};

struct GraphicsMode {
    int width = 0;
    int height = 0;
    int colours = 16;
    Palette palette = kSixteenColours;

    // Every mode fills a 4:3 monitor: this is a pixel's width over its height.
    constexpr double AspectRatio() const { return 4.0 * height / (3.0 * width); }

    // The pixel value for any colour number; with few colours only 0 gives the background.
    constexpr Colour Reduce(Colour colour) const {
        const Colour reduced = colour & (colours - 1);
        return reduced == 0 && (colour & 15) != 0 ? colours - 1 : reduced;
    }

    // The font of console text on this mode.
    const Font& ConsoleFont() const {
        return height <= 200 ? kFont8x8 : height <= 350 ? kFont8x14 : kFont8x16;
    }
};

inline constexpr GraphicsMode kMode640x200x2{640, 200, 2, kTwoColours};
inline constexpr GraphicsMode kMode640x350x16{640, 350};
constexpr GraphicsMode Mode320x200x4(int palette) {
    return {320, 200, 4, kFourColours[palette & 3]};
}

// Cells, the cursor and pixels all count from 0.
struct Screen {
    bool in_graphics = false;
    Cells cells{kTextColumns, kTextRows};
    Point cursor;  // not shown when it is off the screen, or in graphics
    Colour border = kBlack;
    GraphicsMode mode;
    Surface surface;
};

// The text rows from `top` to `bottom` without trailing blanks, by the place of their top edge:
// counted in cells on the text screen and in pixels in graphics.
std::map<int, std::string> ReadableRows(const Screen& screen, int top, int bottom);

// All the text on the screen, row by row, without the empty rows at the bottom.
std::string ScreenText(const Screen& screen);

enum class Blink {
    kOn,     // blinking text and the cursor show
    kOff,    // neither shows
    kStill,  // a photograph: the text without the cursor
};

// The picture in the sixteen standard colours; the text screen is 640 x 400.
Pixels RenderScreen(const Screen& screen, Blink blink);

}  // namespace ohmwork
