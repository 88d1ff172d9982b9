#pragma once

#include "platform/pc.h"

namespace ohmwork::ombrel {

// The whole program: one conversion dialog from start to end.
int OmbrelMain(Pc& pc);

}  // namespace ohmwork::ombrel
