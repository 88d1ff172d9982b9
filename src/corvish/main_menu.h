#pragma once

#include "platform/pc.h"

namespace ohmwork::corvish {

// The whole program: the main menu, until the user quits.
int CorvishMain(Pc& pc);

}  // namespace ohmwork::corvish
