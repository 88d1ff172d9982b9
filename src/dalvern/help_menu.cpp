/*
 * Shows a help menu and, for each topic chosen, a page of text, until Q is pressed. LtiHelpMenu
 * draws the menu, takes a key through ReadMenuKey and passes the topic's text to ShowHelpPage,
 * which returns after one key. The texts are constants with their line breaks built in.
 */
#include "dalvern/help_menu.h"

#include "dalvern/box_menu.h"
#include "dalvern/dialog_screen.h"

namespace ohmwork::dalvern {
namespace {

// Ends without a line break, so the cursor waits right after the question and the typed letter is
// echoed there. Written from row 2, the text puts that question on row 19.
constexpr std::string_view kHelpMenuText =
    "                    HELP MENU                     \n\n"
    "THE FOLLOWING CONSTRAINTS ARE USED IN THIS PROGRAM:\n\n"
    "     THE A[K]S AND B[K]S ARE VALID FOR K = 0 TO 50.\n\n"
    "     THE INPUT SIGNAL CAN CONTAIN 50 SAMPLES ONLY.\n\n"
    "     FOR THE RECURSIVE EQUATION, 0 INITIAL CONDITIONS\n"
    "     ARE ASSUMED AND ONLY 10 DELAYS OF THE OUTPUT Y(n)\n"
    "     ARE ALLOWED.                                     \n\n\n"
    "(E)  ENTERING LTI EQUATION\n"
    "(G)  GENERATING SIGNAL\n"
    "(W)  WRITING TO A FILE\n"
    "(Q)  QUIT    \n"
    "ENTER  E, G, OR W FOR SPECIFIC HELP: ";

constexpr std::string_view kLtiHelpEquation =
    "TO ENTER THE LINEAR TIME INVARIANT EQUATION YOU WILL HAVE\n"
    "THE OPTION OF ENTERING THE EQUATION THROUGH THE KEYBOARD OR\n"
    "THROUGH AN ALREADY SAVED FILE CONTAINING THE EQUATION.  WHEN\n"
    "ENTERING THE EQUATION THROUGH THE KEYBOARD, YOU WILL FIRST BE\n"
    "SHOWN THE EQUATION.  NOTE THAT THE OUPTUT SUMMATION CORRESPONDS\n"
    "TO THE CONSTANT N AND THE INPUT SUMMATION CORRESPONDS TO THE \n"
    "CONSTANT L.  UPON ENTERING THE CONSTANTS N AND L YOU WILL BE\n"
    "PROMPTED FOR THE CORRESPONDING A[K]S AND B[K]S\n";

constexpr std::string_view kLtiHelpSignal =
    "YOU WILL HAVE THE OPTION OF HAVING A KEYBOARD GENERATED SIGNAL,\n"
    "COMPUTER GENERATED SIGNAL, OR FILE GENERATED SIGNAL.  IF YOU\n"
    "CHOOSE TO GENERATE THE SIGNAL WITH THE KEYBOARD YOU WILL BE \n"
    "ASKED FOR THE NUMBER OF SAMPLES AND WILL THEN BE PROMPTED FOR \n"
    "THOSE SAMPLES.   WHEN GENERATING A SIGNAL WITH THE COMPUTER\n"
    "YOU WILL BE GIVEN VARIOUS EQUATIONS BY WHICH THE COMPUTER CAN\n"
    "GENERATE THE SIGNAL.  DEPENDING ON THE EQUATION YOU WILL BE \n"
    "ASKED TO SUPPLY THE NUMBER OF SAMPLES, GAIN, AND FREQUENCY OF\n"
    "SAMPLING.  TO GENERATE THE SIGNAL BY A FILE YOU MUST SUPPLY\n"
    "THE EXACT NAME OF THE FILE.  REGARDLESS OF WHICH METHOD YOU \n"
    "USE TO GENERATE THE SIGNAL YOU MAY ALWAYS VIEW THE SIGNAL TO \n"
    "SEE IF THE SIGNAL IS APPROPRIATE.\n";

constexpr std::string_view kLtiHelpWriteFile =
    "YOU WILL USE THIS OPTION TO WRITE TO A FILE AND SAVE YOUR\n"
    "DATA.  YOU WILL HAVE THE OPTION OF SAVING YOUR CURRENT DATA,\n"
    "WHICH MAY BE YOUR LTI EQUATION, OR YOUR INPUT SIGNAL.  YOU\n"
    "MAY ALSO CREATE YOUR DATA AND WRITE IT TO A FILE\n";

void ShowHelpPage(Pc& pc, std::string_view text) {
    NewPage(pc);
    // The longest text has 12 lines and so fills rows 6 to 17. One of more than 14 lines would run
    // into the prompt on row 20.
    Show(pc, {1, 6, text});
    AskKey(pc, {30, 20, kPressEnter});
}

}  // namespace

void LtiHelpMenu(Pc& pc) {
    for (;;) {
        // Drawn afresh on each pass, since a help page has replaced the menu.
        NewPage(pc);
        Show(pc, {10, 2, kHelpMenuText});
        // Under this rule the key comes back in upper case and is one of the four listed, so the
        // default case is Q.
        switch (ReadMenuKey(pc, "EGWQ", KeyRule::kInsistWithEcho)) {
            case 'E': ShowHelpPage(pc, kLtiHelpEquation); break;
            case 'G': ShowHelpPage(pc, kLtiHelpSignal); break;
            case 'W': ShowHelpPage(pc, kLtiHelpWriteFile); break;
            default: return;
        }
    }
}

}  // namespace ohmwork::dalvern
