/*
 * Builds the state the editor starts with: colours that suit the display, a marker picture
 * captured from the screen, and an empty sheet sized to it.
 */
#include "praxen/editor_screen.h"

namespace ohmwork::praxen {
namespace {

EditorColours ColoursFor(const GraphicsKernel& graphics) {
    if (graphics.MaxColour() == 1) return {1, 1, 1};
    if (graphics.DriverInUse() == Driver::kCga) return {2, 1, 3};
    return {kLightRed, kLightGreen, kWhite};
}

// An arrow that points up and to the right.
Surface MakeCursorMarker(GraphicsKernel& graphics, Colour outline, Colour fill) {
    constexpr std::array<Point, 8> kArrow{
        {{0, 0}, {7, 0}, {7, 7}, {5, 5}, {3, 7}, {0, 4}, {2, 2}, {0, 0}}};
    graphics.pen.colour = outline;
    graphics.brush.colour = fill;
    graphics.FillPolygon(kArrow);
    return graphics.Capture({0, 0, 7, 7});
}

}  // namespace

// The initialisers build on each other in the order the members are declared: graphics, then
// colours, then the marker.
Editor::Editor(Pc& its_pc, const GraphicsKernel& started)
    : pc(its_pc),
      graphics(started),
      colours(ColoursFor(graphics)),
      cursor_marker(MakeCursorMarker(graphics, colours.draw, colours.mark)),
      sheet(EmptySheet(graphics)) {}

Sheet EmptySheet(const GraphicsKernel& graphics) {
    Sheet sheet;
    sheet.window = WindowForScreen(graphics.MaxX() + 1, graphics.MaxY() + 1);
    // With no second value given, the edge is horizontal.
    sheet.cursor = {sheet.window.Middle()};
    return sheet;
}

}  // namespace ohmwork::praxen
