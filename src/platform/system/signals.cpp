#include "platform/system/signals.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <utility>

namespace ohmwork {
namespace {

constexpr int kLookEveryMs = 100;  // at a watch without a descriptor

// A signal handler can reach nothing else.
struct {
    std::atomic<bool> interrupted;
    std::atomic<bool> user_gone;
    int wake_up = -1;
} signals;  // NOLINT(*-avoid-non-const-global-variables)

// The file routines wait for every program and know no host, so what a host watches during their
// waits is kept beside the signals.
WaitWatch watch;  // NOLINT(*-avoid-non-const-global-variables)

void OnSignal(int number) {
    const int earlier_error = errno;
    if (number == SIGINT || number == SIGQUIT) signals.interrupted = true;
    if (number == SIGHUP || number == SIGTERM || number == SIGPIPE) signals.user_gone = true;
    eventfd_write(signals.wake_up, 1);
    errno = earlier_error;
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

void WatchDuringWaits(WaitWatch watched) { watch = std::move(watched); }

bool WaitUntilReady(int file, short events) {
    for (;;) {
        ClearWakeUp();
        if (SignalPending()) return false;
        if (const Watched seen = watch.take ? watch.take() : Watched::kNothing;
            seen != Watched::kNothing) {
            if (seen == Watched::kUserGone) signals.user_gone = true;
            return false;
        }
        const bool looks = watch.take && watch.descriptor < 0;
        std::array<pollfd, 3> sources{{{file, events, 0},
                                       {signals.wake_up, POLLIN, 0},
                                       {watch.take ? watch.descriptor : -1, POLLIN, 0}}};
        if (poll(sources.data(), sources.size(), looks ? kLookEveryMs : -1) < 0 && errno != EINTR)
            return false;
        if (sources[0].revents != 0) return true;
    }
}

}  // namespace ohmwork
