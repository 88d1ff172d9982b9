/*
 * Checks computed network functions against answers found in other ways: a charge simulation, a
 * closed form and small polynomials worked by hand. The main path analyses a net list, steps the
 * resulting numerators and denominator as a difference equation under a sinusoid, and compares the
 * output with the simulator node by node. Random circuits take this path from a fixed seed, and
 * chosen ones add its corner cases. The remaining tests call the response functions and the
 * cleaning of coefficients directly.
 */
#include <complex>
#include <random>

#include "charge_simulation.h"
#include "fixtures.h"
#include "platform/system/files.h"
#include "varnel/response.h"

namespace ohmwork::varnel {
namespace {

// CompareWithSimulation writes the same sinusoid out by hand for the simulator, so the 0.37 cycles
// per period and the 50 degrees must change in both places together.
constexpr TransientSettings kSinusoid{
    .excitation = Excitation::kSinusoid, .frequency = 0.37, .phase = 50};

std::vector<TransientPoint> Transient(const Network& network, int node, int steps) {
    DifferenceEquation equation{{}, network.denominator.monic.polynomial};
    for (const auto& phase : network.At(node).phase) {
        equation.numerators.push_back(phase.polynomial);
    }
    std::vector<TransientPoint> points;
    while (std::ssize(points) < steps) {
        // Each point is computed from those already in the list, so they can only be made one at a
        // time and in order.
        points.push_back(
            NextTransientPoint(points, equation, {.phases = network.circuit.phases}, kSinusoid));
    }
    return points;
}

// False when the circuit has no solution to compare with.
bool CompareWithSimulation(const std::string& net_list, int phases, int periods) {
    SCOPED_TRACE(Concat(phases, " phases; ", net_list));
    Waveform input;
    for (int step = 0; step < periods * phases; ++step) {
        input.push_back(std::sin(2 * std::numbers::pi * (0.37 * step / phases + 50.0 / 360)));
    }
    const auto expected = SimulateCharges(net_list, phases, input);
    if (!expected) return false;
    // The dispersion is far above the default 1e6 of Analyse, so that small but real coefficients
    // are not cleaned away before the comparison.
    const auto network = Analyse(net_list, phases, kIsSingle ? 1e10 : 1e13);
    EXPECT_TRUE(network);
    for (int node = 1; network && node <= network->circuit.nodes; ++node) {
        const auto points = Transient(*network, node, periods * phases);
        double largest = 1;
        // A random circuit may be unstable, so the tolerance follows the largest voltage seen so
        // far at any node, and never less than 1. The loop stops at the first failure, as later
        // steps build on the wrong value.
        for (std::size_t step = 0; step < input.size() && !testing::Test::HasFailure(); ++step) {
            for (const Waveform& v : *expected) largest = std::max(largest, std::abs(v[step]));
            EXPECT_NEAR(ToDouble(points[step].output.value()), (*expected)[node][step],
                        largest * (kIsSingle ? 1e-5 : 1e-8))
                << "node " << node << ", step " << step;
        }
    }
    return true;
}

// Terminals are drawn from 0 to `nodes`, so an element may touch ground or have both ends on one
// node. The circuit need not have a solution; CompareWithSimulation sorts that out.
std::string RandomNetList(std::mt19937& dice, int phases) {
    const auto below = [&dice](int limit) { return static_cast<int>(dice() % limit); };
    const int nodes = 2 + below(6);
    std::string text = Concat(nodes, "\nV 1 0\n");
    const auto add = [&](char kind, int terminals) {
        text += kind;
        for (int i = 0; i < terminals; ++i) text += Concat(' ', below(nodes + 1));
        // From 500E-3 to 1999E-3, that is 0.5 to 1.999, which keeps the capacitances near the 1
        // that the simulator's pivot limit suits.
        if (kind == 'C') text += Concat(' ', 500 + below(1500), "E-3");
        if (kind == 'S' || kind == 'P') text += Concat(' ', 1 + below(phases));
        text += '\n';
    };
    for (int n = nodes + below(nodes); n > 0; --n) add('C', 2);
    for (int n = 1 + below(nodes); n > 0; --n) add('S', 2);
    for (int n = below(3); n > 0; --n) add('P', 3);
    for (int n = below(3); n > 0; --n) add('O', 3);
    return text;
}

TEST(Network, AgreesWithChargeSimulationOnRandomCircuits) {
    std::mt19937 dice(1);
    // Only circuits that the simulator can solve are counted, so more than 1000 are drawn. The
    // number of phases runs from 2 to 5.
    for (int compared = 0; compared < 1000 && !HasFailure();) {
        const int phases = 2 + static_cast<int>(dice() % 4);
        if (CompareWithSimulation(RandomNetList(dice, phases), phases, 6)) ++compared;
    }
}

TEST(Network, AgreesWithChargeSimulationOnChosenCircuits) {
    const test::Workspace workspace("varnel");
    EXPECT_TRUE(CompareWithSimulation(*ReadTextFile("ladder.net"), 2, 60));
    EXPECT_TRUE(CompareWithSimulation(*ReadTextFile("averager.net"), 3, 20));
    // No unknown in phase 2; a partial numerator of full degree with an offset; no unknown at all.
    EXPECT_TRUE(CompareWithSimulation("2\nV 1 0\nC 1 2 1\nC 2 0 3\nS 2 0 2\n", 3, 4));
    EXPECT_TRUE(CompareWithSimulation("3\nV 1 0\nC 2 0 1\nC 3 0 2\nS 1 2 1\nS 2 3 12\n", 12, 4));
    EXPECT_TRUE(CompareWithSimulation("1\nV 1 0\n", 2, 2));
}

// The determinant goes with the 38th power of the unit, far beyond the range of either real.
TEST(Network, DoesNotDependOnTheUnitOfCapacitance) {
    for (const char* unit : {"1E-9", "0.1", "1E9"}) {
        const auto network = Analyse(EqualSections(19, unit), 2);
        const auto points = Transient(network.value(), 4, 4);
        // Node 4 is the buffered output of the first section, so the 18 sections behind it cannot
        // change it and a single section serves as the reference. Its capacitance of 0.3 does not
        // matter either, because only ratios count.
        const auto expected = Transient(*Analyse(EqualSections(1), 2), 4, 4);
        EXPECT_NEAR(ToDouble(*points[3].output), ToDouble(*expected[3].output), 1e-6) << unit;
    }
}

// A capacitive divider has no memory of the input in other phases.
TEST(Network, TermsThatCancelGiveZeroRatherThanNoise) {
    const auto network = Analyse("3\nV 1 0\nC 1 2 1.3\nC 2 0 0.7\nC 2 3 0.9\nC 3 0 1.1\n", 3);
    for (const NamedPolynomial& partial : network->At(3).partial) {
        // The equality works both ways: a partial numerator with an offset must be exactly zero,
        // and one without an offset must not be.
        EXPECT_EQ(partial.polynomial.IsZero(), partial.polynomial.phase_offset > 0) << partial.name;
    }
}

// The charges of phases 1 and 2 arrive in phase 3, and the output is then held for a whole period:
// Vo (1 - 0.5 w^-3) = -0.25 (w^-1 + w^-2) Vi (1 + w^-1 + w^-2).
TEST(FrequencyResponse, MatchesTheAveragersClosedForm) {
    const test::Workspace workspace("varnel");
    const auto network = Analyse(*ReadTextFile("averager.net"), 3);
    const NetworkPolynomial numerator = network->At(5).global.polynomial;
    for (const double hertz : {0.0, 10.0, 130.0, 480.0, 1700.0}) {
        for (const bool hold : {false, true}) {
            const std::complex<double> jx(0, 2 * std::numbers::pi * hertz / 1000);
            const auto u = std::exp(-jx / 3.0);
            auto h = -0.25 * (u + u * u) * (1.0 + u + u * u) / (1.0 - 0.5 * u * u * u);
            // A hold of two phases has the factor (1 - u^2) / jx, which is 0/0 at zero frequency,
            // where its limit is 2/3. At 0 Hz the rest of h is -0.25 * 2 * 3 / 0.5 = -3, so the
            // response is -1 without the hold and -2 with it.
            h *= !hold ? 1.0 / 3 : hertz == 0 ? 2.0 / 3 : (1.0 - u * u) / jx;

            const FrequencyPoint point = FrequencyResponseAt(
                hertz, numerator, network->denominator.monic.polynomial,
                {.phases = 3, .switching_frequency = 1000, .sample_and_hold = hold},
                {.in_radians = false, .hold_time = 2});
            EXPECT_NEAR(ToDouble(*point.gain), 20 * std::log10(std::abs(h)), 1e-7);
            // At 0 Hz h is a negative real number, and std::arg would give 180 or -180 by the sign
            // of a zero imaginary part, so the expected value is written out.
            EXPECT_NEAR(ToDouble(*point.phase),
                        hertz == 0 ? -180 : std::arg(h) * 180 / std::numbers::pi, 1e-7);
        }
    }
}

TEST(FrequencyResponse, SurvivesAPoleAndAZeroOnTheUnitCircle) {
    const NetworkPolynomial one{{1}};
    // Coefficients start at the constant term, so this is z - 1, which vanishes at zero frequency.
    // As a denominator it leaves no gain to report; as a numerator it gives a finite floor of -220
    // dB instead of minus infinity.
    const NetworkPolynomial zero_at_dc{{-1, 1}};
    EXPECT_FALSE(FrequencyResponseAt(0, one, zero_at_dc, {}, {}).gain);
    EXPECT_NEAR(ToDouble(*FrequencyResponseAt(0, zero_at_dc, one, {}, {}).gain), -220, 1e-6);
}

TEST(TransientResponse, TakesALaterInputFromTheExcitation) {
    // This numerator is z, so the output is an input that lies one step ahead. No earlier points
    // are given, so that input can only come from the excitation: the sine is 0 now and reaches 1
    // a quarter of a cycle later.
    const NetworkPolynomial advance{{0, 1}};
    const DifferenceEquation equation{{advance, advance}, {{1}}};
    const TransientPoint point = NextTransientPoint(
        {}, equation, {}, {.excitation = Excitation::kSinusoid, .frequency = 0.5});
    EXPECT_EQ(point.input, Real(0));
    EXPECT_NEAR(ToDouble(*point.output), 1, 1e-9);
}

TEST(Polynomial, LosesWhatLiesBeyondTheDispersion) {
    NetworkPolynomial p{{0.25, -0.24, -1, 0.2}};
    // The largest coefficient is 1, so with a dispersion of 4 the limit is 0.25. The 0.25 just
    // stays, -0.24 becomes 0, and the leading 0.2 is dropped altogether, which lowers the degree
    // from 3 to 2.
    CleanCoefficients(p, 4);
    EXPECT_EQ(p.coefficients, (std::vector<Real>{0.25, 0, -1}));
}

}  // namespace
}  // namespace ohmwork::varnel
