#include <benchmark/benchmark.h>

#include <cstdio>

#include "quorvel/start_screen.h"
#include "support/harness.h"

namespace ohmwork::quorvel {
namespace {

// The whole run: reading the circuit, 32,768 rows, and writing the report. The target is 8 ms.
void AdderTruthTable(benchmark::State& state) {
    const test::Workspace workspace("quorvel");
    for ([[maybe_unused]] auto iteration : state) {
        if (test::Play(QuorvelMain, "", {"adder.txt", "adder.out"}).exit_code != 0) {
            state.SkipWithError("The run failed");
        }
        state.PauseTiming();
        std::remove("adder.out");
        state.ResumeTiming();
    }
}
BENCHMARK(AdderTruthTable)->Unit(benchmark::kMillisecond);

// From the start of the menu to the first page of that 2 MB report. The target is 16 ms.
void DisplayAdderTable(benchmark::State& state) {
    const test::Workspace workspace("quorvel");
    test::Play(QuorvelMain, "", {"adder.txt", "adder.out"});
    for ([[maybe_unused]] auto iteration : state) test::Play(QuorvelMain, "fadder.out\n");
}
BENCHMARK(DisplayAdderTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ohmwork::quorvel
