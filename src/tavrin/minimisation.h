// Merging equivalent states by partition refinement.
#pragma once

#include "tavrin/state_table.h"

namespace ohmwork::tavrin {

// One resolved row for each class of equivalent states, named by the class's letter, in the order
// in which the classes first occur. Fails as resolve_letters does.
Result<state_table> minimize_table(const state_table& original);

}  // namespace ohmwork::tavrin
