#pragma once

#include "quorvel/popup_menu.h"

namespace ohmwork::quorvel {

// Asks for the files, runs the simulation and restarts; it returns when the user gives up.
AfterItem SimulateCircuitDialog(Desktop& desktop);

}  // namespace ohmwork::quorvel
