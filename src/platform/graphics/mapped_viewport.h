// A rectangle of the graphics screen with coordinates of the caller's choosing, y growing upward.
#pragma once

#include "platform/graphics/canvas.h"

namespace ohmwork {

struct WorldPoint {
    double x;
    double y;
};

class MappedViewport {
public:
    MappedViewport(Screen& screen, Rect viewport, WorldPoint lower_left, WorldPoint upper_right)
        : canvas_(screen, viewport), viewport_(viewport), low_(lower_left), high_(upper_right) {}

    void Line(WorldPoint from, WorldPoint to, const Pen& pen) {
        canvas_.Line(ToPixel(from), ToPixel(to), pen);
    }

private:
    Point ToPixel(WorldPoint p) const {
        return {NearestPixel((p.x - low_.x) / (high_.x - low_.x) * (viewport_.Width() - 1)),
                NearestPixel((high_.y - p.y) / (high_.y - low_.y) * (viewport_.Height() - 1))};
    }

    Canvas canvas_;
    Rect viewport_;
    WorldPoint low_;
    WorldPoint high_;
};

}  // namespace ohmwork
