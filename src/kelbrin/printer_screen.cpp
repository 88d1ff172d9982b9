/*
 * Warns about the printer, asks for a Y/N confirmation and then prints either a chosen register or
 * the roots of A. Both paths return before any printing if the answer is no, and both head the
 * printout with the local time and the command count. The roots come from the caller while A is
 * read from the calculator, so A must not change between finding the roots and printing them.
 */
#include "kelbrin/printer_screen.h"

#include "kelbrin/dialog_screen.h"
#include "kelbrin/listing_text.h"
#include "platform/system/files.h"

namespace ohmwork::kelbrin {

void PrintPolynomialCommand(Pc& pc, Calculator& calculator) {
    pc.console.Clear();
    pc.console.WriteLine("  Print a polynomial ");
    WriteIn(pc, ColourScheme::kWarning,
            "     !! Check that printer is switched on and ready to print  !! \n");
    WriteIn(pc, ColourScheme::kB,
            "    Program may crash or stall if printer is off or disconnected  \n");
    pc.console.SetTextColour(ColourScheme::kWarning);
    const bool sure = ReadYesNoKey(pc, "  Are you sure you wish to print the polynomial (Y/N)  ? ");
    // Set before the answer is tested, so that a refusal also leaves the console in this colour.
    pc.console.SetTextColour(ColourScheme::kA);
    if (!sure) return;

    const ChosenRegister source = ChooseSourceRegister(pc, calculator);
    pc.console.Write(
        "     Printing . . . . . . \n"
        "         Press PAUSE key to interrupt printing    \n"
        "         Press CTRL-C to resume                   \n"
        "         CTRL-C while printing will quit !!!!     \n");
    // A register left without coefficients by a constant division is printed as the polynomial 0.
    PrintText(PolynomialPrintout({LocalTime(), calculator.command_count}, source.letter,
                                 OrZero(source.polynomial)));
    PressAnyKeyPause(pc);
}

void PrintRoots(Pc& pc, const Calculator& calculator, const RootEstimates& found) {
    pc.console.Clear();
    WriteIn(pc, ColourScheme::kWarning,
            "\n!! Check that printer is switched on and ready to print !!\n");
    // Only the black copy shows on a grey window.
    for (const Colour shade : {ColourScheme::kB, kBlack}) {
        WriteIn(pc, shade, "Program may crash or stall if printer is off or disconnected\n");
    }
    if (!ReadYesNoKey(pc, "  Are you sure you wish to print the roots (Y/N)  ? ")) return;

    pc.console.Clear();
    pc.console.Write(
        "  Printing roots . . \n"
        "    Press PAUSE key to interrupt printing    \n"
        "    Press CTRL-C to resume                   \n"
        "    CTRL-C while printing will quit !!!! \n");
    PrintText(RootsPrintout({LocalTime(), calculator.command_count}, calculator.a, found));
    pc.console.WriteLine("    printing completed     ");
}

}  // namespace ohmwork::kelbrin
