/*
 * Wraps the system calls for waiting on input and signals, running a child and printing a screen's
 * text. A host looks at SignalEvent, sleeps in SleepUntilInput and looks again, because a false
 * answer does not tell a signal from a deadline.
 */
#include "platform/hosts/process.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "platform/screen/code_page.h"
#include "platform/system/signals.h"

namespace ohmwork {
namespace {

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

std::optional<Event> SignalEvent() {
    const auto signal = TakeSignal();
    if (!signal) return std::nullopt;
    return *signal == Signal::kBreak ? Event::Kind::kBreak : Event::Kind::kUserGone;
}

bool SleepUntilInput(Deadline deadline) {
    // Rounded up, since 0.4 ms cut to 0 would make the caller spin until the deadline.
    const auto left = std::chrono::ceil<Milliseconds>(deadline - std::chrono::steady_clock::now());
    // To poll, -1 means no limit. A deadline already past gives 0, a look without a wait.
    const int limit = deadline == kNever ? -1 : static_cast<int>(std::max(left, {}).count());
    std::array<pollfd, 2> sources{{{STDIN_FILENO, POLLIN, 0}, {SignalWakeUp(), POLLIN, 0}}};
    if (poll(sources.data(), sources.size(), limit) <= 0) return false;
    if (sources[1].revents != 0) ClearWakeUp();
    // A hang-up or an error counts as input too, so that the caller reads and finds it out.
    return sources[0].revents != 0;
}

ChildResult SpawnAndWait(const Command& command) {
    // argv needs writable strings. It points into this copy, which must not change until the child
    // has started.
    Command words = command;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // Text still buffered would otherwise come out after the child's.
    std::fflush(stdout);
    pid_t child = 0;
    // posix_spawn returns its error instead of setting errno, and takes argv[0] as a path without
    // searching PATH.
    if (const int error = posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ)) {
        return Failure{StartError(error)};
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        // The hang-up is passed on, and the wait goes on until the child has really ended.
        if (TakeSignal() == Signal::kUserGone) kill(child, SIGHUP);
    }
    ForgetBreak();  // A Ctrl-C in that time was meant for the child.
    // A child killed by a signal gives what a shell would: 143 for SIGTERM, which is 15.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void LeaveScreenText(const Screen& screen) {
    const std::string text = ScreenText(screen);
    // For a blank screen the search finds nothing, and the text's size then stands for an empty
    // rest instead of a start that substr would reject.
    const std::size_t start = std::min(text.find_first_not_of('\n'), text.size());
    std::fputs(ToUtf8(text.substr(start)).c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace ohmwork
