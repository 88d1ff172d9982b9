#pragma once

#include "platform/pc.h"

namespace ohmwork::praxen {

// On a fresh text screen.
void ShowBanner(Pc& pc);

void ShowHelp(Pc& pc);

}  // namespace ohmwork::praxen
