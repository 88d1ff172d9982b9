#pragma once

#include "zephran/picture_tools/editor_screen.h"

namespace ohmwork::picture {

// Lets the user type anywhere on the drawing, until Esc. The caller resumes.
void EnterGraphicText(EditorScreen& screen);

}  // namespace ohmwork::picture
