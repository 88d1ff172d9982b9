/*
 * Runs the program as a loop around one menu. PellmarMain owns the current equation and the plot
 * settings for the whole run and lends them to the window that the pressed key selects. That
 * window returns when it is done, and the menu is drawn afresh on the next pass.
 */
#include "pellmar/main_menu.h"

#include "pellmar/equation_screen.h"
#include "pellmar/help_screen.h"
#include "pellmar/response_screen.h"

namespace ohmwork::pellmar {
namespace {

void TitleWindow(Desktop& desktop) {
    Console& console = desktop.pc.console;
    console.Clear();
    OpenNetworkWindow(desktop, {17, 7, 55, 19}, "", kRed);
    console.SetTextColour(kWhite);
    console.WriteLine("\n         NetWork Analysis");
    console.SetTextColour(kLightGrey);
    console.Write(
        "\n"
        "  Pellmar finds the poles and zeros\n"
        "  of a transfer function in S, and\n"
        "  plots the impulse responses of up\n"
        "  to five functions together.\n"
        "\n"
        "\n"
        "      Press any key to begin.");
    desktop.pc.keyboard.ReadKey();
}

Key NetworkMainMenu(Desktop& desktop) {
    Console& console = desktop.pc.console;
    DrawNetworkScreen(desktop);
    console.SetAttribute(kNormalText);
    console.WriteAt(16, 4, "MAIN MENU\n");
    console.WriteAt(16, 5, "=========\n");
    console.Write(
        "\n"
        "1. Enter Network Transfer Function Equation\n"
        "2. View Current Equation\n"
        "3. Find Poles of Current Equation\n"
        "4. Find Zeros of Current Equation\n"
        "5. Incrment Current Plotting Equation (multiple plots)\n"
        "6. Reset Current Plotting Equation to one\n"
        "7. Set Plotting Parameters\n"
        "8. Plot Function\n"
        "9. Quit\n"
        "\n"
        "     Enter(1-9)");
    // Letters come back as capitals, so f and F both match case 'F' in PellmarMain. F and H are
    // taken there in addition to the nine digits.
    return UpperCase(desktop.pc.keyboard.ReadKey());
}

bool ConfirmQuitWindow(Desktop& desktop) {
    OpenNetworkWindow(desktop, {20, 10, 61, 12}, " Quit ", kRed);
    desktop.pc.console.Write(" Are you sure you with to quit (y/n)? ");
    // Y or y confirms, and a different key, ESC included, leads back to the menu. The key is read
    // before the window closes, so the question stays in view.
    const bool confirmed = UpperCase(desktop.pc.keyboard.ReadKey()) == 'Y';
    CloseNetworkWindow(desktop);
    return confirmed;
}

}  // namespace

int PellmarMain(Pc& pc) {
    pc.keyboard.SetBreakKeys(BreakKeys::kNone);
    Desktop desktop{pc};
    // Starts as H(S) = 1, so the choices that use an equation have one before the first is
    // entered. It is separate from the settings: choice 8 copies it into the plotting array, and
    // choice 5 alone stores nothing.
    NetworkEquation equation;
    ResponsePlotSettings settings;
    TitleWindow(desktop);
    // A break in the switch leaves only the switch, so this flag is what ends the loop.
    for (bool quit = false; !quit;) {
        switch (NetworkMainMenu(desktop)) {
            case '1': EnterNetworkEquation(desktop, equation, settings.plotting_number); break;
            case '2': ViewNetworkEquation(desktop, equation); break;
            case '3': PolesWindow(desktop, equation); break;
            case '4': ZerosWindow(desktop, equation); break;
            case '5': IncrementIndexWindow(desktop, settings); break;
            case '6': ResetIndexWindow(desktop, settings); break;
            case '7': PlotDataWindow(desktop, settings.sampling); break;
            case '8': PlotNetworkResponse(desktop, equation, settings); break;
            case '9': quit = ConfirmQuitWindow(desktop); break;
            case 'F': LoadNetworkEquationFile(desktop, equation); break;
            case 'H': NetworkHelpWindow(desktop); break;
            default: BeepOnBadKey(pc);
        }
    }
    pc.console.EnterTextMode();
    return 0;
}

}  // namespace ohmwork::pellmar
