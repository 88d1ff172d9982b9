// The commands that take the whole screen to and from the disk, and to the printer.
#pragma once

#include "zephran/picture_tools/editor_screen.h"

namespace ohmwork::quillon {

picture::Warning SaveScreen(picture::EditorScreen& screen);
picture::Warning GetScreen(picture::EditorScreen& screen);
picture::Warning PrintSchematicImage(picture::EditorScreen& screen);

}  // namespace ohmwork::quillon
