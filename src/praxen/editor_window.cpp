/*
 * Turns grid points into pixels and decides what lies in the visible part of the grid. It keeps no
 * state: a changed window or edge is returned for the caller to store.
 */
#include "praxen/editor_window.h"

#include <algorithm>

namespace ohmwork::praxen {

EditorWindow WindowForScreen(int width, int height) {
    constexpr int kSpareWidth = 16;
    constexpr int kSpareHeight = 24;
    return {.columns = (width - kSpareWidth) / kGridStep,
            .rows = (height - kSpareHeight) / kGridStep};
}

EditorWindow CentredOn(EditorWindow window, Point p) {
    // With 39 columns, x = 120 would put the origin at 101; it is held at 89, so that the last
    // visible column is 127.
    window.origin = {std::clamp(p.x - window.columns / 2, 0, kGridSize - window.columns),
                     std::clamp(p.y - window.rows / 2, 0, kGridSize - window.rows)};
    return window;
}

Point PointToPixel(const EditorWindow& window, Point p) {
    const auto [x, y] = p - window.origin;
    // The origin is in the lowest visible row, so with 20 rows it lands on pixel (16,320).
    return {(x + 1) * kGridStep, (window.rows - y) * kGridStep};
}

bool ElementInWindow(const EditorWindow& window, const Element& element) {
    const Rect widened =
        RectBetween(window.origin - Point{1, 0}, window.LastVisible() + Point{1, 1});
    // Points 1 and 4 are opposite corners, so they answer for the other two.
    return widened.Contains(element.points.front()) && widened.Contains(element.points.back());
}

bool HasCellBeyond(const EditorWindow& window, Edge edge) {
    const Point last = window.LastVisible();
    return edge.vertical ? edge.a.x < last.x : edge.a.y < last.y;
}

bool HasCellOnBothSides(const EditorWindow& window, Edge edge) {
    return HasCellBeyond(window, edge) &&
           (edge.vertical ? edge.a.x > window.origin.x : edge.a.y > window.origin.y);
}

std::optional<Edge> NextEdge(const EditorWindow& window, Edge edge, Direction direction) {
    const Point first = window.origin;
    const Point last = window.LastVisible();
    const auto [a, vertical] = edge;
    switch (direction) {
        case Direction::kLeft:
            if (a.x <= first.x) break;
            return Edge{a - Point{1, 0}, vertical};
        case Direction::kRight:
            if (edge.B().x >= last.x) break;
            return Edge{a + Point{1, 0}, vertical};
        case Direction::kUp:
            // From the horizontal edge at (70,70), up gives the vertical one there, then the
            // horizontal one at (70,71). A vertical edge in the last column has no visible
            // horizontal edge to turn into.
            if (a.x >= last.x || a.y >= last.y) break;
            return Edge{vertical ? edge.B() : a, !vertical};
        case Direction::kDown:
            if (a.x >= last.x || (!vertical && a.y <= first.y)) break;
            return Edge{vertical ? a : a - Point{0, 1}, !vertical};
    }
    return std::nullopt;
}

}  // namespace ohmwork::praxen
