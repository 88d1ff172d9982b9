/*
 * Rotates, scales or shifts all points of a figure as one command asks. Each kind of transform
 * hands MovePoints a small function that changes one point in double precision. Polygons refer to
 * points by number, so they need no change.
 */
#include "trivane/figure.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace ohmwork::trivane {
namespace {

// A point while it is worked on, indexed by axis.
using Vector = std::array<double, 3>;

template <typename Move>
bool MovePoints(Figure& figure, const Move& move) {
    // The work is done on a copy, so a failure at a late point cannot leave the figure half moved.
    std::vector<PointRecord> moved = figure.points;
    for (PointRecord& point : moved) {
        Vector v{point.x, point.y, point.z};
        move(v);
        // This must come before the casts, since a double beyond the range of float has no defined
        // conversion.
        for (const double coordinate : v) {
            if (std::abs(coordinate) > std::numeric_limits<float>::max()) return false;
        }
        point = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
    }
    figure.points = std::move(moved);
    return true;
}

// By the right-hand rule: each axis turns the next one towards the one after.
bool RotateFigure(Figure& figure, double degrees, char axis) {
    // For 'Z', first is 0 and second is 1, so 90 degrees takes the point (1, 0, 0) to (0, 1, 0).
    const int first = (axis - 'X' + 1) % 3;
    const int second = (axis - 'X' + 2) % 3;
    const double c = std::cos(degrees / 180 * std::numbers::pi);
    const double s = std::sin(degrees / 180 * std::numbers::pi);
    return MovePoints(figure, [=](Vector& v) {
        // Both results need both old coordinates, and the first assignment overwrites one of them.
        const Vector old = v;
        v[first] = c * old[first] - s * old[second];
        v[second] = s * old[first] + c * old[second];
    });
}

bool TranslateFigure(Figure& figure, double distance, char axis) {
    return MovePoints(figure, [=](Vector& v) { v[axis - 'X'] += distance; });
}

bool ScaleFigure(Figure& figure, double factor, char axis) {
    return MovePoints(figure, [=](Vector& v) {
        for (int i = 0; i < 3; ++i) {
            if (axis == kAllAxes || i == axis - 'X') v[i] *= factor;
        }
    });
}

}  // namespace

bool TransformFigure(Figure& figure, const CommandRecord& command) {
    const auto [letter, value, axis] = command;
    if (letter == kRotate) return RotateFigure(figure, value, axis);
    if (letter == kScale) return ScaleFigure(figure, value, axis);
    return TranslateFigure(figure, value, axis);
}

}  // namespace ohmwork::trivane
