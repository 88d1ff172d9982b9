#include "varnel/sampling.h"

namespace ohmwork::varnel {
namespace {

// Absolute, so capacitances must be in relative units rather than in farads.
constexpr Real kSmallestPivotSquared = 1e-20;

// The equations in the operator w = z^(1/P), which advances by one phase: w C v(k) - C v(k-1) = 0.
Matrix<Complex> EquationsAt(const ChargeEquations& equations, Complex w) {
    const int columns = equations.order + equations.phases;
    Matrix<Complex> a(equations.order, std::vector<Complex>(columns));
    for (int r = 0; r < equations.order; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Complex entry{equations.coefficients[r][c]};
            a[r][c] = equations.phase_of[c] == equations.phase_of[r] ? entry * w : entry;
        }
    }
    return a;
}

std::size_t PivotRow(const Matrix<Complex>& a, std::size_t column) {
    std::size_t best = column;
    for (std::size_t r = column + 1; r < a.size(); ++r) {
        if (Magnitude(a[r][column]) > Magnitude(a[best][column])) best = r;
    }
    return best;
}

// Gauss-Jordan elimination with partial pivoting. It leaves the solutions in place of the
// right-hand sides, and gives the determinant.
std::optional<WideComplex> Solve(Matrix<Complex>& a) {
    WideComplex determinant = 1;
    for (std::size_t c = 0; c < a.size(); ++c) {
        if (const std::size_t r = PivotRow(a, c); r != c) {
            std::swap(a[c], a[r]);
            determinant = -determinant;
        }
        const Complex pivot = a[c][c];
        if (pivot.re * pivot.re + pivot.im * pivot.im < kSmallestPivotSquared) return std::nullopt;
        determinant *= Widened(pivot);
        for (std::size_t q = c + 1; q < a[c].size(); ++q) {
            if (a[c][q] == Complex{}) continue;
            const Complex quotient = a[c][q] / pivot;
            for (std::vector<Complex>& row : a) {
                if (row[c] != Complex{}) row[q] = CleanDifference(row[q], row[c] * quotient);
            }
            a[c][q] = quotient;
        }
    }
    return determinant;
}

// A determinant grows as the unit of capacitance to the power of the order, which can take it out
// of the range of the reals. A factor that all samples share cancels in every transfer function.
Samples ScaledNearOne(const std::vector<WideComplex>& determinants) {
    Wide largest = 0;
    for (const WideComplex value : determinants) largest = std::max(largest, std::abs(value));
    Samples scaled;
    for (const WideComplex value : determinants) scaled.push_back(Narrowed(value / largest));
    return scaled;
}

}  // namespace

int InterpolationDegree(int estimate) {
    int points = 1;
    while (points <= estimate) points *= 2;
    return points;
}

std::optional<NetworkSamples> SampleNetworkFunctions(const ChargeEquations& equations, int points,
                                                     Real radius,
                                                     const std::function<void(int)>& count_down) {
    const int order = equations.order;
    const int phases = equations.phases;
    std::vector<WideComplex> determinants;
    NumeratorSamples numerators(order, std::vector<Samples>(phases));
    for (int s = 0; s <= points / 2; ++s) {
        count_down(points / 2 - s);
        const auto power_of_w = [&](int n) {
            const Real exponent = Real(n) / phases;
            return Polar(RealPower(radius, exponent), exponent * 2 * kPi * s / points);
        };
        Matrix<Complex> a = EquationsAt(equations, power_of_w(1));
        const auto determinant = Solve(a);
        if (!determinant) return std::nullopt;

        // The determinant is w^order times a polynomial in 1/z: round that power up to a whole one
        // of z.
        const Complex correction = power_of_w((phases - order % phases) % phases);
        determinants.push_back(*determinant * Widened(correction));
        std::vector<Complex> delays(phases);
        for (int n = 0; n < phases; ++n) delays[n] = power_of_w(-n);
        for (int r = 0; r < order; ++r) {
            for (int q = 0; q < phases; ++q) {
                const int offset = PhaseOffset(equations.phase_of[r], q + 1, phases);
                numerators[r][q].push_back(a[r][order + q] * delays[offset]);
            }
        }
    }

    // By Cramer's rule a solution times the denominator is its numerator.
    const DenominatorSamples denominator = ScaledNearOne(determinants);
    for (std::vector<Samples>& of_unknown : numerators) {
        for (Samples& values : of_unknown) {
            std::ranges::transform(values, denominator, values.begin(), std::multiplies());
        }
    }
    return NetworkSamples{points, radius, denominator, std::move(numerators)};
}

}  // namespace ohmwork::varnel
