// A picture as bit-image graphics for a dot-matrix printer, the right way up.
#pragma once

#include <string>

#include "platform/screen/surface.h"

namespace ohmwork::picture {

enum class PrinterKind { kIbmOrOki, kEpson };

// One band for every eight rows, each after a left margin of so many blank columns.
std::string DotMatrixImageStream(const Pixels& pixels, PrinterKind printer, int margin);

}  // namespace ohmwork::picture
