#include "platform/system/signals.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <utility>

#include "platform/console/keys.h"

namespace ohmwork {
namespace {

constexpr std::size_t kMostKeysKept = 64;

// A signal handler can reach nothing else.
struct {
    std::atomic<bool> interrupted;
    std::atomic<bool> user_gone;
    int wake_up = -1;
} signals;  // NOLINT(*-avoid-non-const-global-variables)

// The file routines wait for every program and know no host, so the terminal's keyboard, watched
// during their waits, and what is typed meanwhile, are kept beside the signals.
struct {
    bool watched = false;
    std::string typed;  // for the host to take
} keyboard;             // NOLINT(*-avoid-non-const-global-variables)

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
        keyboard.watched = false;
        signals.user_gone = true;
        return true;
    }
    const bool breaks = byte == key::Ctrl('C') || byte == key::Ctrl('\\');
    if (breaks || keyboard.typed.size() < kMostKeysKept) keyboard.typed += byte;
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

void WatchKeyboardDuringWaits(bool watch) { keyboard.watched = watch; }

std::string TakeKeysTypedDuringWait() { return std::exchange(keyboard.typed, {}); }

bool WaitUntilReady(int file, short events) {
    for (;;) {
        ClearWakeUp();
        if (SignalPending()) return false;
        const int keys = keyboard.watched ? STDIN_FILENO : -1;
        std::array<pollfd, 3> sources{
            {{file, events, 0}, {signals.wake_up, POLLIN, 0}, {keys, POLLIN, 0}}};
        if (poll(sources.data(), sources.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (sources[0].revents != 0) return true;
        if (sources[2].revents != 0 && TakeBreakKey()) return false;
    }
}

}  // namespace ohmwork
