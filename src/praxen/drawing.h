// A drawing: elements on the edges of a square grid, whose y grows upward.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/screen/geometry.h"
#include "praxen/element_types.h"

namespace ohmwork::praxen {

inline constexpr int kGridSize = 128;
inline constexpr int kMostElements = 730;
inline constexpr int kLongestName = 5;
inline constexpr int kLongestParameters = 50;

constexpr bool OnGrid(Point p) { return RectAt({}, kGridSize, kGridSize).Contains(p); }

// A grid point as one number, x + 256 y: its form in files and lists, and its place in a sort.
using PointCode = int;
constexpr PointCode CodeOf(Point p) { return p.x + 256 * p.y; }
constexpr Point PointOf(PointCode code) { return {code % 256, code / 256}; }

// Joins two neighbouring grid points; A is the left or lower one.
struct Edge {
    Point a;
    bool vertical = false;

    constexpr Point B() const { return a + (vertical ? Point{0, 1} : Point{1, 0}); }
};

struct Element {
    const ElementType* type = nullptr;
    // The first two are the ends of its edge. The others lie one cell to the side of those, or on
    // them when the type has only two points.
    std::array<Point, 4> points{};
    std::array<int, 4> nodes{};  // as of the last node building
    std::string name;            // begins with the type's letter
    std::string parameters;

    std::span<const Point> Terminals() const { return std::span(points).first(type->point_count); }
    std::span<const int> Nodes() const { return std::span(nodes).first(type->point_count); }
    std::span<int> Nodes() { return std::span(nodes).first(type->point_count); }
};

using Drawing = std::vector<Element>;

// Point 1 is the edge's A; points 3 and 4 lie above it or to its right.
Element NewElement(const ElementType& type, Edge edge);

// False for a full drawing, and for a twin, which would cancel the other's icon on the screen.
bool HasRoomFor(const Drawing& drawing, const Element& element);

bool LiesOn(const Element& element, Edge edge);

// The element with points 3 and 4 on the other side of its edge.
Element Inverted(Element element);

// The element with its ends swapped.
Element Reflected(Element element);

// By type, then by point 2; equals keep their order.
void SortElements(Drawing& drawing);

}  // namespace ohmwork::praxen
