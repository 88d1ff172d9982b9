// The ways out of a run: ending the program, or starting it afresh.
#pragma once

#include <string_view>

#include "platform/pc.h"

namespace ohmwork::quorvel {

inline constexpr int kErrorExitCode = 1;

// Thrown to begin again at the main menu, with nothing left of what went before.
struct Restart {};

inline constexpr std::string_view kReloadingAfterRun = "\t\t\tReloading program, please wait.";
inline constexpr std::string_view kReloadingAfterError = "\t\t\tReloading Program, please wait.";

// Shows the notice alone on the screen for a moment. Ctrl-Break cannot interrupt it.
void ShowReloading(Pc& pc, std::string_view notice);

[[noreturn]] void Reload(Pc& pc, std::string_view notice);

// With a bell and a blank line, on the standard error stream.
void ShowError(Pc& pc, std::string_view message);
[[noreturn]] void EndWithError(Pc& pc, std::string_view message);

// Both say "Exiting..." and end with exit code 0; the quick one leaves an empty screen.
[[noreturn]] void ExitScreen(Pc& pc);
[[noreturn]] void QuickExitScreen(Pc& pc);

}  // namespace ohmwork::quorvel
