// A PicBuffer is a picture as files hold it: three words (bits per pixel, width, height), then the
// rows from the bottom up, with bit 7 of a byte as its leftmost pixel.
#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"
#include "platform/screen/surface.h"

namespace ohmwork::picture {

constexpr int PicBufferSize(int width, int height) { return 6 + height * ((width + 7) / 8); }

std::string ToPicBuffer(const Pixels& pixels);

// The bytes must be a two-colour picture of just this size. The failure is a short sentence without
// its full stop.
Result<Surface> FromPicBuffer(std::string_view bytes, int width, int height);

}  // namespace ohmwork::picture
