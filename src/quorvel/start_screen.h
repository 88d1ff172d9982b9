#pragma once

#include "platform/pc.h"

namespace ohmwork::quorvel {

// The whole program: the menu without arguments, else one simulation of CIRCUIT [REPORT].
int QuorvelMain(Pc& pc);

}  // namespace ohmwork::quorvel
