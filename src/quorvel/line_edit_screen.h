// Editing one line in place.
#pragma once

#include <string>

#include "quorvel/popup_screen.h"

namespace ohmwork::quorvel {

void ShowInsertStatus(Desktop& desktop);

// Edits in a field at the cursor, and gives the key that ended the edit, or 0 when the end of the
// field was reached. What does not fit in the field is out of sight, but stays in the text.
Key PopupLineEdit(Desktop& desktop, std::string& text, int width, Attribute attribute);

}  // namespace ohmwork::quorvel
