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

// The pixel of each point; none for a point at or behind the eye.
std::vector<std::optional<Point>> ProjectPoints(const Figure& figure, const View& view);

// The polygon numbers from far to near, which is the order in which a painter hides what is behind.
// Polygons at the same depth stay in file order.
std::vector<int> DepthSortPolygons(const Figure& figure);

inline constexpr int kShadeCount = 8;

// From 0 for a polygon that faces the light to 7 for one that is edge-on to it.
int PolygonShade(const Figure& figure, const PolygonRecord& polygon);

}  // namespace ohmwork::trivane
