#pragma once

#include "quillon/cursor.h"
#include "zephran/picture_tools/editor_screen.h"

namespace ohmwork::quillon {

// Moves the cursor, sets its step, or draws; an element's letter reads the keys that go with it.
// Any other key does nothing.
void ObeyDrawingKey(picture::EditorScreen& screen, Cursor& cursor, Key key);

}  // namespace ohmwork::quillon
