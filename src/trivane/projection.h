// How a figure looks from an eye on the X axis, ten units in front of the screen.
#pragma once

#include <optional>
#include <vector>

#include "platform/screen/geometry.h"
#include "trivane/figure.h"

namespace ohmwork::trivane {

struct View {
    Point centre;
    double aspect_ratio;  // a pixel's width over its height
};

// In whole pixels, held in doubles so that no size can wrap around.
struct ScreenPosition {
    double x;
    double y;
};

// None for a point at or behind the eye.
using ScreenPositions = std::vector<std::optional<ScreenPosition>>;
ScreenPositions ProjectPoints(const Figure& figure, const View& view);

// The corners to draw at. What lies too far off the screen for a coordinate is cut away, and
// nothing is left of a polygon with a corner at or behind the eye.
std::vector<Point> OutlineOf(const PolygonRecord& polygon, const ScreenPositions& positions);

// The polygon numbers from far to near, which is the order in which a painter hides what is behind.
// Polygons at the same depth stay in file order.
using PolygonOrderList = std::vector<int>;
PolygonOrderList DepthSortPolygons(const Figure& figure);

inline constexpr int kShadeCount = 8;

// From 0 for a polygon that faces the light to 7 for one that is edge-on to it.
int PolygonShade(const Figure& figure, const PolygonRecord& polygon);

}  // namespace ohmwork::trivane
