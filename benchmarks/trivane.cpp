/*
 * Times the drawing of one large lit surface, which is built and rotated once before the loop.
 */
#include <benchmark/benchmark.h>

#include "support/harness.h"
#include "trivane/figure_plot.h"

namespace ohmwork::trivane {
namespace {

// sin(r)/r on 180 x 180 points: 32,041 polygons.
Figure LargeSurface() {
    constexpr int kSide = 180;
    Figure figure;
    for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; ++j) {
            // 89.5 lies midway between 0 and 179, so x and y are never 0 and the division by r
            // below is never 0/0.
            const float x = (i - 89.5F) / 110;
            const float y = (j - 89.5F) / 110;
            const float r = 14 * std::hypot(x, y);
            const int n = i * kSide + j;
            figure.points.push_back({x, y, 0.7F * std::sin(r) / r});
            // Joins a point to its earlier neighbours, going round the square: n = 181 gives 181,
            // 180, 0, 1. The first row and column have none, which leaves 179 x 179 polygons.
            if (i > 0 && j > 0) figure.polygons.push_back({n, n - 1, n - kSide - 1, n - kSide});
        }
    }
    return figure;
}

void DrawLitSurfaceOf32000Polygons(benchmark::State& state) {
    test::ScriptedHost host;
    Pc pc(host, {});
    GrapherScreen screen{pc, *GraphicsKernel::Start(pc, {}, "")};
    Figure figure = LargeSurface();
    if (!TransformFigure(figure, {kRotate, 30, 'Y'})) state.SkipWithError("no rotation");
    for (auto _ : state) DrawFigure(screen, figure, true);
}
BENCHMARK(DrawLitSurfaceOf32000Polygons)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ohmwork::trivane
