#pragma once

#include "platform/pc.h"

namespace ohmwork::dalvern {

// The whole program: the title, then the main menu until the user quits.
int DalvernMain(Pc& pc);

}  // namespace ohmwork::dalvern
