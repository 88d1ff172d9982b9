#pragma once

#include "trivane/figure.h"
#include "trivane/text_screen.h"

namespace ohmwork::trivane {

// Unlit, a wire frame with its hidden lines removed; lit, each polygon in the pattern of its shade.
void DrawFigure(GrapherScreen& screen, const Figure& figure, bool light);

}  // namespace ohmwork::trivane
