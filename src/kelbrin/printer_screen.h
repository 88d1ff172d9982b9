#pragma once

#include "kelbrin/calculator.h"
#include "kelbrin/roots.h"
#include "platform/pc.h"

namespace ohmwork::kelbrin {

void PrintPolynomialCommand(Pc& pc, Calculator& calculator);

// Asks in the roots window, and prints A with these roots and any warning about them.
void PrintRoots(Pc& pc, const Calculator& calculator, const RootEstimates& found);

}  // namespace ohmwork::kelbrin
