#include <benchmark/benchmark.h>

#include "kelbrin/roots.h"
#include "kelbrin/roots_screen.h"
#include "support/harness.h"

namespace ohmwork::kelbrin {
namespace {

// The worst case: the highest degree, and roots that take every sweep that is allowed.
Polynomial SlowestPolynomial() { return Product(Chebychev(15), Bessel(15)); }

// Target: under 2 ms.
void RootsOfDegree30(benchmark::State& state) {
    const Polynomial p = SlowestPolynomial();
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(RootFinder(p));
}
BENCHMARK(RootsOfDegree30)->Unit(benchmark::kMillisecond);

// Target: under 16 ms, for all the keys of the command together.
void RootsWindowOfDegree30(benchmark::State& state) {
    Calculator calculator{.a = SlowestPolynomial()};
    for ([[maybe_unused]] auto _ : state) {
        test::ScriptedHost host("yn n ");
        Pc pc(host, {});
        RootsOfACommand(pc, calculator);
    }
}
BENCHMARK(RootsWindowOfDegree30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ohmwork::kelbrin
