// The one door between the PC and the machine that it runs on.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/keys.h"
#include "platform/numbers/run_error.h"
#include "platform/result.h"
#include "platform/screen/screen.h"

namespace ohmwork {

using Milliseconds = std::chrono::milliseconds;

struct Event {
    enum class Kind { kKey, kBreak, kPrintScreen, kUserGone };

    Event(Key pressed) : key(pressed) {}
    Event(Kind other) : kind(other) {}

    Kind kind = Kind::kKey;
    Key key = 0;
};

// When to stop waiting for an event.
using Deadline = std::chrono::steady_clock::time_point;
inline constexpr Deadline kNever = Deadline::max();

using Command = std::vector<std::string>;  // the program's path, then its arguments
using ChildResult = Result<int, ErrorCode>;

enum class Channel { kOutput, kError };

class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    // Shows the screen and waits; nothing when the deadline has come.
    virtual std::optional<Event> NextEvent(const Screen& screen, Deadline deadline) = 0;

    // Starts a tone and returns at once.
    virtual void Sound(int hertz, Milliseconds length) = 0;

    // Steps aside while another program runs.
    virtual ChildResult RunChild(const Command& command, const Screen& screen) = 0;

    // The program has ended with this on its screen.
    virtual void Finish(const Screen& screen) = 0;

    // A host that shows no screen takes its transcript, in UTF-8.
    virtual void Transcribe(Channel /*channel*/, std::string_view /*text*/) {}
    virtual bool OutputIsRedirected() const { return false; }
};

}  // namespace ohmwork
