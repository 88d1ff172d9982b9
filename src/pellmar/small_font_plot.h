// The 4 x 6 lettering of the plot's axes.
#pragma once

#include <string_view>

#include "platform/graphics/canvas.h"

namespace ohmwork::pellmar {

inline constexpr int kSmallCharWidth = 6;

// Draws by XOR. A character that does not fit on the screen is left out.
void DrawSmallText(Canvas& canvas, Point bottom_left, std::string_view text);

}  // namespace ohmwork::pellmar
