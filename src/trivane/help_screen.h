// The two pages that only inform. Each stays until a key is pressed.
#pragma once

#include "trivane/text_screen.h"

namespace ohmwork::trivane {

void ShowGrapherTitle(GrapherScreen& screen, std::string_view monitor);
void ShowGrapherHelp(GrapherScreen& screen);

}  // namespace ohmwork::trivane
