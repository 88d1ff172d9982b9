#pragma once

#include <vector>

#include "pellmar/impulse_response.h"
#include "platform/pc.h"

namespace ohmwork::pellmar {

using PlottingArray = std::vector<Response>;

// Enters graphics and draws one or more responses on axes that hold them all.
void PlotAllResponses(Pc& pc, const PlottingArray& rows, Sampling sampling);

}  // namespace ohmwork::pellmar
