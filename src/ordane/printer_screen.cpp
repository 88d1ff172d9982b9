/*
 * Sends maps and equations to the printer as plain text. The text is composed once and then
 * printed for each copy.
 */
#include "ordane/printer_screen.h"

#include "ordane/equation_screen.h"
#include "ordane/printout_text.h"
#include "platform/system/files.h"

namespace ohmwork::ordane {
namespace {

void PrintCopies(Display& display, std::string_view text, int copies) {
    // The first fault ends the whole run, so the remaining copies are not tried and one message is
    // shown, not one for each copy.
    try {
        for (int copy = 0; copy < copies; ++copy) PrintText(text);
    } catch (const RunError& error) {
        ShowMessageUntilKey(display, Concat("ERROR - ", Describe(error.code)));
    }
}

}  // namespace

void PrintMap(Display& display, const MapCells& map, int copies) {
    PrintCopies(display, MapPrintout(map), copies);
}

void PrintEquation(Display& display, const Equation& equation) {
    PrintCopies(display, EquationPrintout(equation), 1);
}

}  // namespace ohmwork::ordane
