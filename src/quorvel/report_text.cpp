/*
 * Lays out the report as text and hands it out in order: the head, the rows of the truth table,
 * and a closing remark if the variable counts disagree. The constructor builds everything except
 * the rows, which NextPiece makes on demand from one template line by overwriting the figures in
 * it. Value mode leaves that template empty, and so goes from the head straight to the tail.
 */
#include "quorvel/report_text.h"

#include <algorithm>
#include <utility>

#include "platform/screen/code_page.h"
#include "platform/text.h"

namespace ohmwork::quorvel {
namespace {

constexpr int kPageWidth = 80;
constexpr int kHeadRuleWidth = 60;
constexpr int kLetters = 26;
constexpr std::size_t kPieceSize = 32768;
constexpr char kThinRule = U'─'_cp;

// The left margin is half of what the text leaves free, and blanks at the right count for the
// margin but are then trimmed.
std::string PadCentre(std::string_view text) {
    return Concat(Repeated(' ', (kPageWidth - Length(text)) / 2),
                  TrimmedRight(text.substr(0, kPageWidth)));
}

// The line end counts in the width.
std::string CentredLine(std::string_view text) { return PadCentre(Concat(text, ' ')) + '\n'; }

std::string HeadRule() { return CentredLine(Repeated(U'═'_cp, kHeadRuleWidth)); }

std::string SectionTitle(std::string_view title) {
    return Concat("\n\n", CentredLine(title), CentredLine(Repeated(kThinRule, Length(title))),
                  '\n');
}

std::string WriteSimulationHeader(std::string_view circuit_name, std::string_view report_name) {
    return Concat('\n', HeadRule(), '\n', CentredLine(Concat("Input Filename: ", circuit_name)),
                  CentredLine(Concat("Output Filename: ",
                                     report_name.empty() ? "- Not Given -" : report_name)),
                  '\n', HeadRule());
}

std::string WriteVariableValues(std::string_view title, const Variables& variables,
                                const Simulation& simulation) {
    std::string text = SectionTitle(title);
    for (const VariableRecord& variable : variables) {
        // PadCentre trims the two blanks after the equals sign, which only held room for the blank
        // and the figure added here.
        text += Concat(PadCentre(variable.name + " =  "), ' ', simulation.Value(variable.signal, 0),
                       '\n');
    }
    return text;
}

// Inputs run from A and outputs up to Z. When the capitals run out, small letters follow.
std::string ColumnLetters(std::size_t count, bool from_the_end) {
    std::string letters;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t place = from_the_end ? kLetters - 1 - i % kLetters : i % kLetters;
        letters += static_cast<char>((i < kLetters ? 'A' : 'a') + place);
    }
    if (from_the_end) std::ranges::reverse(letters);
    return letters;
}

std::string Mappings(std::string_view side, const Variables& variables, std::string_view letters) {
    std::string text =
        SectionTitle(Concat(side, " variable mapping", variables.size() < 2 ? "" : "s"));
    for (std::size_t i = 0; i < variables.size(); ++i) {
        text += CentredLine(Concat(variables[i].name, " = ", letters[i]));
    }
    return text;
}

// Every character takes two columns, on which the offsets in LayOutTable rely.
std::string Spaced(std::string_view characters) {
    std::string text;
    for (const char character : characters) text += Concat(character, ' ');
    return text;
}

std::string KindsOfInput(const Circuit& circuit, const Simulation& simulation) {
    const Variables generated = GeneratedInputs(circuit);
    std::string text;
    if (!generated.empty()) {
        text += SectionTitle("Input variables whose values are being automatically generated");
        for (const VariableRecord& input : generated) text += CentredLine(input.name);
    }
    // The constant section is left out when every declared input is generated.
    if (generated.size() != circuit.inputs.size()) {
        text += WriteVariableValues("Input variables whose values were given as constant",
                                    ConstantInputs(circuit), simulation);
    }
    return text;
}

std::string CountCheck(const Circuit& circuit) {
    const bool inputs_used = std::ranges::all_of(circuit.inputs, &VariableRecord::used);
    const bool outputs_used = std::ranges::all_of(circuit.outputs, &VariableRecord::used);
    if (inputs_used && outputs_used) return "";
    if (!inputs_used && !outputs_used) {
        return "\n\nQuorvel: The number of input and output variables used does not match\n"
               "         number declared.\n";
    }
    // Just one side is at fault here, so if the inputs are in order it must be the outputs.
    return Concat("\n\nQuorvel: The number of ", inputs_used ? "output" : "input",
                  " variables used does not match number declared.\n");
}

}  // namespace

