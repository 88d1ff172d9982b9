// From a circuit description to a circuit.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/result.h"
#include "quorvel/circuit.h"

namespace ohmwork::quorvel {

struct Diagnostic {
    enum class Kind {
        kError,
        kBadReference,   // its message is too long to stay above the error-line editor
        kDuplicateName,  // its message belongs on the standard output
        kGateInput,      // `gate` is used before its inputs are valid
        kWarning,
        kIllegalVariable,  // the statement can be skipped
    };

    Kind kind;
    int line;
    std::string message;
    PinReference gate;
};

// Hears of the last two kinds. When it returns, reading goes on.
using WarningHandler = std::function<void(const Diagnostic&)>;

// The name is for the messages.
Result<Circuit, Diagnostic> ParseCircuitFile(std::string_view name, std::string_view bytes,
                                             const WarningHandler& on_warning);

}  // namespace ohmwork::quorvel
