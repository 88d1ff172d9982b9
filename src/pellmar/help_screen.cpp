/*
 * Shows the menu's help one page at a time in a single window. The table holds the texts with
 * their prompts, and NetworkHelpWindow walks it in order, drawing a page and then waiting for a
 * key. ESC ends the walk early, another key moves on, and both ways out pass through the same
 * closing call.
 */
#include "pellmar/help_screen.h"

namespace ohmwork::pellmar {
namespace {

// The views point at string literals, which live as long as the program, so the table can be
// constexpr and owns no text.
struct HelpPage {
    std::string_view text;
    // Counted from 0, while the column passed to WriteAt is one more: 17 puts the prompt in column
    // 18.
    int prompt_indent;
    std::string_view prompt;
};

// The longest text, the eighth, has twelve lines, so it ends above this row. A text of fourteen
// lines would meet the prompt.
constexpr int kPromptRow = 14;
constexpr std::string_view kEscPrompt = "(press ESC to exit)";

// The order here is the order shown, and the loop takes its length from the table, so a page can
// be added without touching the code below. The line breaks and leading spaces in the literals are
// the whole layout.
constexpr std::array kNetworkHelpPages{
    HelpPage{" 1 - Will allow you to enter the Laplace network\n"
             "     equation. The equation must be in a polynomial\n"
             "     format as follows:\n"
             "\n"
             "                   S^2 + 3*S + 4\n"
             "                 -----------------\n"
             "                 2*S^3 + 2*s + 100\n"
             "\n"
             " ** NOTE: The degree of the denominator must be \n"
             "          greater than the degree of the numerator.\n",
             17, kEscPrompt},
    HelpPage{" 2 - Will display the latest equation that has been\n"
             "     entered. The current equation will always be the\n"
             "     last one entered, even if you just moved up to \n"
             "     the next higher position in the plotting array.\n",
             17, kEscPrompt},
    HelpPage{" 3 - Will find all of the complex poles of the\n"
             "     network equation. The output will be in the\n"
             "     following form:\n"
             "\n"
             "                ( real, complex )\n",
             17, kEscPrompt},
    HelpPage{" 4 - Will find all of the complex zeros of the\n"
             "     network equation. The output will be in the\n"
             "     following form:\n"
             "\n"
             "                ( real, complex )\n",
             17, kEscPrompt},
    HelpPage{" 5 - This will increment to the next equation in\n"
             "     the plotting array. To actually store the result\n"
             "     in the array, it is necessary to plot each\n"
             "     equation as they are entered.\n"
             "\n"
             "     The maximum number of equations that can be\n"
             "     included in one plot is 5.\n",
             17, kEscPrompt},
    HelpPage{" 6 - This will reset the current equation pointing\n"
             "     to the plotting array back to 1. All previous\n"
             "     equations stored in the plotting array are lost\n"
             "     after reseting. The current equation will be\n"
             "     the last one entered.\n",
             16, kEscPrompt},
    HelpPage{" 7 - This will allow you to change the data for \n"
             "     plotting the equation. The number of samples\n"
             "     provides the resolution for the plot. The value\n"
             "     is either 75, 150, 300, or 600. At 600, each\n"
             "     data point has a pixel. The default is 300.\n"
             "\n"
             "     The ending time tells the range of time to plot\n"
             "     the network response. The beginning time is \n"
             "     always 0, and the default setting is 1 second.\n",
             16, kEscPrompt},
    HelpPage{" 8 - This will plot the network response for the\n"
             "     equation. There a plot for each equation number\n"
             "     entered (e.g. if the current equation is 3, then\n"
             "     there will be 3 plots generated).\n"
             "\n"
             "     To get a printout of the plot, the GRAPHICS\n"
             "     program from the DOS disk must be run first,\n"
             "     then when the screen contains the plot, press\n"
             "     the print screen key on the keyboard.\n"
             "\n"
             " ** NOTE: You must plot each equation after you enter\n"
             "     them to store them in the plotting array.\n",
             14, "(press and key to continue)"},
};

}  // namespace

void NetworkHelpWindow(Desktop& desktop) {
    Console& console = desktop.pc.console;
    OpenNetworkWindow(desktop, {15, 5, 70, 20}, " Help Window ", kBlue);
    for (const HelpPage& page : kNetworkHelpPages) {
        // A page may be shorter than the one before it: the second has four lines and would leave
        // the tail of the first one's ten on view.
        console.Clear();
        console.Write(page.text);
        console.WriteAt(1 + page.prompt_indent, kPromptRow, page.prompt);
        // Breaks rather than returns, so that the window is still closed. After the last page the
        // loop ends whatever the key.
        if (desktop.pc.keyboard.ReadKey() == key::kEsc) break;
    }
    CloseNetworkWindow(desktop);
}

}  // namespace ohmwork::pellmar
