// A number that a user types or keeps in a file. A failure is a plain sentence without its full
// stop, which says what is allowed.
#pragma once

#include <string_view>

#include "platform/numbers/real.h"
#include "platform/result.h"

namespace ohmwork {

struct WholeField {
    std::string_view name;  // as it begins a sentence: "The order"
    int lowest;
    int highest;
};

Result<int> ParseWholeField(std::string_view word, const WholeField& field);
Result<Real48> ParseRealField(std::string_view word);

}  // namespace ohmwork
