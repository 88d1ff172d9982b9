/*
 * Draws a figure by painting its polygons one over another in the order of their depth. The points
 * are projected and the polygons sorted before the screen is cleared. With light, each polygon
 * sets its own brush and pen; without it, all share one pair.
 */
#include "trivane/figure_plot.h"

#include "trivane/projection.h"

namespace ohmwork::trivane {
namespace {

struct ShadePattern {
    FillPattern fill;
    LinePattern line;
};

constexpr std::array<ShadePattern, kShadeCount> kShadePatternTable{{
    {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFF},
    {{0xEF, 0xFF, 0xFE, 0xFF, 0xEF, 0xFF, 0xFE, 0xFF}, 0xFFFF},
    {{0xEF, 0xFE, 0xEF, 0xFE, 0xEF, 0xFE, 0xEF, 0xFE}, 0xEEEE},
    {{0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB}, 0xAAAA},
    {{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, 0xAAAA},
    {{0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}, 0x8888},
    {{0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08}, 0x8888},
    {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 0x0000},
}};

}  // namespace

void DrawFigure(GrapherScreen& screen, const Figure& figure, bool light) {
    GraphicsKernel& graphics = screen.graphics;
    ShowGrapherMessage(screen, "Calculating screen perspective ...");
    const View view{{graphics.MaxX() / 2, graphics.MaxY() / 2}, graphics.AspectRatio()};
    const ScreenPositions positions = ProjectPoints(figure, view);
    ShowGrapherMessage(screen, "Depth-sorting polygons ...");
    const PolygonOrderList order = DepthSortPolygons(figure);
    if (light) ShowGrapherMessage(screen, "Calculating polygon lighting ...");

    graphics.Clear();
    // The black filling hides whatever was drawn earlier beneath a polygon, and this is what
    // removes the hidden lines of the wire frame.
    graphics.brush = {kBlack};
    graphics.pen = {graphics.MaxColour()};
    for (const int number : order) {
        const PolygonRecord& polygon = figure.polygons[number];
        if (light) {
            // PolygonShade gives the row of the table, so its result must stay below kShadeCount.
            const ShadePattern& shade = kShadePatternTable[PolygonShade(figure, polygon)];
            graphics.brush = {graphics.MaxColour(), shade.fill};
            graphics.pen = {kBlack, shade.line};
        }
        graphics.FillPolygon(OutlineOf(polygon, positions));
    }
    // Lit polygons leave a black patterned pen behind, so the plain one is put back for later
    // drawing.
    graphics.pen = {graphics.MaxColour()};
}

}  // namespace ohmwork::trivane
