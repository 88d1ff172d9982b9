#pragma once

#include "platform/pc.h"

namespace ohmwork::varnel {

// The whole program: one analysis after another, until the user has had enough.
int VarnelMain(Pc& pc);

}  // namespace ohmwork::varnel
