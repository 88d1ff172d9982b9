#include "platform/system/signals.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <utility>

namespace ohmwork {
namespace {

constexpr char kCtrlC = 3;
constexpr char kCtrlBackslash = 28;
constexpr std::size_t kMostKeysKept = 64;

// A signal handler can reach nothing else.
struct {
    std::atomic<bool> interrupted;
    std::atomic<bool> user_gone;
    int wake_up = -1;
    bool watch_keyboard = false;
    std::string typed;  // during a wait, for the host to take
} signals;              // NOLINT(*-avoid-non-const-global-variables)

void OnSignal(int number) {
    const int earlier_error = errno;
    if (number == SIGINT || number == SIGQUIT) signals.interrupted = true;
    if (number == SIGHUP || number == SIGTERM || number == SIGPIPE) signals.user_gone = true;
    eventfd_write(signals.wake_up, 1);
    errno = earlier_error;
}

// A key typed during a wait; true for one that breaks it off. Past the keys kept, only those that
// break it are kept. A terminal that has gone means that the user has.
bool TakeBreakKey() {
    char byte = 0;
    const ssize_t count = read(STDIN_FILENO, &byte, 1);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    if (count != 1) {
        signals.watch_keyboard = false;
        signals.user_gone = true;
        return true;
    }
    const bool breaks = byte == kCtrlC || byte == kCtrlBackslash;
    if (breaks || signals.typed.size() < kMostKeysKept) signals.typed += byte;
    return breaks;
}

}  // namespace

void CatchSignals() {
    signals.wake_up = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    // With SIGXFSZ caught, a file-size limit is a failed write and not the end of the program.
    for (const int number : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGPIPE, SIGXFSZ}) {
        sigaction(number, &action, nullptr);
    }
}

std::optional<Signal> TakeSignal() {
    if (signals.user_gone) return Signal::kUserGone;
    if (signals.interrupted.exchange(false)) return Signal::kBreak;
    return std::nullopt;
}

bool SignalPending() { return signals.interrupted || signals.user_gone; }

void ForgetBreak() { signals.interrupted = false; }

int SignalWakeUp() { return signals.wake_up; }

void ClearWakeUp() {
    eventfd_t count = 0;
    eventfd_read(signals.wake_up, &count);
}

void WatchKeyboardDuringWaits(bool watch) { signals.watch_keyboard = watch; }

std::string TakeKeysTypedDuringWait() { return std::exchange(signals.typed, {}); }

bool WaitUntilReady(int file, short events) {
    for (;;) {
        ClearWakeUp();
        if (SignalPending()) return false;
        const int keyboard = signals.watch_keyboard ? STDIN_FILENO : -1;
        std::array<pollfd, 3> sources{
            {{file, events, 0}, {signals.wake_up, POLLIN, 0}, {keyboard, POLLIN, 0}}};
        if (poll(sources.data(), sources.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (sources[0].revents != 0) return true;
        if (sources[2].revents != 0 && TakeBreakKey()) return false;
    }
}

}  // namespace ohmwork
