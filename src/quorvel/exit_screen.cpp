/*
 * Puts up a closing or reloading notice, or an error message, and leaves the run by an exception:
 * ProgramEnd carries the exit code, Restart begins again. Statements that follow such a call in
 * the callers therefore do not run.
 */
#include "quorvel/exit_screen.h"

#include "quorvel/popup_screen.h"

namespace ohmwork::quorvel {
namespace {

constexpr Milliseconds kTimeToRead{300};

void ShowExiting(Pc& pc) {
    ClearScreenBios(pc);
    PutText(pc.screen.cells, {33, 11}, "Exiting...", kBright | kBlink);
    ParkCursor(pc);
}

}  // namespace

void ShowReloading(Pc& pc, std::string_view notice) {
    pc.keyboard.SetBreakKeys(BreakKeys::kNone);
    ClearScreenBios(pc);
    pc.console.WriteAt(1, 11, notice);
    ParkCursor(pc);
    pc.keyboard.Pause(kTimeToRead);
    // Turns both break combinations on, whatever was set before the call.
    pc.keyboard.SetBreakKeys(BreakKeys::kCtrlBreakAndCtrlC);
}

void Reload(Pc& pc, std::string_view notice) {
    ShowReloading(pc, notice);
    throw Restart{};
}

void ShowError(Pc& pc, std::string_view message) {
    pc.console.WriteError(Concat("\a\n", message, '\n'));
}

void EndWithError(Pc& pc, std::string_view message) {
    ShowError(pc, message);
    throw ProgramEnd{kErrorExitCode};
}

void ExitScreen(Pc& pc) {
    ShowExiting(pc);
    pc.keyboard.Pause(Milliseconds(1000));
    throw ProgramEnd{0};
}

void QuickExitScreen(Pc& pc) {
    ShowExiting(pc);
    // With no pause before it, this wipes the notice at once.
    ClearScreenBios(pc);
    throw ProgramEnd{0};
}

}  // namespace ohmwork::quorvel
