// The block commands.
#pragma once

#include "praxen/editor_screen.h"

namespace ohmwork::praxen {

// Starts a block, fixes its second corner, or removes the mark, each in its turn.
void MarkBlock(Editor& editor);

// While a block is being marked, takes its second corner to the cursor.
void StretchBlock(Editor& editor);

// The block's lower-left corner goes to the right or upper end of the cursor's edge.
void TransferMarkedBlock(Editor& editor, Transfer transfer);

void DeleteMarkedBlock(Editor& editor);

}  // namespace ohmwork::praxen
