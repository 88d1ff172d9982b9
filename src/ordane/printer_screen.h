// Printing. A fault of the printer is reported in the equation box, and the program goes on.
#pragma once

#include "ordane/equation.h"
#include "ordane/graphics_screen.h"
#include "ordane/karnaugh_map.h"

namespace ohmwork::ordane {

void PrintMap(Display& display, const MapCells& map, int copies = 1);
void PrintEquation(Display& display, const Equation& equation);

}  // namespace ohmwork::ordane
