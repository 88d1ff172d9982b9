// Maps and equations as lines of plain text for the printer.
#pragma once

#include <string>

#include "ordane/equation.h"
#include "ordane/karnaugh_map.h"

namespace ohmwork::ordane {

std::string MapPrintout(const MapCells& map);
std::string EquationPrintout(const Equation& equation);

}  // namespace ohmwork::ordane
