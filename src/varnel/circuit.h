// A switched-capacitor circuit: its capacitances, and the nodes that each clock phase ties
// together. Nodes and phases count from 1; node 0 is ground.
#pragma once

#include <vector>

#include "varnel/precision.h"

namespace ohmwork::varnel {

template <typename Element>
using Matrix = std::vector<std::vector<Element>>;

inline constexpr int kGround = 0;
inline constexpr int kInput = -1;

// Gives each group of tied nodes a number, from 1 without gaps, phase after phase. A node that is
// tied to ground or to the input has kGround or kInput instead.
class PhaseNodeMap {
public:
    PhaseNodeMap(int nodes, int phases);

    int Number(int node, int phase) const;

    // The highest number in this phase or an earlier one; 0 before the first phase.
    int LastNumber(int phase) const;

    // False for a short circuit: the two are tied already, or they are the input and ground.
    [[nodiscard]] bool MergeNodesInPhase(int a, int b, int phase);

private:
    int nodes_;
    std::vector<int> numbers_;
};

// The charge on node n is the sum over m of C[n][m] v(m).
using CapacitanceMatrix = Matrix<Real>;

struct Circuit {
    Circuit(int node_count, int phase_count);

    int nodes;
    int phases;
    CapacitanceMatrix capacitance;
    PhaseNodeMap unknowns;   // nodes that share a voltage
    PhaseNodeMap equations;  // nodes that share their charge
};

// The number of unknown voltages in all phases, and of charge equations.
inline int SystemOrder(const Circuit& circuit) {
    return circuit.equations.LastNumber(circuit.phases);
}

void AddCapacitor(Circuit& circuit, int a, int b, Real value);

// These are false for a short circuit.
[[nodiscard]] bool CloseSwitch(Circuit& circuit, int a, int b, int phase);
[[nodiscard]] bool AddAmplifier(Circuit& circuit, int minus, int plus, int output);
[[nodiscard]] bool AddSource(Circuit& circuit, int node);

}  // namespace ohmwork::varnel
