// What F1 says about each item of the main menu.
#pragma once

#include "quorvel/popup_screen.h"

namespace ohmwork::quorvel {

void HelpCreateInputFile(Desktop& desktop);
void HelpFileDisplay(Desktop& desktop);
void HelpSimulateCircuit(Desktop& desktop);
void HelpDosShell(Desktop& desktop);
void HelpOnHelp(Desktop& desktop);
void HelpExit(Desktop& desktop);

}  // namespace ohmwork::quorvel
