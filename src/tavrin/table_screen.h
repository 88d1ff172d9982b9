// Entering, showing, editing and saving state tables.
#pragma once

#include "tavrin/design.h"
#include "tavrin/dialog_screen.h"

namespace ohmwork::tavrin {

// Each replaces the original table and drops the minimized one.
void keyboard_data_entry(dialog& io, design& work);
void file_data_entry(dialog& io, design& work);

void show_table(dialog& io, const state_table& table);

void store_orig_table(dialog& io, const design& work);
void store_min_table(dialog& io, const design& work);

void modify(dialog& io, state_table& table);

}  // namespace ohmwork::tavrin
