/*
 * Builds up a circuit by giving signal numbers to inputs and gate outputs and writing them into
 * the slots of the pins they reach. Numbers come from one counter in the Circuit, so two sources
 * never share one. The queries at the end filter copies of the variables and leave the circuit
 * alone.
 */
#include "quorvel/circuit.h"

namespace ohmwork::quorvel {
namespace {

// Low and high are 0 and 1, both below kNotValid, while generated signals start at 3.
bool IsConstant(const VariableRecord& input) { return input.signal < kNotValid; }

}  // namespace

Signal NewGeneratedInput(Circuit& circuit) {
    circuit.truth_table_mode = true;
    return circuit.signals++;
}

bool HasChip(const Circuit& circuit, PinReference pin) {
    return circuit.chips.contains({pin.type, pin.reference});
}

Signal& PinSlot(Circuit& circuit, PinReference pin) {
    const auto [chip, is_new] = circuit.chips.try_emplace({pin.type, pin.reference});
    // A new table starts as all zeros, which would read as kLow on each pin, so it is filled with
    // kNotValid at once.
    if (is_new) chip->second.fill(kNotValid);
    return chip->second.at(pin.pin);
}

Signal UseGateOutput(Circuit& circuit, PinReference output) {
    Signal& signal = PinSlot(circuit, output);
    // The number is handed out on first use only; later uses of the same pin share it.
    if (signal == kNotValid) {
        signal = circuit.signals++;
        circuit.gates[signal] = output;
    }
    return signal;
}

void Connect(Circuit& circuit, PinReference input, Signal source) {
    Signal& slot = PinSlot(circuit, input);
    if (slot != kNotValid) circuit.replacements.insert(source);
    // A gate output that drives two pins is listed twice; constants and generated inputs are not
    // listed.
    if (circuit.gates.contains(source)) circuit.deferred_list.push_back(source);
    slot = source;
}

std::vector<Signal> GateInputs(const Circuit& circuit, PinReference output) {
    // Throws if the chip has not been created, so callers check HasChip first.
    const PinSlotTable& slots = circuit.chips.at({output.type, output.reference});
    std::vector<Signal> signals;
    for (const int pin : InputPinsOf(output)) signals.push_back(slots.at(pin));
    return signals;
}

Variables UsedVariables(const Variables& variables) {
    Variables used = variables;
    std::erase_if(used, [](const VariableRecord& variable) { return !variable.used; });
    return used;
}

Variables GeneratedInputs(const Circuit& circuit) {
    Variables inputs = UsedVariables(circuit.inputs);
    std::erase_if(inputs, IsConstant);
    return inputs;
}

Variables ConstantInputs(const Circuit& circuit) {
    Variables inputs = UsedVariables(circuit.inputs);
    std::erase_if(inputs, [](const VariableRecord& input) { return !IsConstant(input); });
    return inputs;
}

}  // namespace ohmwork::quorvel
