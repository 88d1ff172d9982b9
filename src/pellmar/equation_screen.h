// The windows that take, show and factor the current equation. It is replaced whole or not at all.
#pragma once

#include "pellmar/network_equation.h"
#include "pellmar/window_screen.h"

namespace ohmwork::pellmar {

inline constexpr std::string_view kNoConvergence = "***** ROOT PROCEDURE DOES NOT CONVERGE *****";

void EnterNetworkEquation(Desktop& desktop, NetworkEquation& equation, int plotting_number);
void LoadNetworkEquationFile(Desktop& desktop, NetworkEquation& equation);
void ViewNetworkEquation(Desktop& desktop, const NetworkEquation& equation);
void PolesWindow(Desktop& desktop, const NetworkEquation& equation);
void ZerosWindow(Desktop& desktop, const NetworkEquation& equation);

}  // namespace ohmwork::pellmar
