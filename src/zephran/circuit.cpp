/*
 * Works out gate outputs by recursion and keeps the signal table in step with the inputs that use
 * it. EvaluateGate asks InputValue for both inputs, and InputValue calls EvaluateGate again for a
 * wired one, until signals, constants or open inputs are reached. Since a source lies one column
 * to the left, the six columns bound the depth. Nothing is cached, so a changed signal value
 * counts at the next call.
 */
#include "zephran/circuit.h"

#include <algorithm>
#include <utility>

namespace ohmwork::zephran {
namespace {

struct GateTypeEntry {
    GateType type;
    int input_count;
    std::array<int, 4> truth;  // the output for each binary number on the inputs
};

constexpr std::array kGateTypeTable{
    GateTypeEntry{GateType::kPassThrough, 1, {0, 1}},
    GateTypeEntry{GateType::kNot, 1, {1, 0}},
    GateTypeEntry{GateType::kAnd, 2, {0, 0, 0, 1}},
    GateTypeEntry{GateType::kOr, 2, {0, 1, 1, 1}},
    GateTypeEntry{GateType::kNand, 2, {1, 1, 1, 0}},
    GateTypeEntry{GateType::kNor, 2, {1, 0, 0, 0}},
    GateTypeEntry{GateType::kXor, 2, {0, 1, 1, 0}},
};

// The type must be in the table, since the search result is dereferenced directly. ReadCircuit
// checks a type's range before it gets here.
const GateTypeEntry& EntryOf(GateType type) {
    return *std::ranges::find(kGateTypeTable, type, &GateTypeEntry::type);
}

bool InputValue(const Circuit& circuit, const GateInput& input) {
    switch (input.kind) {
        case InputKind::kHigh: return true;
        case InputKind::kSignal:
            return std::ranges::any_of(circuit.signals, [&input](SignalEntry signal) {
                return signal.name == input.signal && signal.value;
            });
        case InputKind::kGateOutput: return EvaluateGate(circuit, input.source);
        case InputKind::kLow:
        case InputKind::kUnconnected: break;
    }
    return false;
}

void RemoveSignalName(SignalNameTable& signals, char name) {
    std::erase_if(signals, [name](SignalEntry entry) { return entry.name == name; });
}

}  // namespace

int GateInputCount(GateType type) { return EntryOf(type).input_count; }

bool LookupGateOutput(GateType type, bool first, bool second) {
    const GateTypeEntry& entry = EntryOf(type);
    // The first input is the high bit: AND with inputs 1 and 0 reads entry 2, which is 0. A
    // one-input gate ignores `second`.
    return entry.truth[entry.input_count == 1 ? first : 2 * first + second] == 1;
}

bool EvaluateGate(const Circuit& circuit, Slot slot) {
    const GateRecord& gate = *circuit.gates[slot];
    return LookupGateOutput(gate.type, InputValue(circuit, gate.inputs[0]),
                            InputValue(circuit, gate.inputs[1]));
}

std::vector<Slot> NamedOutputs(const Circuit& circuit) {
    std::vector<Slot> named;
    for (const Slot slot : kAllSlots) {
        const auto& gate = circuit.gates[slot];
        if (gate && gate->output_name != kNoName) named.push_back(slot);
    }
    return named;
}

// The whole GateInput is compared, so unused fields must hold their defaults for a match.
std::vector<Pin> PinsTiedTo(const Circuit& circuit, const GateInput& connection) {
    std::vector<Pin> pins;
    for (const Slot slot : kAllSlots) {
        const auto& gate = circuit.gates[slot];
        for (const int input : {0, 1}) {
            if (gate && gate->inputs[input] == connection) pins.push_back({slot, input});
        }
    }
    return pins;
}

bool HasSignal(const SignalNameTable& signals, char name) {
    return std::ranges::count(signals, name, &SignalEntry::name) != 0;
}

bool AddSignalName(SignalNameTable& signals, char name) {
    // A known name succeeds even when the table is full.
    if (HasSignal(signals, name)) return true;
    if (std::ssize(signals) == kMostSignals) return false;
    signals.push_back({name});
    return true;
}

void Disconnect(Circuit& circuit, Pin pin) {
    // The pin is cleared before the search, or it would find itself and the name would never go.
    // With A on two inputs, the first call still finds one pin and keeps A; the second finds none
    // and removes it.
    const GateInput old = std::exchange(circuit.gates[pin.slot]->inputs[pin.input], {});
    if (old.kind == InputKind::kSignal && PinsTiedTo(circuit, old).empty()) {
        RemoveSignalName(circuit.signals, old.signal);
    }
}

}  // namespace ohmwork::zephran
