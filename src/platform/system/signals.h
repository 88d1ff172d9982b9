// This process's signals, and the waits that they break off.
#pragma once

#include <optional>
#include <string>

namespace ohmwork {

enum class Signal { kBreak, kUserGone };

// From here on SIGINT and SIGQUIT mean Ctrl-Break, and SIGHUP, SIGTERM and a write into a pipe
// that nobody reads that the user has gone. No signal restarts a call: each wait below sees it.
void CatchSignals();

// A Ctrl-Break is taken once; that the user has gone stays.
std::optional<Signal> TakeSignal();

// Whether a Ctrl-Break or the user's leaving waits to be taken.
bool SignalPending();

// Forgets a Ctrl-Break that was meant for a started program.
void ForgetBreak();

// A descriptor that is readable after a signal, so that no sleep can miss one. Read it before
// looking at the signals, and sleep on it with whatever else is awaited.
int SignalWakeUp();
void ClearWakeUp();

// While a terminal's keys come raw, Ctrl-C and Ctrl-\ are bytes and no signal: a wait for a file
// then watches the keyboard too, and keeps what is typed meanwhile for the host to take.
void WatchKeyboardDuringWaits(bool watch);
std::string TakeKeysTypedDuringWait();

// Sleeps until the descriptor is ready for the poll events, or a Ctrl-Break (false, and left for
// the program to take), that the user has gone (false) or an error. Another signal, such as a
// resized terminal's, does not end the wait.
bool WaitUntilReady(int file, short events);

}  // namespace ohmwork
