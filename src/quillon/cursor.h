// The point at which drawing goes on, and the steps that it takes.
#pragma once

#include <array>
#include <optional>

#include "platform/screen/geometry.h"

namespace ohmwork::quillon {

enum class Direction { kUp, kRight, kDown, kLeft };

constexpr bool IsVertical(Direction direction) {
    return direction == Direction::kUp || direction == Direction::kDown;
}

// Across and down, for F1 to F4.
inline constexpr std::array<Point, 4> kCursorStepTable{{{64, 28}, {32, 14}, {16, 7}, {8, 7}}};
inline constexpr Rect kCursorBounds{32, 14, 608, 154};

struct Cursor {
    Point point = kCursorBounds.TopLeft();
    int step_size_number = 0;

    // Only the longest step has room for an element.
    bool TakesFullSteps() const { return step_size_number == 0; }
};

struct Step {
    Point from;
    Point to;
    Direction direction;
};

// Nothing, and the cursor stays, when the whole step would not fit within the bounds.
std::optional<Step> StepElementCursor(Cursor& cursor, Direction direction);

}  // namespace ohmwork::quillon
