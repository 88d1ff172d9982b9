// What the three graphs share: the plot area, its frame and grid, and the title bar.
#pragma once

#include "platform/graphics/graphics_kernel.h"
#include "varnel/settings.h"

namespace ohmwork::varnel {

struct PlotArea {
    explicit PlotArea(const GraphicsKernel& started);

    GraphicsKernel graphics;
    Rect bounds;
    Colour drawing;
    Colour grid;
    Colour highlight;
    Surface root_marker;  // an arrow whose tip is the top-left corner
    bool grid_shown = true;

    // From the first column to the last.
    int Span() const { return bounds.right - bounds.left; }

    void Line(Point from, Point to, Colour colour, LinePattern pattern = kSolidLine);
    void WriteTitleBar(std::string_view text);

    // Names the axes. The horizontal caption begins `room` characters from the right edge.
    void WriteCaptions(std::string_view vertical, std::string_view horizontal, int room);
};

struct Axis {
    double minimum;
    double maximum;
    bool logarithmic = false;

    // From 0 at the minimum to 1 at the maximum.
    double FractionAt(double value) const;
    double ValueAt(double fraction) const;
};

inline Axis AxisOver(Range range, bool logarithmic = false) {
    return {ToDouble(range.minimum), ToDouble(range.maximum), logarithmic};
}

// No axis reaches further than this, or is shorter than its reciprocal.
inline constexpr double kLargestAxis = 1e30;

// Whether the ends are in order, within reach, and far enough apart for a grid between them.
bool CanBeDrawn(const Axis& axis);

struct GraphScale {
    Rect bounds;
    Axis x;
    Axis y;

    double Column(double value) const;
    double Row(double value) const;

    // These stop at the edges of the plot area.
    int RealToPixelX(Real value) const;
    int RealToPixelY(Real value) const;
};

// Switches to graphics and draws the empty graph.
GraphScale DrawGraphFrame(PlotArea& plot, const Axis& x, const Axis& y);

}  // namespace ohmwork::varnel
