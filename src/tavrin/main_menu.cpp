/*
 * Runs the main menu in a loop and passes one design from option to option until the user quits.
 * Tables are entered and modified in `state`, minimizing fills `new_state` and `zout`, and the
 * equation options work from those. Later results are not refreshed when an earlier step changes,
 * so the user has to choose the later steps again.
 */
#include "tavrin/main_menu.h"

#include <array>
#include <optional>

#include "platform/system/environment.h"
#include "tavrin/equation_screen.h"
#include "tavrin/minimisation.h"
#include "tavrin/table_screen.h"

namespace ohmwork::tavrin {
namespace {

constexpr std::string_view kTitle =
    "\n\n"
    "                  COMBINATIONAL LOGIC CIRCUIT DESIGN\n"
    "\n"
    "                     \t  PROGRAM  (TAVRIN) \n";

constexpr std::string_view kMainMenu =
    "COMBINATIONAL LOGIC CIRCUIT DESIGN PROGRAM\n"
    "\n"
    " 1. Enter State Table (Keyboard/File)\n"
    " 2. Modify State Table\n"
    " 3. Display Original or Minimized State Table\n"
    " 4. Minimize State Table\n"
    " 5. Find State Equations\n"
    " 6. Display State Equations\n"
    " 7. Save Original or Minimized State Table\n"
    " 8. Save State Equations\n"
    " 9. Q-M Minimization Tool\n"
    "\n"
    " H. Help\n"
    " Q. Quit\n"
    "\n\n"
    "          ENTER OPTION: ";

// The options run from '1' up to return_option without a gap; choose relies on this for its range
// test.
struct sub_menu {
    std::string_view text;
    char return_option;  // the last one
    std::string_view complaint;
};

constexpr sub_menu kEntryMenu{
    "\n"
    " 1.  Enter Data by Keyboard\n"
    " 2.  Enter Data by Loading a File\n"
    " 3.  Return to Main Menu\n"
    "\n"
    " ENTER OPTION:",
    '3', "ERROR: Invalid Option."};

constexpr sub_menu kDisplayMenu{
    "\n"
    " 1.  Display Original State Table\n"
    " 2.  Display Minimized State Table\n"
    " 3.  Return to Main Menu\n"
    "\n"
    " ENTER OPTION:",
    '3', "ERROR: Invalid Option."};

constexpr sub_menu kFlipFlopMenu{
    " 1.  D Type Flip-Flop\n"
    " 2.  T Type Flip-Flop\n"
    " 3.  JK Type Flip-Flop\n"
    " 4.  SR Type Flip_flop\n"
    " 5.  Return To Main Menu\n"
    "\n"
    " ENTER OPTION: ",
    '5', " ERROR: Invalid Option."};

// In the order of the menu lines above, because the option number less one is the index: option 3
// gives index 2, kJk.
constexpr std::array kFlipFlopTypes{equation_kind::kD, equation_kind::kT, equation_kind::kJk,
                                    equation_kind::kSr};

constexpr sub_menu kSaveMenu{
    "\n"
    " 1. Save Original State Table\n"
    " 2. Save Minimized State Table\n"
    " 3. Return to Main Menu\n"
    "\n"
    " ENTER OPTION: ",
    '3', " ERROR: Invalid Option."};

// The number of the option; nothing for the return to the main menu.
std::optional<int> choose(dialog& io, const sub_menu& menu) {
    for (;;) {
        const char option = ask_option(io, menu.text);
        if (option == menu.return_option) return std::nullopt;
        // An empty answer arrives as '\n', falls outside the range and gets the complaint like any
        // other wrong key.
        if (option >= '1' && option < menu.return_option) return option - '0';
        io.console.WriteLine(menu.complaint);
    }
}

void entry_menu(dialog& io, design& work) {
    const auto option = choose(io, kEntryMenu);
    // An empty optional equals neither number, so the return option does nothing here.
    if (option == 1) keyboard_data_entry(io, work);
    if (option == 2) file_data_entry(io, work);
}

void display_menu(dialog& io, const design& work) {
    const auto option = choose(io, kDisplayMenu);
    if (option) show_table(io, option == 1 ? work.state : work.new_state);
}

void flip_flop_menu(dialog& io, design& work) {
    const auto option = choose(io, kFlipFlopMenu);
    // The test comes first because the empty optional must not be dereferenced for the index.
    if (option) find_equations(io, work, kFlipFlopTypes[*option - 1]);
}

void save_menu(dialog& io, const design& work) {
    const auto option = choose(io, kSaveMenu);
    if (option == 1) store_orig_table(io, work);
    if (option == 2) store_min_table(io, work);
}

void minimize_design(dialog& io, design& work) {
    const auto table = minimize_table(work.state);
    // On failure the earlier minimized table and its output equation are both kept, so they still
    // belong together.
    if (!table) {
        show_error(io, Concat("The table was not minimized.\n", table.error()));
        return;
    }
    work.new_state = *table;
    // output_equation needs a table that fits the flip-flops. For a larger one the text is
    // emptied, so that no equation of an earlier table stays beside it.
    work.zout = fits_flip_flops(*table) ? output_equation(*table) : "";
}

std::string help_text(char option) {
    // Expects a lower-case option, which help provides. The check also keeps other characters out
    // of the file name built below.
    const bool has_page = (option >= '1' && option <= '9') || option == 'h';
    if (!has_page) return "ERROR: Invalid option selected. \n";
    // Option 3 reads "tavrin3.hlp", and H reads "tavrinh.hlp".
    const std::string name = Concat("tavrin", option, ".hlp");
    const auto text = ReadHelpFile("tavrin", name);
    // A failed read is not raised as an error; its description is returned and shown as the page.
    if (text) return *text;
    return Concat("ERROR: The help file ", name, " cannot be read.\n", Describe(text.error()),
                  ".\n");
}

void help(dialog& io) {
    const char option = ask_option(io, "\n\n **HELP - Select Main Menu Option for help : ");
    show_page(io, help_text(LowerCase(option)),
              "      ****** PRESS ENTER TO RETURN TO MAIN MENU ******");
}

}  // namespace

int TavrinMain(Pc& pc) {
    dialog io(pc);
    // Lives outside the loop, so the work is kept from one option to the next.
    design work;
    show_page(io, kTitle, "                 *******  PRESS ENTER TO CONTINUE *******");
    for (;;) {
        io.console.Clear();
        // Converted to upper case, so that h and q work as well.
        switch (UpperCase(ask_option(io, kMainMenu))) {
            case '1': entry_menu(io, work); break;
            // Gets the original table alone; the minimized one stays as it is until option 4 is
            // chosen.
            case '2': modify(io, work.state); break;
            case '3': display_menu(io, work); break;
            case '4': minimize_design(io, work); break;
            case '5': flip_flop_menu(io, work); break;
            case '6': show_equations(io, work); break;
            case '7': save_menu(io, work); break;
            case '8': store_equations(io, work); break;
            // Takes the place of any flip-flop equations, so options 6 and 8 then show and save
            // the tool's result until option 5 finds new ones.
            case '9': work.equations = qm_tool(io); break;
            case 'H': help(io); break;
            case 'Q': return 0;
            default: io.console.WriteLine(" ERROR: Invalid Option");
        }
    }
}

}  // namespace ohmwork::tavrin
