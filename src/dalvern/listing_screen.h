// The workspace in figures.
#pragma once

#include "dalvern/lti_system.h"
#include "platform/pc.h"

namespace ohmwork::dalvern {

void ListSignal(Pc& pc, const LtiSequence& x);
void ListCoefficients(Pc& pc, const LtiEquation& equation);

}  // namespace ohmwork::dalvern
