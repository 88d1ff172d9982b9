#pragma once

#include "lumaro/form_screen.h"

namespace ohmwork::lumaro {

// The emblem and then the name, each for a moment.
void ShowTitle(Laboratory& lab);

}  // namespace ohmwork::lumaro
