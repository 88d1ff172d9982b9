// Lines typed at the cursor, with echo and Backspace.
#pragma once

#include <functional>
#include <string>

#include "platform/pc.h"

namespace ohmwork {

inline constexpr int kLongestLine = 255;

// Reads up to Enter and ends the line. Extended keys go to `on_extended_key`, if there is one.
std::string ReadLine(Pc& pc, int longest = kLongestLine,
                     const std::function<void(Key)>& on_extended_key = {});

// The typed lines as one stream: what a read leaves of a line is there for the next read, and a
// new line is asked for only when nothing is pending.
class LineInput {
public:
    explicit LineInput(Pc& pc) : pc_(pc) {}

    // The end of a line comes as '\n'.
    char ReadCharacter();

    // The next run of visible characters, passing over blanks and empty lines.
    std::string ReadWord();

    // What is pending of the line, or else a new line; without its end.
    std::string ReadRestOfLine();

    void DiscardPending() { pending_.clear(); }

private:
    void Refill();

    Pc& pc_;
    std::string pending_;
};

}  // namespace ohmwork
