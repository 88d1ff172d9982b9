// Small pictures that stand in the source as they look.
#pragma once

#include <string_view>

#include "platform/screen/surface.h"

namespace ohmwork::picture {

// The two pixel values of the 640 x 200 screen.
inline constexpr Colour kPaper = 0, kInk = 1;

// The rows from the top, equally long and parted by blanks or line ends; '#' is ink, '.' paper.
Surface PictureFromArt(std::string_view art);

}  // namespace ohmwork::picture
