#pragma once

#include "platform/pc.h"

namespace ohmwork::pellmar {

// The whole program: the title window, then the main menu until the user quits.
int PellmarMain(Pc& pc);

}  // namespace ohmwork::pellmar
