// The box above the map, for equations and messages.
#pragma once

#include <string_view>

#include "ordane/equation.h"
#include "ordane/graphics_screen.h"

namespace ohmwork::ordane {

void ClearEquationBox(Display& display);

// An equation of more than four lines is shown in pages, with a wait for a key after each but the
// last.
void ShowEquation(Display& display, const Equation& equation);

void ShowMessage(Display& display, std::string_view message);

// Waits for a key, and then puts back what the box held.
void ShowMessageUntilKey(Display& display, std::string_view message);

}  // namespace ohmwork::ordane
