// The dialogs that read and write files.
#pragma once

#include <optional>
#include <string>

#include "praxen/editor_screen.h"
#include "praxen/nodes.h"

namespace ohmwork::praxen {

// On the text screen, into a fresh sheet. Asks for the name unless it is given. An invalid file
// ends the program.
void ReadCircuit(Editor& editor, const std::optional<std::string>& given_name);

// A malformed file leaves the list as it was.
void ReadValueList(Editor& editor);

// Each asks first, and again after a failure. The name typed becomes the circuit's base name.
void SaveDrawing(Editor& editor);
void SaveNetList(Editor& editor, const NetList& net_list);

}  // namespace ohmwork::praxen
