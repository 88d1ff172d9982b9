// What all of Ordane's screens work with: the PC and its 320 x 200 graphics.
#pragma once

#include <string_view>

#include "platform/graphics/graphics_kernel.h"
#include "platform/screen/small_font.h"

namespace ohmwork::ordane {

inline constexpr int kMiddleX = 160;

inline constexpr TextStyle kCentredText{&kFont8x8, 1, Align::kCentre, Align::kCentre};
inline constexpr TextStyle kSmallText{&kSmallFontSize4, 1, Align::kStart, Align::kCentre};

// Holds the PC by reference, so the Pc must outlive it, but owns its graphics kernel.
struct Display {
    Pc& pc;
    GraphicsKernel graphics;

    // Sets the kernel's text style and pen colour and leaves them set, so later drawing made
    // directly through graphics inherits them.
    void Write(Point anchor, std::string_view text, const TextStyle& style,
               Colour colour = kWhite) {
        graphics.text_style = style;
        graphics.pen.colour = colour;
        graphics.TextAt(anchor, text);
    }

    // Changes the pen colour too, so a box drawn in black leaves the pen black until the next
    // Write or Box.
    void Box(Rect area, Colour colour = kWhite) {
        graphics.pen.colour = colour;
        graphics.Rectangle(area);
    }
};

}  // namespace ohmwork::ordane
