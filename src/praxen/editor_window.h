// The visible part of the grid, and the ways of the cursor inside it.
#pragma once

#include <optional>

#include "praxen/drawing.h"

namespace ohmwork::praxen {

inline constexpr int kGridStep = 16;  // in pixels

struct EditorWindow {
    int columns = 0;
    int rows = 0;
    Point origin{kGridSize / 2, kGridSize / 2};  // the grid point at the lower left

    Point LastVisible() const { return origin + Point{columns - 1, rows - 1}; }
    Point Middle() const { return origin + Point{columns / 2, rows / 2}; }
};

// For a screen of this many pixels, with room for the menu line and the status line.
EditorWindow WindowForScreen(int width, int height);

// With the point in its middle, as far as the grid's border allows.
EditorWindow CentredOn(EditorWindow window, Point p);

Point PointToPixel(const EditorWindow& window, Point p);

// The margins at the sides and at the top count as inside.
bool ElementInWindow(const EditorWindow& window, const Element& element);

// Whether the window has a cell above the edge or to its right, or one on either side of it.
bool HasCellBeyond(const EditorWindow& window, Edge edge);
bool HasCellOnBothSides(const EditorWindow& window, Edge edge);

enum class Direction { kLeft, kRight, kUp, kDown };

// Left and right go a whole cell. Up and down go half of one, so that horizontal and vertical
// edges take turns. Nothing at the window's border.
std::optional<Edge> NextEdge(const EditorWindow& window, Edge edge, Direction direction);

}  // namespace ohmwork::praxen
