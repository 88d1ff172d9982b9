// The equations as text, laid out alike in a file and on the screen.
#pragma once

#include <string>
#include <string_view>

#include "tavrin/equations.h"

namespace ohmwork::tavrin {

// The output equation `zout` closes every set but the QM tool's.
std::string equation_file(const equation_set& equations, std::string_view zout);

}  // namespace ohmwork::tavrin
