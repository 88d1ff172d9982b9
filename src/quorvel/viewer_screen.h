// The menu items that page through a text file.
#pragma once

#include "quorvel/popup_menu.h"

namespace ohmwork::quorvel {

AfterItem DisplayTextFile(Desktop& desktop);
AfterItem ShowHelpFile(Desktop& desktop);

}  // namespace ohmwork::quorvel
