#pragma once

#include "platform/pc.h"

namespace ohmwork::tavrin {

// The whole program: the title screen, then the main menu until the user quits.
int TavrinMain(Pc& pc);

}  // namespace ohmwork::tavrin
