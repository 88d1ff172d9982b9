/*
 * Checks a solver for linear differential equations with constant coefficients, the reader of its
 * input files and the scaling of its curves. A test writes an input file as one string, Parse
 * turns it into lines and reads it, and the solver works on the resulting record. LargestError
 * joins these steps and compares the outcome with a known exact solution.
 */
#include <gmock/gmock.h>

#include "corvish/curve_scale.h"
#include "corvish/equation_file.h"
#include "corvish/runge_kutta.h"

namespace ohmwork::corvish {
namespace {

using std::exp;
using std::sin;

// From the lines of an input file, written with commas for line ends.
Result<EquationRecord> Parse(std::string lines) {
    std::ranges::replace(lines, ',', '\n');
    return ParseEquationInputFile(lines);
}

struct KnownSolution {
    // The coefficients run from that of y up to the highest, then come the initial values, the
    // number of the driving function and its parameters: "2, 4,0,1, 0,0, 4,8,2" is y'' + 4y = 8
    // cos 2t with y and y' starting at 0.
    std::string equation;  // from the order to the driving function
    double (*exact)(double);
};

// Over the two units of time from t0.
double LargestError(const KnownSolution& known, int iterations, const std::string& t0 = "0") {
    // Ten points 0.2 apart reach t0 + 2, and the start makes eleven. The iterations divide each
    // 0.2 into steps.
    const auto equation =
        Parse("a," + known.equation + ',' + std::to_string(iterations) + ',' + t0 + ",0.2,10");
    const Solution solution = *SolveByRungeKutta(*equation);
    EXPECT_EQ(solution.size(), 11U);
    EXPECT_NEAR(ToDouble(solution.back().t), std::stod(t0) + 2, 1e-10);
    double largest = 0;
    for (const auto [t, y] : solution) {
        largest = std::max(largest, std::abs(ToDouble(y) - known.exact(ToDouble(t))));
    }
    return largest;
}

TEST(RungeKutta, MeetsExactSolutionsWithAnErrorOfTheFourthOrder) {
    for (const KnownSolution& known : std::initializer_list<KnownSolution>{
             // y' + 3y/2 = 3: the highest coefficient divides the others, but not f(t).
             {"1, 3,2, 0, 1,3", [](double t) { return 2 - 2 * exp(-1.5 * t); }},
             // y' + y = 3, as a polynomial of degree 0
             {"1, 1,1, 0, 2,0,3", [](double t) { return 3 - 3 * exp(-t); }},
             // y' + y = 1 + 4t + 3t^2
             {"1, 1,1, 4, 2,2,1,4,3", [](double t) { return 3 * t * t - 2 * t + 3 + exp(-t); }},
             // y'' + y = 3 sin 2t
             {"2, 1,0,1, 0,0, 3,3,2", [](double t) { return 2 * sin(t) - sin(2 * t); }},
             // y'' + 4y = 8 cos 2t, at resonance
             {"2, 4,0,1, 0,0, 4,8,2", [](double t) { return 2 * t * sin(2 * t); }},
             // (D + 1)(D + 2)(D + 3) y = 24 exp t
             {"3, 6,11,6,1, 2,0,2, 5,24,1", [](double t) { return exp(t) + exp(-t); }},
         }) {
        SCOPED_TRACE(known.equation);
        // The step is 0.04 and then 0.02, and halving it divides an error of the fourth order by
        // 2^4 = 16. Terms of higher order keep the ratio from being exact.
        EXPECT_NEAR(LargestError(known, 5) / LargestError(known, 10), 16, 2);
        EXPECT_LT(LargestError(known, 50), 1e-8);
    }
}

TEST(RungeKutta, TakesTheInitialValuesAtTheStartingTime) {
    // y' = 2t with y(3) = 9
    EXPECT_LT(LargestError({"1, 0,1, 9, 2,1,0,2", [](double t) { return t * t; }}, 1, "3"), 1e-9);
}

TEST(RungeKutta, OneStepOfADecayIsTheTaylorSeriesToTheFourthPower) {
    const Solution solution = *SolveByRungeKutta(*Parse("a,1, 1,1, 1, 1,0, 1,0,0.1,1"));
    // The sum is 0.9048375, about 8e-8 above exp(-0.1), so the tolerance tells this step from the
    // exact solution.
    EXPECT_NEAR(ToDouble(solution[1].y), 1 - 0.1 + 0.01 / 2 - 0.001 / 6 + 0.0001 / 24, 1e-11);
}

TEST(RungeKutta, ALongStepCanBeAbandoned) {
    struct Abandoned {};
    int calls = 0;
    const auto give_up = [&calls] {
        if (++calls == 10) throw Abandoned{};
    };
    // There is a single point with 32767 iterations, so a call made just once per point would
    // never be the tenth.
    EXPECT_THROW((void)SolveByRungeKutta(*Parse("a,1, 1,1, 1, 1,0, 32767,0,1,1"), give_up),
                 Abandoned);
}

TEST(EquationFile, IsRefusedAtItsFirstFault) {
    for (const auto& [lines, message] : {
             std::pair{"", "The file ends before"},
             {"a,1,1,1,0,1,5,1,0,0.1,,", "The file ends before"},
             {"a,0,1,1,5,1,0,0.1,10", "Line 2: The order must be a whole number from 1"},
             {"a,1,,one,1,0,1,5,1,0,0.1,10", "Line 4: A number is needed"},
             {"a,1,1e39,1,0,1,5,1,0,0.1,10", "Line 3: A number must lie between"},
             {"a,1,1,1e-50,0,1,5,1,0,0.1,10", "Line 4: The highest coefficient must not be 0"},
             {"a,1,1,1,0,6,1,0,0.1,10", "Line 6: The number of the driving function"},
             {"a,1,1,1,0,2,11", "Line 7: The degree must be a whole number from 0 to 10"},
             {"a,1,1,1,0,1,5,0,0,0.1,10", "Line 8: The number of iterations"},
             {"a,1,1,1,0,1,5,1,0,0.1,101", "Line 11: The number of points"},
         }) {
        const auto equation = Parse(lines);
        ASSERT_FALSE(equation) << lines;
        EXPECT_THAT(equation.error(), testing::StartsWith(message));
    }
}

TEST(AutomaticScale, SuitsEveryRange) {
    struct Case {
        double min, max;
        CurveScale scale;
    };
    // Put into top - factor * (value - base), 0 to 8 gives 90 to 10, and so does 100 to 101 with
    // 8090 and 80. Constants come out at 50.
    for (const auto& [min, max, expected] : {
             Case{0, 8, {90, 10}},
             Case{-0.3, 0.3, {50, 80 / 0.6}},
             Case{-2.3, 5.7, {60, 10}},
             Case{2.3, 10.3, {110, 10}},
             Case{100, 101, {8090, 80}},
             Case{-1e38, 1e38, {50, 4e-37}},
             // Constants
             Case{5, 5, {90, 8}},
             Case{-5 - 1e-11, -5, {10, 8}},
             Case{0, 0, {50, 40}},
             // Far from zero
             Case{1000003, 1000011, {20, 10, 1000010}},
             Case{-1000, -999, {90, 80, -1000}},
         }) {
        SCOPED_TRACE(min);
        // The largest value is in one curve and the smallest in the other, so both must be
        // searched.
        const CurveScale scale = AutomaticScale({{(min + max) / 2, max}, {min}});
        EXPECT_EQ(scale.top, expected.top);
        EXPECT_NEAR(scale.factor / expected.factor, 1, 1e-9);
        EXPECT_EQ(scale.base, expected.base);
    }
}

}  // namespace
}  // namespace ohmwork::corvish
