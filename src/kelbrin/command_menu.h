#pragma once

#include "kelbrin/calculator.h"
#include "platform/pc.h"

namespace ohmwork::kelbrin {

// Draws the diagram and runs commands until the user quits.
void RunCommands(Pc& pc, Calculator& calculator);

// The whole program.
int KelbrinMain(Pc& pc);

}  // namespace ohmwork::kelbrin
