/*
 * Works out the signals of a circuit for the whole truth table at once, one bit for each row.
 * Simulate fills the cells of the constants and the generated inputs, then follows the evaluation
 * order and lets Compute fill the cells of the gates. An empty cell stands for a signal not yet
 * computed, so constants and inputs have to be filled before the first gate.
 */
#include "quorvel/simulation.h"

#include <optional>

namespace ohmwork::quorvel {
namespace {

using Word = PinCell::value_type;

Word Combine(Logic logic, Word a, Word b) {
    if (logic == Logic::kAnd || logic == Logic::kNand) return a & b;
    return logic == Logic::kXor ? a ^ b : a | b;
}

PinCell GateEvaluator(Logic logic, const std::vector<Signal>& inputs,
                      const std::vector<PinCell>& cells) {
    PinCell output = cells[inputs.front()];
    for (std::size_t k = 1; k < inputs.size(); ++k) {
        const PinCell& input = cells[inputs[k]];
        for (std::size_t i = 0; i < output.size(); ++i) {
            output[i] = Combine(logic, output[i], input[i]);
        }
    }
    // Inversion waits until all inputs are folded in. NAND of 1, 1, 1 is 0, but inverting at each
    // step would give 0 and then 1.
    if (logic == Logic::kNand || logic == Logic::kNor) {
        for (Word& word : output) word = ~word;
    }
    return output;
}

// One bit of the row number. The six lowest bits give the same pattern in every word.
PinCell CounterBit(std::size_t bit, std::size_t words) {
    Word pattern = 0;
    for (Word row = 0; row < kRowsInWord; ++row) pattern |= (row >> bit & 1) << row;
    PinCell cell(words);
    for (std::size_t i = 0; i < words; ++i) {
        // From bit 6 up the pattern is 0 and the word number decides: for bit 6, word 0 is all
        // zeros and word 1 all ones. Below bit 6 the shifted number is even, so the pattern is
        // taken.
        cell[i] = (i * kRowsInWord >> bit & 1) != 0 ? ~Word{0} : pattern;
    }
    return cell;
}

// Shared by the recursive calls of Compute; cells and begun are indexed by signal.
struct Evaluation {
    const Circuit& circuit;
    std::vector<PinCell> cells;
    std::vector<bool> begun;
};

enum class Turn { kInOrder, kAhead };

// A gate's drivers have had their turn before it, unless a second connection put one there later:
// that one is computed ahead of its turn. Gives the gate that cannot be computed, if any.
std::optional<PinReference> Compute(Evaluation& evaluation, Signal signal, Turn turn) {
    auto& [circuit, cells, begun] = evaluation;
    if (!cells[signal].empty()) return std::nullopt;
    const PinReference gate = circuit.gates.at(signal);
    // A gate that was begun but still has no value depends on its own output; stopping here also
    // ends the recursion.
    if (begun[signal]) return gate;
    begun[signal] = true;
    const std::vector<Signal> inputs = GateInputs(circuit, gate);
    for (const Signal input : inputs) {
        if (input == kNotValid) return gate;
        // In order, only a replaced input is computed here, and another one still empty fails the
        // gate below. Ahead of its turn, a gate has its inputs computed first, recursively.
        if (turn == Turn::kAhead || circuit.replacements.contains(input)) {
            if (const auto failed = Compute(evaluation, input, Turn::kAhead)) return failed;
        }
        if (cells[input].empty()) return gate;
    }
    cells[signal] = GateEvaluator(FamilyOf(gate.type).logic, inputs, cells);
    return std::nullopt;
}

std::vector<Signal> EvaluationOrder(const Circuit& circuit) {
    std::vector<Signal> order = circuit.deferred_list;
    for (const VariableRecord& output : circuit.outputs) {
        if (output.signal != kNotValid) order.push_back(output.signal);
    }
    return order;
}

}  // namespace

Result<Simulation, PinReference> Simulate(const Circuit& circuit) {
    const Variables generated = GeneratedInputs(circuit);
    const unsigned rows = 1U << generated.size();
    // Rounded up: no generated input gives 1 row in 1 word, 7 give 128 rows in 2 words.
    const std::size_t words = (rows + kRowsInWord - 1) / kRowsInWord;

    std::vector<PinCell> cells(circuit.signals);
    cells[kLow] = PinCell(words, 0);
    cells[kHigh] = PinCell(words, ~Word{0});
    std::size_t bit = generated.size();
    for (const VariableRecord& input : generated) cells[input.signal] = CounterBit(--bit, words);

    Evaluation evaluation{circuit, std::move(cells), std::vector<bool>(circuit.signals)};
    for (const Signal signal : EvaluationOrder(circuit)) {
        if (const auto failed = Compute(evaluation, signal, Turn::kInOrder))
            return Failure{*failed};
    }
    return Simulation{rows, std::move(evaluation.cells)};
}

}  // namespace ohmwork::quorvel
