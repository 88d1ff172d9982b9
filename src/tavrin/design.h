#pragma once

#include <string>

#include "tavrin/equations.h"
#include "tavrin/state_table.h"

namespace ohmwork::tavrin {

// The user's work. Each result describes the table as it was when that result was asked for.
struct design {
    state_table state;      // the original table
    state_table new_state;  // the minimized one
    std::string zout;       // its output equation
    equation_set equations;
};

}  // namespace ohmwork::tavrin