// The body has to read simulation_, since the parameter has been moved from by then.
Report::Report(const Circuit& circuit, Simulation simulation, std::string_view circuit_name,
               std::string_view report_name)
    : simulation_(std::move(simulation)),
      head_(WriteSimulationHeader(circuit_name, report_name)),
      tail_(CountCheck(circuit)) {
    if (circuit.truth_table_mode) {
        head_ += KindsOfInput(circuit, simulation_);
        LayOutTable(circuit);
    } else {
        head_ += WriteVariableValues("Input variables", UsedVariables(circuit.inputs), simulation_);
        head_ +=
            WriteVariableValues("Output variables", UsedVariables(circuit.outputs), simulation_);
        head_ += "\n\n";
    }
}

// Each row is the column head with a figure in place of each letter.
void Report::LayOutTable(const Circuit& circuit) {
    const Variables inputs = UsedVariables(circuit.inputs);
    const Variables outputs = UsedVariables(circuit.outputs);
    const std::string left = ColumnLetters(inputs.size(), false);
    const std::string right = ColumnLetters(outputs.size(), true);
    head_ += Concat(Mappings("Input", inputs, left), Mappings("Output", outputs, right), "\n\n",
                    HeadRule(), SectionTitle("Truth Table"));

    // Centres the table. With 3 inputs and 2 outputs the line takes 6 + 2 + 4 = 12 columns, and
    // the indent is 40 - 1 - 3 - 2 = 34.
    const int indent = std::max(kPageWidth / 2 - 1 - Length(left) - Length(right), 0);
    row_ = Concat(Repeated(' ', indent), Spaced(left), "│ "_cp, Spaced(right), '\n');
    // The rule starts one column before the first letter if there is a margin. In the example 33
    // blanks and 7 dashes put the cross in column 40, right under the bar.
    head_ += Concat(row_, Repeated(' ', indent - 1),
                    Repeated(kThinRule, 2 * Length(left) + std::min(indent, 1)), "┼"_cp,
                    Repeated(kThinRule, 2 * Length(right) + 1), '\n');

    // Must follow the layout of row_ exactly. In the example the inputs stand at 34, 36 and 38,
    // and the extra step of 2 over the bar and its blank puts the outputs at 42 and 44.
    std::size_t offset = indent;
    for (const Variables* side : {&inputs, &outputs}) {
        for (const VariableRecord& variable : *side) {
            figures_.push_back({offset, variable.signal});
            offset += 2;
        }
        offset += 2;
    }
}

// Each part is emptied as it is handed out, so the next call moves on to the following one. An
// empty piece can only come from the tail, which is why it marks the end.
std::string Report::NextPiece() {
    if (!head_.empty()) return std::exchange(head_, {});
    if (row_.empty() || rows_written_ == simulation_.rows) return std::exchange(tail_, {});
    std::string piece;
    // The size is tested before a row is added, so a piece ends with a whole row and may run over.
    // Rows of 47 bytes give 698 rows, or 32806 bytes.
    for (; rows_written_ < simulation_.rows && piece.size() < kPieceSize; ++rows_written_) {
        for (const auto& [offset, signal] : figures_) {
            // Overwrites the letters in place, which is harmless to the column head because head_
            // has its own copy. A value must be a single digit.
            row_[offset] = static_cast<char>('0' + simulation_.Value(signal, rows_written_));
        }
        piece += row_;
    }
    return piece;
}

std::string Report::Rest() {
    std::string text;
    for (std::string piece; !(piece = NextPiece()).empty();) text += piece;
    return text;
}

}  // namespace ohmwork::quorvel
