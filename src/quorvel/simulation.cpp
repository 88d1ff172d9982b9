#include "quorvel/simulation.h"

#include <optional>

namespace ohmwork::quorvel {
namespace {

using Word = Column::value_type;

Word Combine(Logic logic, Word a, Word b) {
    if (logic == Logic::kAnd || logic == Logic::kNand) return a & b;
    return logic == Logic::kXor ? a ^ b : a | b;
}

Column GateEvaluator(Logic logic, const std::vector<Signal>& inputs,
                     const std::vector<Column>& columns) {
    Column output = columns[inputs.front()];
    for (std::size_t k = 1; k < inputs.size(); ++k) {
        const Column& input = columns[inputs[k]];
        for (std::size_t i = 0; i < output.size(); ++i) {
            output[i] = Combine(logic, output[i], input[i]);
        }
    }
    if (logic == Logic::kNand || logic == Logic::kNor) {
        for (Word& word : output) word = ~word;
    }
    return output;
}

// One bit of the row number. The six lowest bits give the same pattern in every word.
Column CounterBit(std::size_t bit, std::size_t words) {
    Word pattern = 0;
    for (Word row = 0; row < kRowsInWord; ++row) pattern |= (row >> bit & 1) << row;
    Column column(words);
    for (std::size_t i = 0; i < words; ++i) {
        column[i] = (i * kRowsInWord >> bit & 1) != 0 ? ~Word{0} : pattern;
    }
    return column;
}

// Computes a gate after those that drive it. Gives the gate that cannot be computed, if any.
std::optional<PinReference> Compute(const Circuit& circuit, Signal signal,
                                    std::vector<Column>& columns, std::vector<bool>& begun) {
    if (!columns[signal].empty()) return std::nullopt;
    const PinReference gate = circuit.deferred_list.at(signal);
    if (begun[signal]) return gate;
    begun[signal] = true;
    const std::vector<Signal> inputs = GateInputs(circuit, gate);
    for (const Signal input : inputs) {
        if (input == kNotValid) return gate;
        if (const auto failed = Compute(circuit, input, columns, begun)) return failed;
    }
    columns[signal] = GateEvaluator(FamilyOf(gate.type).logic, inputs, columns);
    return std::nullopt;
}

}  // namespace

Result<Simulation, PinReference> Simulate(const Circuit& circuit) {
    const Variables generated = GeneratedInputs(circuit);
    const unsigned rows = 1U << generated.size();
    const std::size_t words = (rows + kRowsInWord - 1) / kRowsInWord;

    std::vector<Column> columns(circuit.signals);
    columns[kLow] = Column(words, 0);
    columns[kHigh] = Column(words, ~Word{0});
    std::size_t bit = generated.size();
    for (const VariableRecord& input : generated) columns[input.signal] = CounterBit(--bit, words);

    std::vector<bool> begun(circuit.signals);
    for (const auto& [signal, gate] : circuit.deferred_list) {
        if (const auto failed = Compute(circuit, signal, columns, begun)) return Failure{*failed};
    }
    return Simulation{rows, std::move(columns)};
}

}  // namespace ohmwork::quorvel
