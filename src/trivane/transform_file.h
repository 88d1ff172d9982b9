// Recorded transforms as text, one to a line: "R 30.000000 X".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "trivane/figure.h"

namespace ohmwork::trivane {

std::string TransformCommandFile(const std::vector<CommandRecord>& commands);

// Lines that begin with anything but R, S or T are passed over. The axis letters are not checked.
Result<std::vector<CommandRecord>> ReadTransformFile(std::string_view text);

}  // namespace ohmwork::trivane
