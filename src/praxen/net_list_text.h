// Writing the net-list (.net) that console_dialog/net_list_file.h reads. Formulas are evaluated in
// the order of the lines, and their assignments change the value list.
#pragma once

#include <string>
#include <string_view>

#include "praxen/formula.h"
#include "praxen/nodes.h"

namespace ohmwork::praxen {

// Each piece of the text after a separator, a formula as its value or else with "?" added.
std::string SubstituteParameters(std::string_view parameters, char separator, ValueList& values);

// What follows the name on the component's line.
std::string NetListFields(const Element& component, char separator, ValueList& values);

std::string NetListText(const NetList& net_list, char separator, ValueList& values);

}  // namespace ohmwork::praxen
