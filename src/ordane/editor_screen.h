#pragma once

#include "ordane/graphics_screen.h"

namespace ohmwork::ordane {

// The map editor. It starts with a blank map, which is discarded at F8.
void EditMap(Display& display, int variable_count);

}  // namespace ohmwork::ordane
