/*
 * Times the printing of a drawing area filled with an ink pattern, with LPT1 pointed at /dev/null
 * so that the output is discarded.
 */
#include <benchmark/benchmark.h>

#include "quillon/file_menu.h"
#include "support/harness.h"

namespace ohmwork::quillon {
namespace {

void PrintSchematic(benchmark::State& state) {
    const test::Variable printer("LPT1", "/dev/null");
    test::ScriptedHost host;
    Pc pc(host, {});
    picture::EditorScreen screen(pc, {{"", "", ""}, "#"});
    // Filled once, before the loop, so that only printing is timed.
    screen.graphics.View().Fill(picture::kDrawingArea, {picture::kInk, {0xCC, 0x33, 0xFF, 0x18}});
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(PrintSchematicImage(screen));
    }
}
BENCHMARK(PrintSchematic)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ohmwork::quillon
