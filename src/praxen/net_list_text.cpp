/*
 * Turns numbered components into net-list lines, each with a name, its nodes and its parameters,
 * in which values replace the formulas. All evaluation goes through the one value list, so an
 * assignment in one piece serves the pieces after it.
 */
#include "praxen/net_list_text.h"

#include "console_dialog/console_dialog.h"

namespace ohmwork::praxen {
namespace {

std::string SubstitutePiece(std::string_view piece, ValueList& values) {
    const auto formula = InsideParentheses(piece);
    if (!formula) return std::string(piece);
    const auto value = EvaluateSum(*formula, values);
    // A failed formula keeps its parentheses: (1/0) becomes (1/0)?.
    return value ? dialog::FormatReal(*value) : Concat(piece, '?');
}

}  // namespace

std::string SubstituteParameters(std::string_view parameters, char separator, ValueList& values) {
    // A space left at the end would add an empty field.
    std::string_view rest = TrimmedRight(parameters);
    for (std::string result;; rest.remove_prefix(1)) {
        result += separator + SubstitutePiece(NextToken(rest, " "), values);
        if (rest.empty()) return result;
    }
}

std::string NetListFields(const Element& component, char separator, ValueList& values) {
    std::string fields;
    // With a comma as separator, nodes 1 and 2 give ",1,2".
    for (const int node : component.Nodes()) fields += Concat(separator, node);
    if (component.type->HasParameters()) {
        fields += SubstituteParameters(component.parameters, separator, values);
    }
    return fields;
}

std::string NetListText(const NetList& net_list, char separator, ValueList& values) {
    std::string text = Concat(net_list.node_count, '\n');
    for (const Element& component : net_list.components) {
        text += UpperCase(component.name) + NetListFields(component, separator, values) + '\n';
    }
    return text;
}

}  // namespace ohmwork::praxen
