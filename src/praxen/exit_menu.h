#pragma once

#include "praxen/editor_screen.h"

namespace ohmwork::praxen {

enum class MenuResult {
    kContinue,
    kExecuted,  // a program was started, or could not be; the editor goes on
    kRestart,
    kQuit,
};

// Offers to save a changed drawing, then the ways out of the editor.
MenuResult ExecMenu(Editor& editor);

}  // namespace ohmwork::praxen
