#pragma once

#include <string_view>

#include "ordane/graphics_screen.h"

namespace ohmwork::ordane {

// Shows a help file on the text screen, and comes back to an empty graphics screen.
void PageHelpFile(Display& display, std::string_view name);

}  // namespace ohmwork::ordane
