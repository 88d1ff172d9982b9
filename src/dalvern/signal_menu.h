#pragma once

#include "dalvern/dialog_screen.h"

namespace ohmwork::dalvern {

// Offers the three ways to an input signal. The workspace changes only when one of them succeeds.
void GetLtiInputSignal(Dialog& dialog, LtiWorkspace& workspace);

}  // namespace ohmwork::dalvern
