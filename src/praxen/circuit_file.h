// The drawing file (.cir): a line for each element, with its name, point codes and parameters.
//
//     C 16448 16449 1
//     - 16449 16450
#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"
#include "praxen/drawing.h"

namespace ohmwork::praxen {

// One of an unknown type, one with a point off the grid, or one too many.
struct InvalidElement {
    int number;  // from 1
    std::string name;
};

// A point that is no number, or a name that is too long, raises a run-time error.
Result<Drawing, InvalidElement> ParseComponentListFile(std::string_view text);

std::string ComponentListFile(const Drawing& drawing);

// What follows the name on the element's line.
std::string DrawingFields(const Element& element);

}  // namespace ohmwork::praxen
