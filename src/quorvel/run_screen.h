// One simulation, from the circuit file to the report, with the questions and errors on the way.
#pragma once

#include <string>

#include "quorvel/error_editor_screen.h"

namespace ohmwork::quorvel {

struct ReportFile {
    std::string name;  // empty for the standard output
    bool append = false;
};

enum class RunMode { kCommandLine, kMenu };

struct Run {
    RunMode mode;
    CircuitFile circuit;
    ReportFile report;
};

// Returns only when the report is complete; any other outcome ends or restarts the program. A
// report file is written last and in one piece, so that a failed run leaves the disk as it was.
void RunSimulation(Desktop& desktop, const Run& run);

}  // namespace ohmwork::quorvel
