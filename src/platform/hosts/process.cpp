#include "platform/hosts/process.h"

#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include "platform/screen/code_page.h"

namespace ohmwork {
namespace {

// A signal handler can reach nothing else.
struct {
    std::atomic<bool> interrupted;
    std::atomic<bool> user_gone;
    int wake_up = -1;  // readable after a signal, so that no sleep can miss one
} signals;             // NOLINT(*-avoid-non-const-global-variables)

void OnSignal(int number) {
    const int earlier_error = errno;
    if (number == SIGINT || number == SIGQUIT) signals.interrupted = true;
    if (number == SIGHUP || number == SIGTERM || number == SIGPIPE) signals.user_gone = true;
    eventfd_write(signals.wake_up, 1);
    errno = earlier_error;
}

ErrorCode StartError(int error) {
    switch (error) {
        case ENOENT: return ErrorCode::kFileNotFound;
        case ENOMEM:
        case EAGAIN: return ErrorCode::kNotEnoughMemory;
        case ENOEXEC: return ErrorCode::kInvalidProgram;
        default: return ErrorCode::kAccessDenied;
    }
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

std::optional<Event> TakeSignal() {
    if (signals.user_gone) return Event::Kind::kUserGone;
    if (signals.interrupted.exchange(false)) return Event::Kind::kBreak;
    return std::nullopt;
}

bool SleepUntilInput(Deadline deadline) {
    const auto left = std::chrono::ceil<Milliseconds>(deadline - std::chrono::steady_clock::now());
    const int limit = deadline == kNever ? -1 : static_cast<int>(std::max(left, {}).count());
    std::array<pollfd, 2> sources{{{STDIN_FILENO, POLLIN, 0}, {signals.wake_up, POLLIN, 0}}};
    if (poll(sources.data(), sources.size(), limit) <= 0) return false;
    eventfd_t count = 0;
    if (sources[1].revents != 0) eventfd_read(signals.wake_up, &count);
    return sources[0].revents != 0;
}

ChildResult SpawnAndWait(const Command& command) {
    Command words = command;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    pid_t child = 0;
    if (const int error = posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ)) {
        return Failure{StartError(error)};
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        if (signals.user_gone) kill(child, SIGHUP);
    }
    signals.interrupted = false;  // A Ctrl-C in that time was meant for the child.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void LeaveScreenText(const Screen& screen) {
    const std::string text = ScreenText(screen);
    const std::size_t start = std::min(text.find_first_not_of('\n'), text.size());
    std::fputs(ToUtf8(text.substr(start)).c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace ohmwork
