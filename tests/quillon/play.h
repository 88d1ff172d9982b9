#pragma once

#include <gmock/gmock.h>

#include "quillon/schematic_editor_screen.h"
#include "support/harness.h"

namespace ohmwork::quillon {

// Plays keys from the empty sheet on.
inline test::Outcome Sketch(std::string_view keys) {
    return test::Play(QuillonMain, Concat("  ", keys));
}

// All that the keys leave on the screen, with the cursor and the status lines.
inline Pixels Shown(std::string_view keys) { return Sketch(keys).screen.surface.pixels; }

// The same without those.
inline Pixels Schematic(std::string_view keys) { return Shown(Concat(keys, "*h")); }

}  // namespace ohmwork::quillon
