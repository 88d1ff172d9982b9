// Reading the net-list that Praxen writes, for Varnel and Ombrel:
//
//     3                the number of nodes; 0 is ground
//     C0102 1 2 0.5    then a line for each element: its name, its nodes, its parameters
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/numbers/number_text.h"

namespace ohmwork::dialog {

// Told by the first letter of the name.
enum class NetListElementKind {
    kCapacitor,     // C: two nodes and the capacitance
    kSwitch,        // S: two nodes and the phases in which it is closed
    kToggleSwitch,  // P: two nodes, the common node, and the phases in which it goes to the first
    kAmplifier,     // A or O: the inverting input, the non-inverting input, the output
    kSource,        // V: the driven node, then the other one
    kUnknown,
};

NetListElementKind KindOfElement(std::string_view name);

// Takes the fields one by one. A field that is not a number raises a run-time error.
class NetListFile {
public:
    explicit NetListFile(std::string_view text) : scanner_(text) {}

    // Nothing at the end of the file.
    std::optional<std::string> ReadName();

    int ReadInteger() { return NumberOrError(ParseInteger(scanner_.Word())); }

    template <typename Real>
    Real ReadReal() {
        return NumberOrError(ParseReal<Real>(scanner_.Word()));
    }

    // The whole numbers that are left on the line.
    std::vector<int> ReadPhases();

    void SkipLine() { scanner_.RestOfLine(); }

private:
    template <typename Number>
    static Number NumberOrError(const Result<Number, BadNumber>& number) {
        if (!number) throw RunError{ErrorCode::kInvalidNumber};
        return *number;
    }

    TextScanner scanner_;
};

// Whether a toggle switch with this phase list goes to its first node in the given phase. An empty
// list stands for phase 1.
bool TogglesToFirstNode(const std::vector<int>& phases, int phase);

}  // namespace ohmwork::dialog
