#pragma once

#include "pellmar/window_screen.h"

namespace ohmwork::pellmar {

// One page for each of the menu's first eight choices.
void NetworkHelpWindow(Desktop& desktop);

}  // namespace ohmwork::pellmar
