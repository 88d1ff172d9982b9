/*
 * Formats the analyses of a circuit as indented lines. The truth table sets the circuit's own
 * signals for each row and evaluates every named output, while the list of output values takes the
 * signals as they stand. The two reports wrap these results for the printer or a file.
 */
#include "zephran/report_text.h"

#include "platform/text.h"

namespace ohmwork::zephran {
namespace {

constexpr int kMargin = 12;
constexpr int kFieldWidth = 3;

template <typename... Pieces>
std::string Line(const Pieces&... pieces) {
    return Concat(Repeated(' ', kMargin), pieces..., "\r\n");
}

constexpr char Bit(bool value) { return value ? '1' : '0'; }

// One field for each character.
std::string TableLine(std::string_view inputs, std::string_view outputs) {
    // Inputs "AB" and output "X" give "  A  B  |  X"; the bar takes a field as well.
    std::string fields;
    for (const char code : Concat(inputs, '|', outputs)) {
        fields += RightAligned({&code, 1}, kFieldWidth);
    }
    return Line(fields);
}

}  // namespace

std::string TruthTable(Circuit& circuit) {
    const std::vector<Slot> named = NamedOutputs(circuit);
    std::string inputs;
    std::string outputs;
    for (const SignalEntry& signal : circuit.signals) inputs += signal.name;
    for (const Slot slot : named) outputs += circuit.gates[slot]->output_name;

    // Counts on each signal's name being one character, as n is used to index both the signals and
    // the text.
    const int n = Length(inputs);
    // The leading blank puts the '+' under the bar: with two inputs both stand at offset 8.
    std::string table =
        TableLine(inputs, outputs) + Line(' ', Repeated('-', kFieldWidth * n), "-+-",
                                          Repeated('-', kFieldWidth * Length(outputs)));
    // Without signals there is still one row.
    for (int row = 0; row < 1 << n; ++row) {
        for (int j = 0; j < n; ++j) {
            // The first signal takes the highest bit. With n = 3, row 4 sets the first signal and
            // clears the other two.
            circuit.signals[j].value = (row >> (n - 1 - j) & 1) != 0;
            inputs[j] = Bit(circuit.signals[j].value);
        }
        // Comes after the loop above, since an output may depend on any of the signals.
        for (int k = 0; k < Length(outputs); ++k) outputs[k] = Bit(EvaluateGate(circuit, named[k]));
        table += TableLine(inputs, outputs);
    }
    return table;
}

std::string OutputValues(const Circuit& circuit) {
    std::string lines;
    for (const Slot slot : NamedOutputs(circuit)) {
        lines += Line(circuit.gates[slot]->output_name, " = ", Bit(EvaluateGate(circuit, slot)));
    }
    return lines;
}

std::string GateTruthTableReport(Circuit& circuit, std::string_view caption) {
    return TruthTable(circuit) + "\r\n" + Line(caption, "\r\r");
}

std::string InputSetReport(const Circuit& circuit) {
    std::string inputs;
    for (const auto& [name, value] : circuit.signals) {
        inputs += Concat(name, " = ", Bit(value), "  ");
    }
    return Line(inputs, '\r') + OutputValues(circuit) + Line("================\r");
}

}  // namespace ohmwork::zephran
