// The elements of a net-list, put into a circuit and told in words.
#pragma once

#include "console_dialog/net_list_file.h"
#include "platform/result.h"
#include "varnel/circuit.h"

namespace ohmwork::varnel {

// Why an analysis cannot go on.
struct Refusal {
    std::string message;              // with colour marks, without its full stop
    std::optional<std::string> echo;  // the sentence of the element at fault, as far as it was read
};

// These two raise a run-time error at a malformed number.
Result<int, Refusal> ReadNodeCount(dialog::NetListFile& file);

// Reads what follows the name, and gives the sentence that describes the element.
Result<std::string, Refusal> ReadElement(dialog::NetListFile& file, const std::string& name,
                                         Circuit& circuit);

}  // namespace ohmwork::varnel
