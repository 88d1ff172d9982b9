#pragma once

#include "platform/pc.h"

namespace ohmwork::lumaro {

// The whole program: the title, then the menus until F7 of the main one.
int LumaroMain(Pc& pc);

}  // namespace ohmwork::lumaro
