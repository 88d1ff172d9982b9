// Entering an equation, and showing its responses.
#pragma once

#include "dalvern/dialog_screen.h"

namespace ohmwork::dalvern {

LtiEquation EnterLtiCoefficients(Dialog& dialog);

// Asks for R, keeps h(0..R) and plots it.
void ImpulseResponse(Dialog& dialog, LtiWorkspace& workspace);

void SystemResponse(Pc& pc, const LtiWorkspace& workspace);

}  // namespace ohmwork::dalvern
