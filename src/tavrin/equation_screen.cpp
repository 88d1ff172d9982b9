/*
 * Connects the equation functions to the dialog: it finds equations for the minimized table, shows
 * or saves them, and collects numbers for the QM tool. The table size is checked before each use,
 * since the table can be replaced by a larger one after its equations were found. The same layout
 * goes to the screen and to the file.
 */
#include "tavrin/equation_screen.h"

#include <cstdlib>
#include <optional>

#include "tavrin/equation_file.h"

namespace ohmwork::tavrin {
namespace {

// The QM tool's equation does not depend on the table, so it is never refused.
bool check_table_fits(dialog& io, const state_table& table, equation_kind ff) {
    if (ff == equation_kind::kQmTool || fits_flip_flops(table)) return true;
    show_error(io, Concat("The minimized table has ", table.size(),
                          " states; equations can be found for at most ", kStateCodes, '.'));
    return false;
}

// Flip-flop equations outlive their table, and beside a later Z they would describe no circuit.
std::string_view warning_of_old_equations(const design& work) {
    const auto& [ff, inputs] = work.equations;
    if (ff == equation_kind::kQmTool) return "";
    // Finds the equations again and compares the texts, so the table must have passed
    // check_table_fits. A set of kind kNone has no inputs on either side and gives no warning.
    if (inputs == excitation_equations(work.new_state, ff).inputs) return "";
    return "WARNING: The flip-flop equations are of an earlier table. Choose 4, then 5.\n\n";
}

// Decimal, octal after a 0, or hexadecimal after 0x.
std::optional<long> parse_number(const std::string& word) {
    char* end = nullptr;
    const long number = std::strtol(word.c_str(), &end, 0);
    // The whole word must be a number: "017" and "0xF" give 15, while "12a" is refused, and so is
    // "08" because 8 is no octal digit.
    return *end == '\0' ? std::optional(number) : std::nullopt;
}

minterm_set ask_minterms(dialog& io, std::string_view prompt) {
    minterm_set minterms;
    for (;;) {
        const auto number = parse_number(ask_word(io, prompt));
        if (!number) {
            io.console.WriteLine("ERROR: Enter a number from 0 to 15, or 99 to stop.");
            // Drops the rest of the line, so that one mistyped line does not bring a row of
            // errors.
            io.input.DiscardPending();
        } else if (*number == kStopNumber) {
            // Tested before the range, which 99 lies outside of. Other numbers out of range are
            // passed over and the question is asked again; a repeated number changes nothing.
            return minterms;
        } else if (*number >= 0 && *number < kMinterms) {
            minterms.set(*number);
        }
    }
}

}  // namespace

void find_equations(dialog& io, design& work, equation_kind ff) {
    // A refusal leaves the earlier equations in place.
    if (!check_table_fits(io, work.new_state, ff)) return;
    work.equations = excitation_equations(work.new_state, ff);
}

void show_equations(dialog& io, const design& work) {
    if (!check_table_fits(io, work.new_state, work.equations.ff)) return;
    show_page(io, Concat(equation_file(work.equations, work.zout), warning_of_old_equations(work)),
              " **** PRESS ENTER TO RETURN TO MAIN MENU ****");
}

void store_equations(dialog& io, const design& work) {
    if (!check_table_fits(io, work.new_state, work.equations.ff)) return;
    io.console.Clear();
    // The warning goes to the screen only; the saved text does not contain it.
    io.console.Write(warning_of_old_equations(work));
    ask_and_save(io, "Enter filename to store combinational logic equations.\n(FILENAME.out): ",
                 equation_file(work.equations, work.zout));
}

equation_set qm_tool(dialog& io) {
    io.console.Clear();
    io.console.Write("QM Minimization Tool, Enter 99 to stop data entry.\n\n");
    const minterm_set ones = ask_minterms(io, "Enter number value with '1' : ");
    io.console.WriteLine();
    const minterm_set x = ask_minterms(io, "Enter number value with 'x' : ");
    return qm_tool_equation(ones, x);
}

}  // namespace ohmwork::tavrin
