// The value-list file (.val): on each line a name, a number, and any remark.
//
//     FS 100E3   the clock, in hertz
#pragma once

#include <string_view>

#include "platform/result.h"
#include "praxen/formula.h"

namespace ohmwork::praxen {

// What follows the last entry that fits is not read. The failure names the line at fault.
Result<ValueList> ParseValueListFile(std::string_view text);

}  // namespace ohmwork::praxen
