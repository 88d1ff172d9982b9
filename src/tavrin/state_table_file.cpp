/*
 * Writes a state table as aligned text and reads such text back, dropping the spacing, so the
 * column widths matter only to the eye.
 */
#include "tavrin/state_table_file.h"

#include "platform/text.h"

namespace ohmwork::tavrin {
namespace {

constexpr std::size_t kHeadingLines = 2;
constexpr std::size_t kColumns = 5;

std::string blanks(int count) { return Repeated(' ', count); }

}  // namespace

std::string row_text(const state_node& row) {
    // With the margin of six, the next states stand in columns 22 and 32, counted from 0, under
    // equals signs of the heading.
    return Concat(row.present, blanks(15), row.next0, blanks(9), row.next1, blanks(12), row.out0,
                  blanks(8), row.out1);
}

std::string state_table_file(const state_table& table) {
    std::string text(kTableHeading);
    for (const state_node& row : table) text += Concat(blanks(6), row_text(row), '\n');
    return text;
}

Result<state_table> parse_state_table_file(std::string_view text) {
    const std::vector<std::string> lines = SplitLines(text);
    state_table table;
    for (std::size_t i = text.starts_with('P') ? kHeadingLines : 0; i < lines.size(); ++i) {
        std::string fields = lines[i];
        std::erase_if(fields, [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
        if (fields.empty()) continue;
        if (fields.size() < kColumns) {
            return Failure{
                Concat("Line ", i + 1, " is too short: a row has three states and two outputs.")};
        }
        // Tested before the row is added, so row 25 is accepted and row 26 refused. Blank lines
        // have been skipped by now and do not count.
        if (std::ssize(table) == kMostStates) {
            return Failure{Concat("A table may have at most ", kMostStates, " rows.")};
        }
        table.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
    }
    return table;
}

}  // namespace ohmwork::tavrin
