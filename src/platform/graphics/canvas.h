// The rasteriser. Everything clips, and the time that a shape takes depends only on its visible
// part.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/screen/screen.h"

namespace ohmwork {

// Sixteen pixels of a line, the highest bit first.
using LinePattern = std::uint16_t;
inline constexpr LinePattern kSolidLine = 0xFFFF, kDottedLine = 0xCCCC, kDashedLine = 0xF8F8;

// Eight rows of eight pixels, bit 7 the leftmost, tiled from the screen's corner.
using FillPattern = std::array<std::uint8_t, 8>;
inline constexpr FillPattern kSolidFill{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

enum class WriteMode { kCopy, kXor };

struct Pen {
    Colour colour = kWhite;
    LinePattern pattern = kSolidLine;
    WriteMode mode = WriteMode::kCopy;
    bool thick = false;  // three pixels wide
};

// The gaps in a brush's pattern are painted in the background colour.
struct Brush {
    Colour colour = kWhite;
    FillPattern pattern = kSolidFill;
};

// A view of the graphics screen. Coordinates count from the viewport's top-left corner.
class Canvas {
public:
    explicit Canvas(Screen& screen) : Canvas(screen, screen.surface.pixels.Bounds()) {}
    Canvas(Screen& screen, Rect viewport);

    Colour Pixel(Point p) const { return surface_.pixels.At(p + origin_); }
    void Plot(Point p, const Pen& pen);
    void Line(Point from, Point to, const Pen& pen);
    void Rectangle(Rect area, const Pen& pen);
    void Outline(std::span<const Point> corners, const Pen& pen);  // open, unless its ends meet

    // Round on the monitor; the radius is in pixel widths. Angles run anticlockwise, in radians.
    void Circle(Point centre, int radius, Colour colour);
    void Arc(Point centre, int radius, double from, double to, Colour colour);

    void Fill(Rect area, const Brush& brush);
    void FillPolygon(std::span<const Point> corners, const Brush& brush);

    // Spreads from the seed until it meets the border colour.
    void FloodFill(Point seed, Colour colour, Colour border);

    // Draws the ink only, and makes the text readable.
    void Text(Point corner, std::string_view text, const Font& font, int scale, const Pen& pen);

    // Images are clipped by the screen alone.
    Surface Capture(Rect area) const { return surface_.Copy(area + origin_); }
    void Paste(Point corner, const Surface& image, WriteMode mode = WriteMode::kCopy);

private:
    void ThinLine(Point from, Point to, const Pen& pen);
    void FillSpan(int y, int left, int right, const Brush& brush);

    Surface& surface_;
    const GraphicsMode& mode_;
    Point origin_;
    Rect clip_;  // in the viewport's coordinates
};

}  // namespace ohmwork
