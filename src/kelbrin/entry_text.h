// A typed line as a number.
#pragma once

#include <string>

namespace ohmwork::kelbrin {

enum class EntryResultCode {
    kEmpty,
    kWithoutPoint,  // a number; it may still have an exponent
    kWithPoint,     // a number
    kBarePoint,     // not a number, and it begins or ends with the point
    kBadCharacter,
};

struct Entry {
    EntryResultCode code;
    double value = 0;  // of a number; infinite when it is beyond all range
    int position = 0;  // of the bad character, from 1
};

// Blanks are removed, and a point needs a figure on each side.
Entry NumberEntry(std::string line);

}  // namespace ohmwork::kelbrin
