// A synchronous circuit with one input X and one output Z, as a table of its states.
#pragma once

#include <vector>

#include "platform/result.h"

namespace ohmwork::tavrin {

inline constexpr int kMostStates = 25;

// One row, as it was typed. A name ends in the value of X for which it holds.
struct state_node {
    char present = 0;
    char next0 = 0;
    char next1 = 0;
    char out0 = 0;
    char out1 = 0;

    // The rows of the next states, from 0; filled by resolve_letters.
    int next0_num = 0;
    int next1_num = 0;
};

using state_table = std::vector<state_node>;

// The table with its next states numbered, or a message that names a row that makes no sense.
Result<state_table> resolve_letters(state_table table);

}  // namespace ohmwork::tavrin
