/*
 * Draws the help page for a main menu item, waits for a key and takes the page down again. Five of
 * the six functions hand a title, a way of closing and a text to ShowHelp, which stacks three
 * windows; HelpExit uses the prompt window over the same backdrop. The texts name menu items by
 * their captions, so a caption changed in the menu table must be changed here as well.
 */
#include "quorvel/help_screen.h"

#include "quorvel/prompt_screen.h"

namespace ohmwork::quorvel {
namespace {

// Covers the main menu together with its shadow: {22, 5, 52, 19} and {24, 6, 54, 20} span columns
// 22 to 54 and rows 5 to 20. If the menu moves, this must follow.
constexpr PopupWindow kHelpOverlay = Backdrop({22, 5, 54, 20});
// The help window moved two columns right and one row down: left edge 17 becomes 19, top edge 6
// becomes 7.
constexpr PopupWindow kHelpShadow = Shadow({19, 7, 59, 20});
constexpr PopupWindow kHelpWindow{kSingleFrame, kBright, kBright, {17, 6, 57, 19}};
constexpr std::string_view kHitEsc = "┤ Hit ESC To Exit ├"_cp;

// Decides both the hint on the bottom edge and when ShowHelp stops waiting.
enum class ClosedBy { kEsc, kAnyKey };

void ShowHelp(Desktop& desktop, std::string_view title, ClosedBy closed_by, std::string_view text) {
    // Opened from back to front, so that the page lies over its shadow and both lie over the
    // backdrop.
    for (const PopupWindow* window : {&kHelpOverlay, &kHelpShadow, &kHelpWindow}) {
        OpenPopup(desktop, *window);
    }
    WritePopupTitle(desktop, Edge::kTop, title, kBright);
    // Leaves the first row inside the frame blank. The window spans 14 rows, frame included, and
    // the texts have ten lines each, so count the rows before adding to a text.
    SetPopupCursor(desktop, {0, 1});
    PopupPuts(desktop, text);
    WritePopupTitle(desktop, Edge::kBottom, closed_by == ClosedBy::kEsc ? kHitEsc : kPressAnyKey,
                    kBright);
    ParkCursor(desktop.pc);
    // The key is read before closed_by is looked at: kAnyKey leaves after one key, kEsc reads on
    // until Esc comes. The condition does all the work, so the body is empty.
    while (desktop.pc.keyboard.ReadKey() != key::kEsc && closed_by == ClosedBy::kEsc) {
    }
    // The reverse of the opening order, front window first, because the windows overlap.
    for (const PopupWindow* window : {&kHelpWindow, &kHelpShadow, &kHelpOverlay}) {
        ClosePopup(desktop, *window);
    }
}

}  // namespace

void HelpCreateInputFile(Desktop& desktop) {
    ShowHelp(desktop, "┤ Create Input File Help ├"_cp, ClosedBy::kEsc,
             " This menu choice will create an \n"
             " input file. It interactively builds\n"
             " the file with you. This is the \n"
             " easiest way of creating input files\n"
             " with the correct syntax. If any logic\n"
             " errors are entered, however, they \n"
             " won't be detected until the circuit \n"
             " is simulated. You may use your own\n"
             " editor to create input files with the\n"
             "  \"DOS Shell\" Main Menu option.");
}

void HelpFileDisplay(Desktop& desktop) {
    ShowHelp(desktop, "┤ File Display Help ├"_cp, ClosedBy::kEsc,
             " This menu choice will display any\n"
             " ASCII file. Use this to see the \n"
             " results of a simulation that went to\n"
             " a file, or to display an input file\n"
             " that was created with the \"Create \n"
             " Input File\" option. The file will be\n"
             " scrolled in a window with a pause \n"
             " each time the window is full of text.\n"
             " Only ASCII files should be displayed;\n"
             " any other kind will crash the system!");
}

void HelpSimulateCircuit(Desktop& desktop) {
    ShowHelp(desktop, "┤ Simulate Circuit Help ├"_cp, ClosedBy::kEsc,
             " This menu choice will simulate a\n"
             " cicuit described in an input file.\n"
             " The results can go to a file or to \n"
             " the screen. Syntax or logical errors\n"
             " in the input file will display an \n"
             " error message along with the line in\n"
             " the file where the error occured.\n"
             " This line can then be editted. To use\n"
             " your own editor, use the \"DOS Shell\"\n"
             " option from the Main Menu.");
}

// The one page that closes at the first key, whichever it is.
void HelpDosShell(Desktop& desktop) {
    ShowHelp(desktop, "┤ DOS Shell Help ├"_cp, ClosedBy::kAnyKey,
             " This menu choice will let you return\n"
             " to Dos without quitting Quorvel. Once\n"
             " back at the Dos level, you can run\n"
             " any program or Dos command, provided\n"
             " there is enough memory to do so. To\n"
             " return to Quorvel simply type 'exit'\n"
             " at the Dos prompt. This is a fast way\n"
             " to edit a file with your own editor\n"
             " because you don't have to exit and\n"
             " then enter Quorvel to do it.");
}

void HelpOnHelp(Desktop& desktop) {
    ShowHelp(desktop, "┤ Help on Help ├"_cp, ClosedBy::kEsc,
             " This menu choice will display the\n"
             " file \"help.doc\". Use this option\n"
             " when the syntax of the input file is\n"
             " forgotten or just as a quick refer-\n"
             " ence guide to the program. This is \n"
             " not meant to be an exhaustive help.\n"
             " For the complete instructions on how \n"
             " to use this package, consult the user\n"
             " manual \"quorvel.doc\". It is a good\n"
             " idea to print out this manual.");
}

// Goes round ShowHelp, as its text is a single line. The backdrop is opened first and closed last,
// with the prompt inside that pair.
void HelpExit(Desktop& desktop) {
    OpenPopup(desktop, kHelpOverlay);
    OpenPrompt(desktop);
    ShowPrompt(desktop, {"┤ Exit Help ├"_cp, kHitEsc, 1,
                         "         This menu choice will exit the program."});
    WaitForEsc(desktop.pc);
    ClosePrompt(desktop);
    ClosePopup(desktop, kHelpOverlay);
}

}  // namespace ohmwork::quorvel
