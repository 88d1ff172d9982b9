/*
 * Holds the capacitances of a circuit and merges node numbers as switches, amplifiers and sources
 * are added. Each complete connection removes one unknown and one equation in its phase, which
 * keeps the system square. A false result can come after part of the merging is done, so that
 * circuit should not be solved.
 */
#include "varnel/circuit.h"

#include <algorithm>
#include <numeric>

namespace ohmwork::varnel {

PhaseNodeMap::PhaseNodeMap(int nodes, int phases) : nodes_(nodes), numbers_(nodes * phases) {
    // At first every node is alone in every phase and has its own number.
    std::iota(numbers_.begin(), numbers_.end(), 1);
}

int PhaseNodeMap::Number(int node, int phase) const {
    // Ground and the input stand for themselves and have no entry in the table.
    return node <= kGround ? node : numbers_[(phase - 1) * nodes_ + node - 1];
}

int PhaseNodeMap::LastNumber(int phase) const {
    int last = 0;
    for (int entry = 0; entry < phase * nodes_; ++entry) last = std::max(last, numbers_[entry]);
    return last;
}

bool PhaseNodeMap::MergeNodesInPhase(int a, int b, int phase) {
    // The lower number survives, so ground or the input wins over a numbered group. A dropped
    // ground means that the other is the input.
    const auto [kept, dropped] = std::minmax({Number(a, phase), Number(b, phase)});
    if (kept == dropped || dropped == kGround) return false;
    // Covers all phases, since later numbers must move down to close the gap. With two nodes and
    // two phases, merging the nodes in phase 1 turns 1, 2, 3, 4 into 1, 1, 2, 3.
    for (int& number : numbers_) {
        if (number == dropped) number = kept;
        if (number > dropped) --number;
    }
    return true;
}

Circuit::Circuit(int node_count, int phase_count)
    : nodes(node_count),
      phases(phase_count),
      capacitance(nodes + 1, std::vector<Real>(nodes + 1)),
      unknowns(nodes, phases),
      equations(nodes, phases) {}

// Row and column 0 exist, so a capacitor to ground needs no special case. The input has no row, so
// neither end may be kInput.
void AddCapacitor(Circuit& circuit, int a, int b, Real value) {
    circuit.capacitance[a][a] += value;
    circuit.capacitance[b][b] += value;
    circuit.capacitance[a][b] -= value;
    circuit.capacitance[b][a] -= value;
}

bool CloseSwitch(Circuit& circuit, int a, int b, int phase) {
    // Tying an amplifier's output to ground passes the first merge but fails the second, because
    // the output's equation is already ground's.
    return circuit.unknowns.MergeNodesInPhase(a, b, phase) &&
           circuit.equations.MergeNodesInPhase(a, b, phase);
}

// The inputs are a virtual short. The output supplies any charge, so it has no equation.
bool AddAmplifier(Circuit& circuit, int minus, int plus, int output) {
    for (int phase = 1; phase <= circuit.phases; ++phase) {
        if (!circuit.unknowns.MergeNodesInPhase(minus, plus, phase) ||
            !circuit.equations.MergeNodesInPhase(output, kGround, phase)) {
            return false;
        }
    }
    return true;
}

// A source acts as a follower of the input voltage.
bool AddSource(Circuit& circuit, int node) { return AddAmplifier(circuit, node, kInput, node); }

}  // namespace ohmwork::varnel
