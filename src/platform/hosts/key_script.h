// Keys written down as UTF-8 text. A line end is Enter, and other keys are named: <Esc>, <Up>,
// <F1>, <^Q>, <Break>, <PrtSc>. A "<" that begins no name is itself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/hosts/host.h"

namespace ohmwork {

class KeyScript {
public:
    // Gives the next byte, or nothing at the end. It is asked for no more than a key needs.
    using ByteSource = std::function<std::optional<char>()>;

    explicit KeyScript(ByteSource source) : source_(std::move(source)) {}

    // At the end of the text the user has gone.
    Event Next();

private:
    bool Have(std::size_t count);
    std::optional<Event> TakeName();
    std::optional<Event> TakeCharacter();

    ByteSource source_;
    std::string ahead_;
};

}  // namespace ohmwork
