// A state table as text, laid out alike in a file and on the screen.
#pragma once

#include <string>
#include <string_view>

#include "tavrin/state_table.h"

namespace ohmwork::tavrin {

inline constexpr std::string_view kTableHeading =
    "PRESENT STATE   ||     NEXT STATE     ||     OUTPUT       ||\n"
    "                ||  X = 0  |  X = 1   ||  X = 0  | X = 1  ||\n";

// The five columns, without a margin or a line end.
std::string row_text(const state_node& row);

std::string state_table_file(const state_table& table);

// A text that begins with "P" has two lines of heading. Every other line that is not blank is a
// row, made of its first five characters apart from blanks and tabs.
Result<state_table> parse_state_table_file(std::string_view text);

}  // namespace ohmwork::tavrin
