#pragma once

#include "platform/pc.h"

namespace ohmwork::ordane {

// The whole program: the title screen, and the main menu until "Exit".
int OrdaneMain(Pc& pc);

}  // namespace ohmwork::ordane
