/*
 * Times the solution of one driven equation and the plotting of five curves. Both benchmarks take
 * their equation from Resonator and differ in the number of iterations they ask for, 1000 or 10.
 */
#include <benchmark/benchmark.h>

#include "corvish/runge_kutta.h"
#include "corvish/solution_plot.h"
#include "support/harness.h"

namespace ohmwork::corvish {
namespace {

// A resonator driven by a sine, among the dearest of the driving functions.
EquationRecord Resonator(int iterations) {
    EquationRecord equation;
    equation.label = 'a';
    equation.coefficients = {1, 0.2};
    equation.initial_values = {0, 0};
    equation.kind = DrivingKind::kSine;
    equation.params = {1, 1};
    equation.step = 0.5;
    equation.points = kMostPoints;
    equation.iterations = iterations;
    return equation;
}

// Target: under 50 ms.
void Solve100PointsOf1000Steps(benchmark::State& state) {
    const EquationRecord equation = Resonator(1000);
    for (auto _ : state) benchmark::DoNotOptimize(SolveByRungeKutta(equation));
}
BENCHMARK(Solve100PointsOf1000Steps)->Unit(benchmark::kMillisecond);

// Target: under 16 ms.
void PlotFiveCurves(benchmark::State& state) {
    EquationRecord equation = Resonator(10);
    // Solved once, outside the loop, so that the timing covers the plot and not the solution.
    equation.solution = *SolveByRungeKutta(equation);
    EquationStore store(kMostEquations, equation);
    for (auto _ : state) {
        // Playing the script uses up its keys, so each pass needs a new host. The five "a" lines
        // name the label that Resonator sets.
        test::ScriptedHost host("5\ny\na\na\na\na\na\n ");
        Pc pc(host, {});
        AskPlotCurves(pc, store);
    }
}
BENCHMARK(PlotFiveCurves)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ohmwork::corvish
