#include <benchmark/benchmark.h>

#include "pellmar/response_screen.h"
#include "support/harness.h"

namespace ohmwork::pellmar {
namespace {

// The whole plot command, for five tenth-order Bessel filters. Over a short time their poles form
// one group, and over a long one each stands alone.
void FiveResponses(benchmark::State& state) {
    const NetworkEquation bessel{
        {654729075},
        {654729075, 654729075, 310134825, 91891800, 18918900, 2837835, 315315, 25740, 1485, 55, 1}};
    ResponsePlotSettings settings{
        {kMostSamples, state.range(0) / 1000.0}, kMostPlottedEquations, {}};
    settings.plotted.fill(bessel);
    test::ScriptedHost host(" ");
    Pc pc(host, {});
    Desktop desktop{pc};
    for ([[maybe_unused]] auto round : state) {
        PlotNetworkResponse(desktop, bessel, settings);
        host.outcome.transcript.clear();
    }
}
BENCHMARK(FiveResponses)->ArgName("stop_ms")->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ohmwork::pellmar
