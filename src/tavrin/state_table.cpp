/*
 * Checks a typed state table row by row and turns the letters of its next states into row indexes,
 * stopping at the first row that fails.
 */
#include "tavrin/state_table.h"

#include "platform/text.h"

namespace ohmwork::tavrin {

Result<state_table> resolve_letters(state_table table) {
    // Position i holds the name of row i, so a position found here is also a row index.
    std::string valid_state;
    for (const state_node& row : table) valid_state += row.present;

    for (std::size_t i = 0; i < table.size(); ++i) {
        state_node& row = table[i];
        const auto refuse = [i](const auto&... reason) {
            return Failure{Concat("Row ", i + 1, ": ", reason...)};
        };
        // find gives the first occurrence: with rows a, b, a, index 2 finds 0, and the message
        // names rows 3 and 1.
        if (const std::size_t first = valid_state.find(row.present); first != i) {
            return refuse("state '", row.present, "' is already given in row ", first + 1, '.');
        }
        for (const char next : {row.next0, row.next1}) {
            if (valid_state.find(next) == std::string::npos) {
                return refuse("next state '", next, "' is not the present state of any row.");
            }
        }
        for (const char out : {row.out0, row.out1}) {
            if (out != '0' && out != '1') return refuse("output '", out, "' must be 0 or 1.");
        }
        row.next0_num = static_cast<int>(valid_state.find(row.next0));
        row.next1_num = static_cast<int>(valid_state.find(row.next1));
    }
    return table;
}

}  // namespace ohmwork::tavrin
