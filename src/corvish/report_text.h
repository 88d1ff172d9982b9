// The two reports, as the screen and a report file show them.
#pragma once

#include "corvish/equation.h"

namespace ohmwork::corvish {

inline constexpr std::string_view kSolutionColumns = "              Time        Value\n\n";

// A label as every text shows it.
std::string Quoted(std::string_view label);

std::string EquationDataReport(const EquationRecord& equation);

// The table, and the pieces of it for showing it a page at a time.
std::string EquationSolutionTable(const EquationRecord& equation);
std::string SolutionHeading(const EquationRecord& equation);
std::string SolutionRow(int number, SolutionPoint point);

}  // namespace ohmwork::corvish
