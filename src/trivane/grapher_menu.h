#pragma once

#include "platform/pc.h"

namespace ohmwork::trivane {

// The whole program: the title, then one-key commands on a figure until Q.
int TrivaneMain(Pc& pc);

}  // namespace ohmwork::trivane
