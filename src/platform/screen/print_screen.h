#pragma once

#include "platform/screen/screen.h"

namespace ohmwork {

// Writes screen-NNN.png and screen-NNN.txt, with the next free number, in the current directory.
[[nodiscard]] bool PrintScreen(const Screen& screen);

}  // namespace ohmwork
