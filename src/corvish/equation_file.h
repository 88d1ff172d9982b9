// An equation input file: the label, then one number to a line in the order of the entry dialog.
#pragma once

#include "corvish/equation.h"
#include "platform/result.h"

namespace ohmwork::corvish {

// The failure names the first line that is wrong.
Result<EquationRecord> ParseEquationInputFile(std::string_view text);

}  // namespace ohmwork::corvish
