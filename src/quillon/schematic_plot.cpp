/*
 * Draws and erases the marks of a schematic by filling rectangles and pasting symbol pictures. The
 * fixed rectangles are relative to the cursor and are shifted by its point before use.
 */
#include "quillon/schematic_plot.h"

namespace ohmwork::quillon {
namespace {

using picture::kInk;
using picture::kPaper;

// All count from the cursor's point.
constexpr Rect kCross{-2, -1, 3, 1};
// Both edges of a Rect count, so the hole covers columns 0 and 1 of row 0. Cut out of the two
// crossed bars, it leaves two pixels on each of the four sides.
constexpr Rect kNodeHeight{0, -1, 1, 1}, kNodeWidth{-2, 0, 3, 0}, kNodeHole{0, 0, 1, 0};
constexpr Rect kLeftOpAmp{-63, -5, 0, 19}, kRightOpAmp{0, -5, 63, 19};

}  // namespace

void DrawLead(CgaGraphics& graphics, const Step& step, Colour colour) {
    Rect lead = RectBetween(step.from, step.to);
    if (IsVertical(step.direction)) ++lead.right;
    graphics.View().Fill(lead, {colour});
}

void DrawElement(CgaGraphics& graphics, const Step& step, const Element& element) {
    const auto way = static_cast<std::size_t>(step.direction);
    DrawLead(graphics, step, element.lead_colour);
    // Pasted after the lead, since the symbol has to cover its middle part.
    graphics.PasteImage(SymbolPicture(element.symbols[way]), step.from + element.offsets[way]);
}

void DrawNode(CgaGraphics& graphics, Point point) {
    Canvas canvas = graphics.View();
    canvas.Fill(kNodeHeight + point, {kInk});
    canvas.Fill(kNodeWidth + point, {kInk});
    canvas.Fill(kNodeHole + point, {kPaper});
}

void DrawCross(CgaGraphics& graphics, Point point, Colour colour) {
    graphics.View().Fill(kCross + point, {colour});
}

void EraseOpAmpArea(CgaGraphics& graphics, Point point, Direction direction) {
    // Up shares the box of left, and down that of right.
    const bool leftward = direction == Direction::kUp || direction == Direction::kLeft;
    graphics.View().Fill((leftward ? kLeftOpAmp : kRightOpAmp) + point, {kPaper});
}

}  // namespace ohmwork::quillon
