// The host for pipes and scripts: keys from the standard input, a transcript on the standard
// output.

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/hosts/hosts.h"
#include "platform/hosts/key_script.h"
#include "platform/hosts/process.h"

namespace ohmwork {
namespace {

class StreamHost : public Host {
public:
    // Only an unlimited wait gets a key, so that a run is the same every time.
    std::optional<Event> NextEvent(const Screen& /*screen*/, Deadline deadline) override {
        if (deadline != kNever) return SignalEvent();
        const Event event = script_.Next();
        return std::exchange(signal_, {}).value_or(event);
    }

    void Sound(int /*hertz*/, Milliseconds /*length*/) override {}

    ChildResult RunChild(const Command& command, const Screen& /*screen*/) override {
        ready_ = 0;
        return SpawnAndWait(command);
    }

    void Finish(const Screen& /*screen*/) override {}

    void Transcribe(Channel channel, std::string_view text) override {
        if (channel == Channel::kError) std::fflush(stdout);
        std::fwrite(text.data(), 1, text.size(), channel == Channel::kError ? stderr : stdout);
    }

    bool OutputIsRedirected() const override { return isatty(STDOUT_FILENO) == 0; }

private:
    // One byte at a time, so that a started program finds the keys that follow.
    std::optional<char> ReadByte() {
        while (!signal_ && !(signal_ = SignalEvent())) {
            if (ready_ <= 0) {
                std::fflush(stdout);
                if (!SleepUntilInput(kNever)) continue;
                ioctl(STDIN_FILENO, FIONREAD, &ready_);
            }
            --ready_;
            char byte = 0;
            const ssize_t count = read(STDIN_FILENO, &byte, 1);
            if (count == 1) return byte;
            if (count == 0 || (errno != EINTR && errno != EAGAIN)) break;
        }
        return std::nullopt;
    }

    KeyScript script_{[this] { return ReadByte(); }};
    std::optional<Event> signal_;
    int ready_ = 0;  // bytes that are known to be there
};

}  // namespace

std::unique_ptr<Host> OpenStream() { return std::make_unique<StreamHost>(); }

}  // namespace ohmwork
