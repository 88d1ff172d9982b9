#pragma once

#include <span>
#include <string_view>

#include "dalvern/lti_system.h"
#include "platform/graphics/graphics_kernel.h"

namespace ohmwork::dalvern {

// Ends the program, with the kernel's message, when the graphics cannot start.
GraphicsKernel StartGraphics(Pc& pc);

// Draws the values as circles on stems, waits for a key and returns to an empty text screen.
void StemPlot(Pc& pc, std::span<const Real48> values, std::string_view title,
              std::string_view label);

void PlotInputSignal(Pc& pc, const LtiSequence& x);

}  // namespace ohmwork::dalvern
