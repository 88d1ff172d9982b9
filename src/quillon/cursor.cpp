/*
 * Takes the cursor one step of its current size, and changes it only once the new point has passed
 * the bounds.
 */
#include "quillon/cursor.h"

namespace ohmwork::quillon {

std::optional<Step> StepElementCursor(Cursor& cursor, Direction direction) {
    const Point size = kCursorStepTable[cursor.step_size_number];
    Step step{cursor.point, cursor.point, direction};
    switch (direction) {
        case Direction::kUp: step.to.y -= size.y; break;
        case Direction::kRight: step.to.x += size.x; break;
        case Direction::kDown: step.to.y += size.y; break;
        case Direction::kLeft: step.to.x -= size.x; break;
    }
    // From (32, 14), 28 up gives y = -14, which is refused.
    if (!kCursorBounds.Contains(step.to)) return std::nullopt;
    cursor.point = step.to;
    return step;
}

}  // namespace ohmwork::quillon
