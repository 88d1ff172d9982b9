#pragma once

#include <string>

#include "quorvel/popup_screen.h"

namespace ohmwork::quorvel {

struct CircuitFile {
    std::string name;
    std::string bytes;
};

// Lets the user correct one line, below the message that is on the screen; saves and restarts.
[[noreturn]] void ErrorLineEditor(Desktop& desktop, const CircuitFile& file, int line_number);

}  // namespace ohmwork::quorvel
