/*
 * Times three loads: the full analysis of a large circuit, the search for the roots of a long
 * polynomial, and a whole session played from recorded keys. The analysis builds its circuit
 * inside the timed loop; the other two prepare their input beforehand.
 */
#include <benchmark/benchmark.h>

#include "support/harness.h"
#include "varnel/interpolation.h"
#include "varnel/main_screen.h"
#include "varnel/roots.h"

namespace ohmwork::varnel {
namespace {

// Order 40 in two phases, with a capacitor between every two nodes so that the equations are full.
Circuit LargestCircuit() {
    constexpr int kNodes = 22;
    Circuit circuit(kNodes, 2);
    for (int a = 0; a <= kNodes; ++a) {
        // With b below a, each pair of the 23 nodes, ground included, comes up once: 253
        // capacitors of 0.05 to 0.11.
        for (int b = 0; b < a; ++b) AddCapacitor(circuit, a, b, 0.05 + 0.01 * (a * b % 7));
    }
    // The calls are joined by &&, so each runs only if the one before it succeeded.
    benchmark::DoNotOptimize(AddSource(circuit, 1) && CloseSwitch(circuit, 1, 2, 1) &&
                             CloseSwitch(circuit, 2, 3, 2));
    return circuit;
}

void AnalysisOfOrder40(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const Circuit circuit = LargestCircuit();
        const auto samples =
            SampleNetworkFunctions(BuildChargeEquations(circuit), 32, 1.1, [](int) {});
        const Denominator denominator = ComputeDenominator(samples.value(), 1e6);
        // The numerators need both the samples and the denominator found from them, so the order
        // of these steps is fixed.
        benchmark::DoNotOptimize(ComputeNumerators(circuit, *samples, denominator, 3, 1e6));
        state.counters["order"] = SystemOrder(circuit);
    }
}
BENCHMARK(AnalysisOfOrder40)->Unit(benchmark::kMillisecond);

// Twelve phases give the highest degree.
void RootsOfDegree48(benchmark::State& state) {
    NetworkPolynomial polynomial;
    // The appended values run 2, 3, 4, 5, 1 and then repeat.
    for (int k = 1; k <= 48; ++k) polynomial.coefficients.emplace_back(1 + k % 5);
    polynomial.coefficients[0] = 1;
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(
            NewtonRoots(polynomial, {}, {[](int, int) {}, [](const Stall&, RootSettings&) {}}));
    }
}
BENCHMARK(RootsOfDegree48)->Unit(benchmark::kMillisecond);

void LadderWalkthrough(benchmark::State& state) {
    constexpr std::string_view kPrintScreen = "<PrtSc>";
    const test::Workspace workspace("varnel");
    std::string keys = test::Contents("ladder.keys");
    // The search goes on from where the last match was cut out, since the text after it has moved
    // up to that place.
    for (std::size_t at = 0; (at = keys.find(kPrintScreen)) != std::string::npos;) {
        keys.erase(at, kPrintScreen.size());
    }
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(test::Play(VarnelMain, keys));
    }
}
BENCHMARK(LadderWalkthrough)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ohmwork::varnel
