// This process's signals, and the waits that they break off.
#pragma once

#include <functional>
#include <optional>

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

// What a wait for a file watches besides: a host's keyboard or window, whose events the host keeps
// for the program. `take` takes what has come without blocking, and says whether it breaks the wait
// off. The descriptor is readable when something may have come; without one, `take` is called ten
// times a second.
enum class Watched { kNothing, kBreak, kUserGone };
struct WaitWatch {
    int descriptor = -1;
    std::function<Watched()> take;
};
// Until the next call; WaitWatch{} watches nothing.
void WatchDuringWaits(WaitWatch watch);

// Sleeps until the descriptor is ready for the poll events, or a Ctrl-Break (false, and left for
// the program to take), that the user has gone (false) or an error; the watch can say either of
// the first two. Another signal, such as a resized terminal's, does not end the wait.
bool WaitUntilReady(int file, short events);

}  // namespace ohmwork
