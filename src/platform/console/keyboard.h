// Keys, and the other ways of waiting. Any of these calls may throw UserBreak or UserGone.
#pragma once

#include <deque>
#include <string_view>

#include "platform/console/keys.h"
#include "platform/console/transcript.h"
#include "platform/hosts/host.h"

namespace ohmwork {

// Ctrl-Break was pressed.
struct UserBreak {};

// The window was closed or the input has ended: unwind without asking anything.
struct UserGone {};

enum class BreakKeys {
    kCtrlBreakAndCtrlC,
    kCtrlBreakOnly,  // Ctrl-C is a key like any other
    kNone,
};

class Keyboard {
public:
    Keyboard(Host& host, const Screen& screen, Transcript& transcript)
        : host_(host), screen_(screen), transcript_(transcript) {}

    void SetBreakKeys(BreakKeys keys) { break_keys_ = keys; }

    Key ReadKey();

    // Passes over keys until one of these characters is typed, in either case; gives it in upper
    // case.
    char ReadChoice(std::string_view choices);

    // Waits for a key and leaves it to be read.
    void WaitForKey();

    // The same for a limited time; false when none came.
    bool WaitForKey(Milliseconds limit);

    // Does not wait. A long computation asks now and then, so that Ctrl-Break can reach it.
    bool KeyWaiting();

    // Keys pressed meanwhile are kept.
    void Pause(Milliseconds length);

private:
    bool TakeEvent(Deadline deadline);

    Host& host_;
    const Screen& screen_;
    Transcript& transcript_;
    std::deque<Key> waiting_;
    BreakKeys break_keys_ = BreakKeys::kCtrlBreakAndCtrlC;
};

}  // namespace ohmwork
