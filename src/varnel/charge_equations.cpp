/*
 * Builds the linear system for the node voltages in all clock phases from a finished circuit. The
 * circuit's two maps decide where each capacitance goes: equations picks the row, unknowns the
 * column. Nodes tied together share a number, so their contributions add up in one entry.
 */
#include "varnel/charge_equations.h"

#include "varnel/complex.h"

namespace ohmwork::varnel {
namespace {

std::vector<int> PhasesOfColumns(const Circuit& circuit) {
    std::vector<int> phase_of;
    // Numbers run phase after phase, so growing the list to each phase's last number labels just
    // the new ones. With last numbers 2 and 3 the result is 1, 1, 2, then 1, 2 for the input
    // columns.
    for (int k = 1; k <= circuit.phases; ++k) phase_of.resize(circuit.unknowns.LastNumber(k), k);
    for (int k = 1; k <= circuit.phases; ++k) phase_of.push_back(k);
    return phase_of;
}

}  // namespace

ChargeEquations BuildChargeEquations(const Circuit& circuit) {
    const int order = SystemOrder(circuit);
    const int phases = circuit.phases;
    Matrix<Real> e(order, std::vector<Real>(order + phases));
    const auto add = [&](int equation, int unknown, int phase, Real capacitance) {
        // Ground has no column because its voltage is 0, and an equation number of ground marks
        // charge that is not balanced.
        if (equation == kGround || unknown == kGround) return;
        const bool is_input = unknown == kInput;
        // The input is known, so its term moves to the right-hand side and changes sign. With
        // order 3, the input in phase 2 is at index 4.
        Real& entry = e[equation - 1][is_input ? order + phase - 1 : unknown - 1];
        entry = CleanDifference({entry}, {is_input ? capacitance : -capacitance}).re;
    };

    // The charge on a node at the end of a phase enters that phase's equation and the next one's.
    for (int k = 1; k <= phases; ++k) {
        for (int n = 1; n <= circuit.nodes; ++n) {
            const int own = circuit.equations.Number(n, k);
            // Wraps round: with two phases, 1 is followed by 2 and 2 by 1.
            const int next = circuit.equations.Number(n, k % phases + 1);
            for (int m = 1; m <= circuit.nodes; ++m) {
                const int unknown = circuit.unknowns.Number(m, k);
                add(own, unknown, k, circuit.capacitance[n][m]);
                add(next, unknown, k, -circuit.capacitance[n][m]);
            }
        }
    }
    return {order, phases, std::move(e), PhasesOfColumns(circuit)};
}

}  // namespace ohmwork::varnel
