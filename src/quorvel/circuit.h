// A circuit: its variables, its chips, and the signal that each pin carries.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "quorvel/chip_types.h"

namespace ohmwork::quorvel {

// Pins that are wired together carry the same signal. The first three signals are the values that
// they show; each generated input and each gate output in use has one of its own.
using Signal = int;
inline constexpr Signal kLow = 0, kHigh = 1, kNotValid = 2;

struct VariableRecord {
    std::string name;
    Signal signal = kNotValid;
    bool used = false;
};
using Variables = std::vector<VariableRecord>;

using PinSlotTable = std::array<Signal, kMostPins + 1>;         // by pin number
using ChipTable = std::map<std::pair<int, int>, PinSlotTable>;  // by type and reference
using DeferredList = std::vector<Signal>;

struct Circuit {
    Variables inputs;
    Variables outputs;
    ChipTable chips;
    std::map<Signal, PinReference> gates;  // the output pins in use
    DeferredList deferred_list;            // those that drive a pin, in the order of connection
    std::set<Signal> replacements;         // what has been connected in place of something else
    int signals = kNotValid + 1;
    bool truth_table_mode = false;
};

// The signal of an INPUT variable without a constant; it turns truth-table mode on.
Signal NewGeneratedInput(Circuit& circuit);

bool HasChip(const Circuit& circuit, PinReference pin);

// A chip comes into being, unconnected, when one of its pins is first asked for.
Signal& PinSlot(Circuit& circuit, PinReference pin);

Signal UseGateOutput(Circuit& circuit, PinReference output);

// A pin has one connection, the last; whatever it was wired to before is left as it is.
void Connect(Circuit& circuit, PinReference input, Signal source);

std::vector<Signal> GateInputs(const Circuit& circuit, PinReference output);

// Each in the order of declaration.
Variables UsedVariables(const Variables& variables);
Variables GeneratedInputs(const Circuit& circuit);
Variables ConstantInputs(const Circuit& circuit);

}  // namespace ohmwork::quorvel
