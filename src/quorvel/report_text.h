// The report of a simulation: a listing of values, or a truth table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quorvel/simulation.h"

namespace ohmwork::quorvel {

// A long table runs to megabytes, so the text is handed out a few lines at a time.
class Report {
public:
    // The report's name is empty when it goes to the screen.
    Report(const Circuit& circuit, Simulation simulation, std::string_view circuit_name,
           std::string_view report_name);

    // Whole lines; empty after the last.
    std::string NextPiece();

    // All the pieces that are left.
    std::string Rest();

private:
    struct Figure {
        std::size_t offset;
        Signal signal;
    };

    void LayOutTable(const Circuit& circuit);

    Simulation simulation_;
    std::string head_;
    std::string row_;  // empty in value mode
    std::vector<Figure> figures_;
    unsigned rows_written_ = 0;
    std::string tail_;
};

}  // namespace ohmwork::quorvel
