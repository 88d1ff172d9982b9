/*
 * Builds the printed form of maps and equations as strings, without touching the printer. A map is
 * put together line by line, with the two planes of a five-variable map side by side. An equation
 * keeps the lines it was laid out in and gains a margin.
 */
#include "ordane/printout_text.h"

#include "platform/text.h"

namespace ohmwork::ordane {
namespace {

// For three, four and five variables.
constexpr std::array kHeadings{
    " C\\AB 00   01    11    10\n",
    "CD\\AB 00   01    11    10\n",
    "              A=0                           A=1\n"
    "DE\\BC 00   01    11    10     DE\\BC 00   01    11    10\n",
};

// These three must keep the width of CellRow's text, two characters of heading, a space and a bar
// before the cells, or the bars will not line up.
constexpr std::string_view kTopEdge = "   |-----------------------|";
constexpr std::string_view kPadding = "   |     |     |     |     |";
constexpr std::string_view kRowEdge = "   |-----|-----|-----|-----|";

std::string CellRow(const MapCells& map, int plane, int row) {
    // A one-digit heading is padded to two, so " 1 |" and "01 |" take the same width.
    std::string text = RightAligned(RowHeading(map, row), 2) + " |";
    for (int column = 0; column < kColumns; ++column) {
        text += Concat("  ", RestingCharacter(map[{plane, row, column}]), "  |");
    }
    return text;
}

}  // namespace

std::string MapPrintout(const MapCells& map) {
    std::string text = Concat(" \n \n", kHeadings[map.VariableCount() - kFewestVariables]);
    // For a map of one plane the second text is dropped, so callers can pass both without a test.
    const auto add_line = [&](std::string_view first_plane, std::string_view second_plane) {
        text += map.Planes() == 1 ? Concat(first_plane, '\n')
                                  : Concat(first_plane, "  ", second_plane, '\n');
    };
    add_line(kTopEdge, kTopEdge);
    // Each row takes four lines: padding, marks, padding and edge. Four rows make 16 lines below
    // the top edge.
    for (int row = 0; row < map.Rows(); ++row) {
        add_line(kPadding, kPadding);
        // Planes() - 1 is 1 for five variables and otherwise 0, so the second call always names a
        // plane that exists, even when its text is dropped.
        add_line(CellRow(map, 0, row), CellRow(map, map.Planes() - 1, row));
        add_line(kPadding, kPadding);
        add_line(kRowEdge, kRowEdge);
    }
    return text;
}

std::string EquationPrintout(const Equation& equation) {
    std::string text = " \n";
    std::string margin = equation.prefix;
    for (const std::string& line : equation.lines) {
        text += Concat(margin, line, '\n');
        // After the first line the prefix gives way to as many spaces: "SOP = " becomes six, which
        // keeps the terms aligned.
        margin = Repeated(' ', Length(margin));
    }
    return text;
}

}  // namespace ohmwork::ordane
