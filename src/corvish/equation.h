// Linear differential equations with constant coefficients:
//
//     y^(n) + (C(n) y^(n-1) + ... + C(2) y' + C(1) y) / C(n+1) = f(t)
//
// f(t) is not divided by C(n+1); equation files are written with that in mind.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/numbers/real.h"

namespace ohmwork::corvish {

inline constexpr int kMostEquations = 5;
inline constexpr int kMostPoints = 100;
inline constexpr int kHighestDegree = 10;

using RealList = std::vector<Real48>;

enum class DrivingKind { kConstant = 1, kPolynomial, kSine, kCosine, kExponential };

struct SolutionPoint {
    Real48 t;
    Real48 y;
};
using Solution = std::vector<SolutionPoint>;

struct EquationRecord {
    std::string label;
    RealList coefficients;    // C(1) to C(n)
    Real48 highest = 1;       // C(n+1)
    RealList initial_values;  // y, y', ... y^(n-1) at t0

    DrivingKind kind = DrivingKind::kConstant;
    RealList params;  // the constant, or p(0) to p(degree), or A and W

    Real48 t0;
    Real48 step;         // from one point to the next
    int points = 0;      // after the one at t0
    int iterations = 1;  // Runge-Kutta steps for each point

    Solution solution;  // of the last solve, whatever has been changed since

    int Order() const { return static_cast<int>(coefficients.size()); }
    bool Solved() const { return !solution.empty(); }
};

using EquationStore = std::vector<EquationRecord>;

// Null when no equation has exactly this label.
EquationRecord* FindEquationLabel(EquationStore& store, std::string_view label);

Real48 DrivingFunction(const EquationRecord& equation, Real48 t);

// The points that are asked for now, as far as the last solve reached.
std::span<const SolutionPoint> ShownPoints(const EquationRecord& equation);

}  // namespace ohmwork::corvish
