// A proportional font for labels on the 320 x 200 screen. A character that it lacks takes no room.
#pragma once

#include "platform/screen/font.h"

namespace ohmwork {

// Letters, digits and ( ) + - = < > . : ^ \ with capitals 7 pixels high.
extern const Font kSmallFontSize4;

// Digits only, 5 pixels high.
extern const Font kSmallFontSize3;

}  // namespace ohmwork
