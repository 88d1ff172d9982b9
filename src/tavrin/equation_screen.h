// Finding, showing and saving equations.
#pragma once

#include "tavrin/design.h"
#include "tavrin/dialog_screen.h"

namespace ohmwork::tavrin {

void find_equations(dialog& io, design& work, equation_kind ff);
void show_equations(dialog& io, const design& work);
void store_equations(dialog& io, const design& work);

// Asks for the ones and the don't-cares of any function.
equation_set qm_tool(dialog& io);

}  // namespace ohmwork::tavrin
