#pragma once

#include "platform/pc.h"

namespace ohmwork::praxen {

// The whole program: one circuit after another, each edited key by key.
int PraxenMain(Pc& pc);

}  // namespace ohmwork::praxen
