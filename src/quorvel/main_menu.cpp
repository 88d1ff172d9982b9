/*
 * Runs the main menu from a table that ties captions, keys, actions and help pages together.
 * RunSimulatorMenu lays the background, hands the table to RunPopupMenu and clears the screen when
 * that returns. An action tells through AfterItem how the menu goes on.
 */
#include "quorvel/main_menu.h"

#include "platform/system/programs.h"
#include "quorvel/create_screen.h"
#include "quorvel/help_screen.h"
#include "quorvel/simulate_screen.h"
#include "quorvel/viewer_screen.h"

namespace ohmwork::quorvel {
namespace {

constexpr PopupWindow kBackground = Backdrop({0, 0, 79, 24});
constexpr PopupWindow kMenuShadow = Shadow({24, 6, 54, 20});
constexpr PopupWindow kMenuWindow{kDoubleFrame, kBright, kNormalText, {22, 5, 52, 19}};

// Without a shell to start, the menu simply comes back.
AfterItem RunDosShell(Desktop& desktop) {
    Pc& pc = desktop.pc;
    // Closed before the shell starts and opened again after it, so that the background stays
    // paired with the menu's windows.
    ClosePopup(desktop, kBackground);
    ClearScreenBios(pc);
    pc.console.WriteLine("Dos Shell: To return to Quorvel type 'EXIT'");
    static_cast<void>(RunShell(pc));
    ClearScreenBios(pc);
    OpenPopup(desktop, kBackground);
    return AfterItem::kSameMenu;
}

AfterItem ExitSimulator(Desktop& /*desktop*/) { return AfterItem::kExit; }

// Captions are centred by hand: "Create Input File" has 17 characters, so starting at column 6
// leaves 6 of the 29 columns inside the frame on its right. A changed caption needs a new column.
constexpr std::array kSimulatorMenuTable{
    MenuItem{"Create Input File", {6, 1}, '1', 'c', CreateInputFile, HelpCreateInputFile},
    MenuItem{"File Display", {8, 3}, '2', 'f', DisplayTextFile, HelpFileDisplay},
    MenuItem{"Simulate Circuit", {7, 5}, '3', 's', SimulateCircuitDialog, HelpSimulateCircuit},
    MenuItem{"DOS Shell", {10, 7}, '4', 'd', RunDosShell, HelpDosShell},
    MenuItem{"Help", {12, 9}, '5', 'h', ShowHelpFile, HelpOnHelp},
    MenuItem{"Exit", {12, 11}, '6', 'e', ExitSimulator, HelpExit},
};

}  // namespace

void RunSimulatorMenu(Pc& pc) {
    Desktop desktop{pc};
    ClearScreenBios(pc);
    OpenPopup(desktop, kBackground);
    RunPopupMenu(desktop,
                 {kMenuWindow, kMenuShadow, "╡ Quorvel Main Menu ╞"_cp, kSimulatorMenuTable});
    ClearScreenBios(pc);
}

}  // namespace ohmwork::quorvel
