#pragma once

#include "platform/pc.h"

namespace ohmwork::dalvern {

// Shows the help pages that the user chooses, until Q.
void LtiHelpMenu(Pc& pc);

}  // namespace ohmwork::dalvern
