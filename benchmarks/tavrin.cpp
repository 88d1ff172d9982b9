#include <benchmark/benchmark.h>

#include "tavrin/equations.h"
#include "tavrin/minimisation.h"

namespace ohmwork::tavrin {
namespace {

// A chain in which only every `period`th state gives an output, so that the classes split off one
// at a time. It has `period` classes.
state_table chain(int period) {
    state_table table;
    for (int i = 0; i < kMostStates; ++i) {
        const int next = i + 1 < kMostStates ? i + 1 : kMostStates % period;
        const auto present = static_cast<char>('A' + i);
        table.push_back({present, present, static_cast<char>('A' + next), '0',
                         i % period == period - 1 ? '1' : '0'});
    }
    return table;
}

void minimize_25_distinct_states(benchmark::State& timer) {
    const state_table table = chain(kMostStates);
    for ([[maybe_unused]] auto round : timer) benchmark::DoNotOptimize(minimize_table(table));
}
BENCHMARK(minimize_25_distinct_states)->Unit(benchmark::kMicrosecond);

void design_25_states_as_8(benchmark::State& timer) {
    const state_table table = chain(kStateCodes);
    for ([[maybe_unused]] auto round : timer) {
        const state_table minimized = *minimize_table(table);
        benchmark::DoNotOptimize(output_equation(minimized));
        benchmark::DoNotOptimize(excitation_equations(minimized, equation_kind::kJk));
    }
}
BENCHMARK(design_25_states_as_8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ohmwork::tavrin
