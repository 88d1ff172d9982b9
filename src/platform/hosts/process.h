// What the hosts share of this process: its signals, its standard input and its children.
#pragma once

#include <optional>

#include "platform/hosts/host.h"

namespace ohmwork {

// A signal's event: Ctrl-Break, taken once, or that the user has gone, which stays.
std::optional<Event> SignalEvent();

// Sleeps until the standard input can be read (true), a signal arrives or the deadline comes.
bool SleepUntilInput(Deadline deadline);

ChildResult SpawnAndWait(const Command& command);

// Leaves the screen's text on the standard output, where it outlasts the window or the program.
void LeaveScreenText(const Screen& screen);

}  // namespace ohmwork
