#pragma once

#include "platform/pc.h"

namespace ohmwork::quorvel {

// Returns when the user exits. A simulation or a correction leaves it by throwing Restart.
void RunSimulatorMenu(Pc& pc);

}  // namespace ohmwork::quorvel
