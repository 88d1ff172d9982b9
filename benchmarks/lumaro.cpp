/*
 * Times a forward transform alone, and then the same transform followed by the plot of its
 * magnitude and phase. Both build their signal before the loop, so that the making of noise is not
 * counted.
 */
#include <benchmark/benchmark.h>

#include "lumaro/fourier.h"
#include "lumaro/generators.h"
#include "lumaro/waveform_plot.h"
#include "support/harness.h"

namespace ohmwork::lumaro {
namespace {

// Noise has the longest curve to draw.
ComplexSamples LongestSignal() {
    return {*Noise({.length = kMostSamples, .amplitude = 1, .sample_period = 1}),
            Samples(kMostSamples)};
}

// Target: under 0.2 ms.
void Transform1024(benchmark::State& state) {
    const ComplexSamples signal = LongestSignal();
    for (auto _ : state)
        benchmark::DoNotOptimize(FastFourierTransform(signal, Direction::kForward));
}
BENCHMARK(Transform1024)->Unit(benchmark::kMillisecond);

// Target: under 5 ms.
void Transform1024WithGraph(benchmark::State& state) {
    const ComplexSamples signal = LongestSignal();
    for (auto _ : state) {
        // The script holds a single key, so the host and all that is built on it are made anew in
        // each pass.
        test::ScriptedHost host(" ");
        Pc pc(host, {});
        Laboratory lab{pc};
        // Repeated inside the loop on purpose: the target covers the transform and the graph
        // together.
        const auto spectrum = FastFourierTransform(signal, Direction::kForward);
        PlotTwoWaveforms(lab, {"magnitude", Magnitude(*spectrum), 0.001F, kFrequencyDomain},
                         {"phase", Phase(*spectrum), 0.001F, kFrequencyDomain});
    }
}
BENCHMARK(Transform1024WithGraph)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ohmwork::lumaro
