#pragma once

#include "kelbrin/calculator.h"
#include "platform/pc.h"

namespace ohmwork::kelbrin {

// After a run-time error or Ctrl-Break: lets the user see and print the registers or start the
// commands again, and writes the store back. A second error is not caught.
void CrashMenu(Pc& pc, Calculator& calculator, int exit_code);

}  // namespace ohmwork::kelbrin
