#pragma once

#include "quorvel/popup_menu.h"

namespace ohmwork::quorvel {

// The guided dialog that writes a circuit description. The disk is not touched before its end.
AfterItem CreateInputFile(Desktop& desktop);

}  // namespace ohmwork::quorvel
