/*
 * Times the minimisation of five-variable maps and the drawing of a full one. Each map is built
 * from a 32-bit mask before the timed loop.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "ordane/equation.h"
#include "ordane/map_screen.h"
#include "support/harness.h"

namespace ohmwork::ordane {
namespace {

// Bit m of `ones` marks minterm m.
MapCells FiveVariableMap(std::uint32_t ones) {
    MapCells map(kMostVariables);
    for (const Place place : AllPlaces(map)) {
        // The shift binds tighter than the "&". With 0xE79E79E7 the low byte is 1110 0111, so
        // minterms 0 to 2 and 5 to 7 become ones, while 3 and 4 stay as they were.
        if ((ones >> map.CellNumber(place) & 1) != 0) map[place] = Mark::kOne;
    }
    return map;
}

void Minimise(benchmark::State& state, std::uint32_t ones) {
    const MapCells map = FiveVariableMap(ones);
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(MinimizeSop(map));
}
BENCHMARK_CAPTURE(Minimise, MostImplicants, 0xFFFFFFFF)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Minimise, MostPrimeImplicants, 0xE79E79E7)->Unit(benchmark::kMicrosecond);

void DrawFullFiveVariableMap(benchmark::State& state) {
    test::ScriptedHost host;
    Pc pc(host, {});
    Display display{pc, *GraphicsKernel::Start(pc, {Driver::kCga, 1}, "")};
    const MapCells map = FiveVariableMap(0xFFFFFFFF);
    for ([[maybe_unused]] auto iteration : state) DrawMapScreen(display, map);
}
BENCHMARK(DrawFullFiveVariableMap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ohmwork::ordane
