/*
 * Runs the dialogs that fill, show, save and edit the tables of one design. Typed or loaded rows
 * become its original table, and the results held for the previous table are emptied with it. Rows
 * are kept as they were entered: nothing here matches next states to rows or fills in their
 * numbers. Showing and saving both use the text of state_table_file.
 */
#include "tavrin/table_screen.h"

#include <array>

#include "platform/numbers/number_text.h"
#include "platform/system/files.h"
#include "tavrin/state_table_file.h"

namespace ohmwork::tavrin {
namespace {

constexpr char kEndOfTable = '$';

// Columns A to E.
constexpr std::array kColumns{&state_node::present, &state_node::next0, &state_node::next1,
                              &state_node::out0, &state_node::out1};

void replace_table(design& work, const state_table& table) {
    work.state = table;
    work.new_state.clear();
    work.zout.clear();
}

// Turns a failure to read into the same kind of message as a failure to parse. The full stop is
// added because the parser's messages already end in one.
Result<state_table> load_table(std::string_view name) {
    const auto text = ReadTextFile(name);
    if (!text) return Failure{Concat(Describe(text.error()), '.')};
    return parse_state_table_file(*text);
}

void show_numbered_rows(Console& console, const state_table& table) {
    console.Clear();
    console.Write(kTableHeading);
    for (std::size_t i = 0; i < table.size(); ++i) {
        console.WriteLine(i + 1, "    ", row_text(table[i]));
    }
    console.Write(
        "\n\n"
        "     A               B         C            D        E \n"
        "\n\n"
        "Enter '99' at the row prompt to return to MAIN MENU\n"
        "\n");
}

void modify_row(dialog& io, state_node& row) {
    const char column = UpperCase(ask_option(io, "Enter column to change: "));
    // Chosen before the letter is checked, because the error for an invalid column is printed
    // after the same prompt.
    const std::string_view prompt = column == 'D' || column == 'E'
                                        ? "\n Enter new output to change: "
                                        : "\n Enter new state to change: ";
    if (column >= 'A' && column <= 'E') {
        // The letter selects a pointer to a member: 'C' - 'A' is 2, which is next1. The range test
        // keeps the index from 0 to 4.
        row.*kColumns[column - 'A'] = ask_field(io, prompt);
    } else {
        io.console.WriteLine(prompt, "ERROR: invalid column.");
    }
}

}  // namespace

void keyboard_data_entry(dialog& io, design& work) {
    io.console.Clear();
    io.console.Write(
        "Enter Data according to prompts.\n"
        "To END data entry, enter a '$' at the present state.\n"
        "\n");
    // The old table goes before the first question, so a '$' given at once leaves an empty table.
    replace_table(work, {});
    while (std::ssize(work.state) < kMostStates) {
        state_node row;
        row.present = ask_field(io, "Enter the present state: ");
        // The row is added only after its last answer, so the one begun with '$' is dropped.
        if (row.present == kEndOfTable) return;
        row.next0 = ask_field(io, "Enter the next state for an input of 0: ");
        row.next1 = ask_field(io, "Enter the next state for an input of 1: ");
        row.out0 = ask_field(io, "Enter the output for an input of 0: ");
        row.out1 = ask_field(io, "enter the output for an input of 1: ");
        io.console.WriteLine();
        work.state.push_back(row);
    }
    show_message(io, Concat("The table is full: it holds ", kMostStates, " rows."));
}

void file_data_entry(dialog& io, design& work) {
    io.console.Clear();
    const std::string name =
        ask_file_name(io, "Enter filename to load state table.\n(FILENAME.in): ");
    // The design changes only after a successful load; a bad file leaves both tables as they were.
    if (const auto table = load_table(name)) {
        replace_table(work, *table);
    } else {
        show_error(io, Concat(name, " was not loaded.\n", table.error()));
    }
}

void show_table(dialog& io, const state_table& table) {
    show_page(io, state_table_file(table), "           ***PRESS ENTER TO RETURN TO MAIN MENU***");
}

void store_orig_table(dialog& io, const design& work) {
    ask_and_save(io, "\nEnter filename to save ORIGINAL state table.\n(FILENAME.in): ",
                 state_table_file(work.state));
}

void store_min_table(dialog& io, const design& work) {
    io.console.Clear();
    ask_and_save(io, "Enter filename to save MINIMIZED state table.\n(FILENAME.in): ",
                 state_table_file(work.new_state));
}

void modify(dialog& io, state_table& table) {
    for (;;) {
        show_numbered_rows(io.console, table);
        const auto row = ParseInteger(ask_word(io, "Enter row to change: "));
        if (row && *row == kStopNumber) return;
        // Row 1 is index 0. Text that is not a number gives no value and falls through to the
        // messages below.
        if (row && *row >= 1 && *row <= std::ssize(table)) {
            modify_row(io, table[*row - 1]);
        } else if (table.empty()) {
            // Kept apart because the general message would offer rows from 1 to 0.
            show_error(io, "The table has no rows. Enter 99 to return.");
        } else {
            show_error(io, Concat("Enter a row number from 1 to ", table.size(), ", or 99."));
        }
    }
}

}  // namespace ohmwork::tavrin
