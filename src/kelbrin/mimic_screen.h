// What surrounds the command window: the title, the diagram of commands and the banner.
#pragma once

#include "platform/pc.h"

namespace ohmwork::kelbrin {

inline constexpr int kVersion = 2, kRelease = 1, kBuild = 100;

// Clears the whole screen to this background, for black text.
void ShowTitleHeader(Pc& pc, Colour background);

// On the screen's last row, in the present colours.
void ShowBanner(Pc& pc);

void DrawMimicMenu(Pc& pc);

}  // namespace ohmwork::kelbrin
