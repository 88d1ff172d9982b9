#include "trivane/projection.h"

#include <numbers>

namespace ohmwork::trivane {
namespace {

constexpr int kEyeDistance = 10;
constexpr double kDepthStepsPerUnit = 1000;
constexpr double kFarOffScreen = 1e8;
constexpr PointRecord kLightVector{-0.904534F, -0.10050378F, -0.10050378F};
constexpr float kShadeStep = std::numbers::pi / 2 / kShadeCount;
constexpr float kShortestNormal = 0.0001F;

PointRecord Minus(PointRecord a, PointRecord b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

float Dot(PointRecord a, PointRecord b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

PointRecord Cross(PointRecord a, PointRecord b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Similar triangles, in whole pixels. They are held in doubles so that no size can wrap around.
std::optional<Point> Project(PointRecord point, const View& view) {
    const int pixels_per_unit = view.centre.y + view.centre.y / 10;
    const double scale = pixels_per_unit;
    const double eye = kEyeDistance * scale;
    const double distance = eye - std::trunc(scale * point.x);
    if (distance <= 0) return std::nullopt;
    const double across_scale = std::trunc(scale / view.aspect_ratio);
    const double across = std::trunc(eye * std::trunc(across_scale * point.y) / distance);
    const double up = std::trunc(eye * std::trunc(scale * point.z) / distance);
    // A point too far out for a coordinate is drawn in along its direction from the centre.
    const double excess =
        std::max({1.0, std::abs(across) / kFarOffScreen, std::abs(up) / kFarOffScreen});
    return view.centre + Point{NearestPixel(across / excess), -NearestPixel(up / excess)};
}

}  // namespace

std::vector<std::optional<Point>> ProjectPoints(const Figure& figure, const View& view) {
    std::vector<std::optional<Point>> pixels;
    pixels.reserve(figure.points.size());
    for (const PointRecord& point : figure.points) pixels.push_back(Project(point, view));
    return pixels;
}

std::vector<int> DepthSortPolygons(const Figure& figure) {
    std::vector<double> keys;
    std::vector<int> order;
    for (const auto& [a, b, c, d] : figure.polygons) {
        const auto& p = figure.points;
        order.push_back(static_cast<int>(keys.size()));
        keys.push_back(std::trunc(kDepthStepsPerUnit * std::min({p[a].x, p[b].x, p[c].x, p[d].x})));
    }
    std::ranges::stable_sort(order, {}, [&keys](int polygon) { return keys[polygon]; });
    return order;
}

int PolygonShade(const Figure& figure, const PolygonRecord& polygon) {
    const auto corner = [&](int i) { return figure.points[polygon[i]]; };
    const PointRecord n = Cross(Minus(corner(1), corner(0)), Minus(corner(3), corner(0)));
    const float length = std::max(std::sqrt(Dot(n, n)), kShortestNormal);
    const float angle =
        std::acos(std::abs(Dot({n.x / length, n.y / length, n.z / length}, kLightVector)));
    int shade = 0;
    for (float limit = kShadeStep; shade < kShadeCount - 1 && angle >= limit; ++shade)
        limit += kShadeStep;
    return shade;
}

}  // namespace ohmwork::trivane
