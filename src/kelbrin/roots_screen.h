/*
 * Declares one calculator command, which takes the machine and the calculator's state.
 */
#pragma once

#include "kelbrin/calculator.h"
#include "platform/pc.h"

namespace ohmwork::kelbrin {

void RootsOfACommand(Pc& pc, Calculator& calculator);

}  // namespace ohmwork::kelbrin
