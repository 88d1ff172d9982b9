/*
 * Turns a figure in space into pixel outlines, a drawing order and shades. ProjectPoints maps the
 * points once, and OutlineOf then looks up each polygon's corners in that list by index, so both
 * must be given the same figure. DepthSortPolygons and PolygonShade work from the untouched 3D
 * points instead and need no projection. Larger x is nearer to the eye throughout.
 */
#include "trivane/projection.h"

#include <numbers>

namespace ohmwork::trivane {
namespace {

constexpr int kEyeDistance = 10;
constexpr double kDepthStepsPerUnit = 1000;
// Small enough for a 32-bit int, so a clipped coordinate can be turned into a pixel number without
// overflow.
constexpr double kFarOffScreen = 1e8;
// A right angle split into kShadeCount equal steps, about 0.196 radians each.
constexpr float kShadeStep = std::numbers::pi / 2 / kShadeCount;

// In double: coordinates reach 3.4E38, so an edge reaches 6.8E38 and the squared length of a
// normal 3E156, far beyond a single-precision real and well inside a double.
struct Vector {
    double x, y, z;
};

constexpr Vector kLightVector{-0.904534F, -0.10050378F, -0.10050378F};
constexpr double kShortestNormal = 0.0001F;

Vector Minus(PointRecord a, PointRecord b) {
    return {double{a.x} - b.x, double{a.y} - b.y, double{a.z} - b.z};
}

double Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector Cross(Vector a, Vector b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// By similar triangles.
std::optional<ScreenPosition> Project(PointRecord point, const View& view) {
    // One unit is 1.1 times the half height of the view: a centre.y of 240 gives 264 pixels.
    const int pixels_per_unit = view.centre.y + view.centre.y / 10;
    const double scale = pixels_per_unit;
    const double eye = kEyeDistance * scale;
    // With 264 pixels per unit the eye is at 2640. A point at x = 5 is then 1320 away, and at y =
    // 1 with square pixels it lands 2640 * 264 / 1320 = 528 pixels from the centre, twice as far
    // as at x = 0.
    const double distance = eye - std::trunc(scale * point.x);
    // Must come before the divisions below: zero would divide by zero, and a negative distance
    // would mirror the point.
    if (distance <= 0) return std::nullopt;
    const double across_scale = std::trunc(scale / view.aspect_ratio);
    const double across = std::trunc(eye * std::trunc(across_scale * point.y) / distance);
    const double up = std::trunc(eye * std::trunc(scale * point.z) / distance);
    // Screen y grows downwards, so height is subtracted.
    return ScreenPosition{view.centre.x + across, view.centre.y - up};
}

// Cuts off the part of an outline where sign * coordinate exceeds kFarOffScreen.
void Clip(std::vector<ScreenPosition>& outline, double ScreenPosition::*coordinate, int sign) {
    const auto excess = [=](ScreenPosition p) { return sign * p.*coordinate - kFarOffScreen; };
    const auto is_inside = [=](ScreenPosition p) { return excess(p) <= 0; };
    const auto crossing = [=](ScreenPosition in, ScreenPosition out) {
        // The end inside comes first, so its excess is at most 0 and the other's is above 0, and
        // the divisor cannot be 0. From 0 to 4e8 the excesses are -1e8 and 3e8, which gives a
        // share of 0.25.
        const double share = excess(in) / (excess(in) - excess(out));
        ScreenPosition p{std::lerp(in.x, out.x, share), std::lerp(in.y, out.y, share)};
        p.*coordinate = sign * kFarOffScreen;  // exactly, however far away the ends are
        return p;
    };
    // Also true for an empty outline, which keeps back() below from being called on nothing.
    if (std::ranges::all_of(outline, is_inside)) return;
    std::vector<ScreenPosition> kept;
    // Starting from the last corner makes the closing edge the first one tested.
    ScreenPosition a = outline.back();
    for (const ScreenPosition b : outline) {
        // An edge that crosses the limit adds its crossing point before its end point, which keeps
        // the corners in order around the outline. If every corner is outside, nothing is kept.
        if (is_inside(a) != is_inside(b))
            kept.push_back(is_inside(a) ? crossing(a, b) : crossing(b, a));
        if (is_inside(b)) kept.push_back(b);
        a = b;
    }
    outline = std::move(kept);
}

}  // namespace

ScreenPositions ProjectPoints(const Figure& figure, const View& view) {
    ScreenPositions positions;
    positions.reserve(figure.points.size());
    for (const PointRecord& point : figure.points) positions.push_back(Project(point, view));
    return positions;
}

std::vector<Point> OutlineOf(const PolygonRecord& polygon, const ScreenPositions& positions) {
    std::vector<ScreenPosition> outline;
    outline.reserve(polygon.size());
    for (const int corner : polygon) {
        // A corner without a position has no place to draw an edge to, so the whole polygon is
        // dropped.
        if (!positions[corner]) return {};
        outline.push_back(*positions[corner]);
    }
    // Four passes, one for each side, and each cuts what the pass before left over.
    for (const int sign : {1, -1}) {
        Clip(outline, &ScreenPosition::x, sign);
        Clip(outline, &ScreenPosition::y, sign);
    }
    std::vector<Point> corners;
    corners.reserve(outline.size());
    for (const auto& [x, y] : outline) corners.push_back({NearestPixel(x), NearestPixel(y)});
    return corners;
}

// Sorts polygon numbers by the smallest x of the four corners, the part farthest from the eye, in
// ascending order.
PolygonOrderList DepthSortPolygons(const Figure& figure) {
    std::vector<double> keys;
    PolygonOrderList order;
    for (const auto& [a, b, c, d] : figure.polygons) {
        const auto& p = figure.points;
        order.push_back(static_cast<int>(keys.size()));
        // Truncating to thousandths makes near ties equal: 1.2341 and 1.2349 both give 1234, and
        // the stable sort then keeps their order.
        keys.push_back(std::trunc(kDepthStepsPerUnit * std::min({p[a].x, p[b].x, p[c].x, p[d].x})));
    }
    std::ranges::stable_sort(order, {}, [&keys](int polygon) { return keys[polygon]; });
    return order;
}

// Takes the normal from the edges that leave corner 0 towards corners 1 and 3, so corner 2 has no
// influence.
int PolygonShade(const Figure& figure, const PolygonRecord& polygon) {
    const auto corner = [&](int i) { return figure.points[polygon[i]]; };
    const Vector n = Cross(Minus(corner(1), corner(0)), Minus(corner(3), corner(0)));
    // The floor prevents a division by zero when the corners coincide or lie on a line. The
    // product with the light is then 0, the angle a right angle and the shade 7.
    const double length = std::max(std::sqrt(Dot(n, n)), kShortestNormal);
    const double angle =
        std::acos(std::abs(Dot({n.x / length, n.y / length, n.z / length}, kLightVector)));
    int shade = 0;
    // Counts the steps that fit in the angle and stops at 7. An angle of 0.5 passes 0.196 and
    // 0.393 but not 0.589, so its shade is 2.
    for (float limit = kShadeStep; shade < kShadeCount - 1 && angle >= limit; ++shade) {
        limit += kShadeStep;
    }
    return shade;
}

}  // namespace ohmwork::trivane
