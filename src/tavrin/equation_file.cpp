/*
 * Builds the text of an equation set: a heading for its kind, the numbered equations of each
 * input, and the output equation at the end.
 */
#include "tavrin/equation_file.h"

#include "platform/text.h"

namespace ohmwork::tavrin {
namespace {

std::string_view heading(equation_kind ff) {
    switch (ff) {
        case equation_kind::kD: return "COMBINATIONAL LOGIC EQUATIONS FOR D-TYPE FLIP-FLOP:\n";
        case equation_kind::kT: return "COMBINATIONAL LOGIC EQUATIONS FOR T-TYPE FLIP-FLOP:\n";
        case equation_kind::kJk: return "COMBINATIONAL LOGIC EQUATIONS FOR JK-TYPE FLIP-FLOP:\n";
        case equation_kind::kSr: return "COMBINATIONAL LOGIC EQUATIONS FOR SR-TYPE FLIP-FLOP:\n";
        case equation_kind::kQmTool: return "EQUATION WITH QM-TOOL:\n";
        // A set that was never filled has no heading and no inputs, so only the output equation is
        // written.
        case equation_kind::kNone: break;
    }
    return "";
}

}  // namespace

std::string equation_file(const equation_set& equations, std::string_view zout) {
    std::string text(heading(equations.ff));
    for (const input_equations& input : equations.inputs) {
        // Compares addresses to put an extra blank line before each input but the first, as
        // between the J and K groups.
        if (&input != &equations.inputs.front()) text += '\n';
        for (std::size_t k = 0; k < input.texts.size(); ++k) {
            // Numbers start at 1, so the first text of input J is headed "J1 = ".
            text += Concat(input.name, k + 1, " = ", input.texts[k], "\n\n");
        }
    }
    if (equations.ff == equation_kind::kQmTool) return text;
    return Concat(text, "OUTPUT EQUATION:\nZ = ", zout, "\n\n");
}

}  // namespace ohmwork::tavrin
