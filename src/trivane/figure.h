// A figure of four-cornered polygons. X points out of the screen, Y to the right and Z upward.
#pragma once

#include <array>
#include <vector>

namespace ohmwork::trivane {

// Of points, and of polygons.
inline constexpr int kCapacity = 32767;

struct PointRecord {
    float x = 0;
    float y = 0;
    float z = 0;
};

// The numbers of its corners, in drawing order.
using PolygonRecord = std::array<int, 4>;

struct Figure {
    std::vector<PointRecord> points;
    std::vector<PolygonRecord> polygons;
};

inline constexpr char kRotate = 'R', kScale = 'S', kTranslate = 'T';
inline constexpr char kAllAxes = 'A';

struct CommandRecord {
    char letter;  // kRotate, kScale or kTranslate
    float value;  // degrees, a factor or a distance
    char axis;    // X, Y or Z; for scaling also kAllAxes
};

// False, with the figure as it was, when a coordinate would become too large to hold.
[[nodiscard]] bool TransformFigure(Figure& figure, const CommandRecord& command);

}  // namespace ohmwork::trivane
