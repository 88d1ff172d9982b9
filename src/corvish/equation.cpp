/*
 * Finds equations by label, evaluates the driving term and selects the part of a stored solution
 * to show. DrivingFunction relies on the parameter list having the length that belongs to its
 * kind.
 */
#include "corvish/equation.h"

#include <algorithm>

namespace ohmwork::corvish {
namespace {

Real48 Horner(const RealList& p, Real48 t) {
    Real48 value = 0;
    // Works down from the highest power: p = {1, 2, 3} at t = 2 gives 3, 8, then 17. The index is
    // signed so that it can pass below 0.
    for (auto i = std::ssize(p) - 1; i >= 0; --i) value = value * t + p[i];
    return value;
}

}  // namespace

EquationRecord* FindEquationLabel(EquationStore& store, std::string_view label) {
    const auto found = std::ranges::find(store, label, &EquationRecord::label);
    return found == store.end() ? nullptr : &*found;
}

Real48 DrivingFunction(const EquationRecord& equation, Real48 t) {
    const RealList& p = equation.params;
    switch (equation.kind) {
        case DrivingKind::kConstant: break;
        case DrivingKind::kPolynomial: return Horner(p, t);
        case DrivingKind::kSine: return p[0] * Sin(p[1] * t);
        case DrivingKind::kCosine: return p[0] * Cos(p[1] * t);
        case DrivingKind::kExponential: return p[0] * Exp(p[1] * t);
    }
    return p[0];
}

std::span<const SolutionPoint> ShownPoints(const EquationRecord& equation) {
    // One more for the point at t0. The smaller count wins, so an unsolved equation gives an empty
    // span.
    const std::size_t wanted = equation.points + 1;
    return std::span(equation.solution).first(std::min(wanted, equation.solution.size()));
}

}  // namespace ohmwork::corvish
