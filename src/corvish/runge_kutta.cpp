/*
 * Solves an equation by the classical fourth-order Runge-Kutta method with a fixed step. The
 * coefficients are divided by the highest one once, and a single state list is then carried from
 * point to point, with only y recorded at each. Between two points RungeKuttaStep makes as many
 * smaller steps as the record's iterations, reusing the same work lists throughout.
 */
#include "corvish/runge_kutta.h"

#include <algorithm>

namespace ohmwork::corvish {
namespace {

// The count starts anew for each point: 3000 iterations call keep_alive at 0, 1024 and 2048.
constexpr int kStepsBetweenCalls = 1024;

// The equation as y' = F(t, y), on the state (y, y', ... y^(n-1)).
struct FirstOrderSystem {
    // A reference, so the record must outlive the system.
    const EquationRecord& equation;
    RealList normalised;  // C(i) / C(n+1)
};

struct RungeKuttaWorkLists {
    explicit RungeKuttaWorkLists(int n) : k1(n), k2(n), k3(n), k4(n), s(n) {}

    RealList k1, k2, k3, k4, s;
};

RealList DivideRealList(RealList list, Real48 divisor) {
    for (Real48& value : list) value /= divisor;
    return list;
}

// r = p + a q
void AddScaledRealList(RealList& r, const RealList& p, const RealList& q, Real48 a) {
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = p[i] + a * q[i];
}

// Each entry's derivative is the next entry, so the list moves down by one and only the last needs
// the equation. For order 2, out is (y', f(t) - c1 y - c2 y'), with the normalised coefficients.
// The two lists must be different, since y is read again after out is written.
void StateDerivative(const FirstOrderSystem& system, Real48 t, const RealList& y, RealList& out) {
    std::copy(y.begin() + 1, y.end(), out.begin());
    Real48 sum = 0;
    for (std::size_t i = 0; i < y.size(); ++i) sum -= y[i] * system.normalised[i];
    out.back() = sum + DrivingFunction(system.equation, t);
}

// Carries the state y from t0 to t1.
void RungeKuttaStep(const FirstOrderSystem& system, Real48 t0, Real48 t1, RealList& y,
                    RungeKuttaWorkLists& work, const std::function<void()>& keep_alive) {
    auto& [k1, k2, k3, k4, s] = work;
    const int m = system.equation.iterations;
    // A step of 0.1 with 10 iterations gives h = 0.01.
    const Real48 h = (t1 - t0) / m;
    const Real48 h2 = h / 2;
    const Real48 h6 = h / 6;
    Real48 t = t0;
    for (int done = 0; done < m; ++done) {
        if (done % kStepsBetweenCalls == 0) keep_alive();
        StateDerivative(system, t, y, k1);
        // Time advances in two halves: k2 and k3 are taken at the middle of the step, k4 at its
        // end.
        t += h2;
        AddScaledRealList(s, y, k1, h2);
        StateDerivative(system, t, s, k2);
        AddScaledRealList(s, y, k2, h2);
        StateDerivative(system, t, s, k3);
        t += h2;
        AddScaledRealList(s, y, k3, h);
        StateDerivative(system, t, s, k4);
        // The state changes only now, because all four slopes start from the old y. Their weights
        // 1, 2, 2 and 1 add up to 6, hence h6.
        for (std::size_t i = 0; i < y.size(); ++i) {
            y[i] += (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]) * h6;
        }
    }
}

}  // namespace

Result<Solution, ErrorCode> SolveByRungeKutta(const EquationRecord& equation,
                                              const std::function<void()>& keep_alive) {
    // A RunError on the way, from the first division onward, drops the points computed so far and
    // returns just its code.
    try {
        const FirstOrderSystem system{equation,
                                      DivideRealList(equation.coefficients, equation.highest)};
        RungeKuttaWorkLists work(equation.Order());
        RealList state = equation.initial_values;
        // Starts with the point at t0, so a finished solution has points + 1 entries.
        Solution solution{{equation.t0, state.front()}};
        for (int i = 1; i <= equation.points; ++i) {
            const Real48 t = solution.back().t;
            RungeKuttaStep(system, t, t + equation.step, state, work, keep_alive);
            solution.push_back({t + equation.step, state.front()});
        }
        return solution;
    } catch (const RunError& error) {
        return Failure{error.code};
    }
}

}  // namespace ohmwork::corvish
