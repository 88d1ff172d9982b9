/*
 * Gathers typed keys into echoed lines, and hands those lines out by character, word or remainder.
 * The three reads share one buffer holding the unread tail with its closing '\n', so they can be
 * mixed.
 */
#include "platform/console/line_input.h"

#include <utility>

namespace ohmwork {

std::string ReadLine(Pc& pc, int longest, const std::function<void(Key)>& on_extended_key) {
    std::string line;
    for (Key key = 0; (key = pc.keyboard.ReadKey()) != key::kEnter;) {
        if (key == key::kBackspace && !line.empty()) {
            line.pop_back();
            pc.console.RubOut();
        } else if (IsPrintable(key) && Length(line) < longest) {
            line += static_cast<char>(key);
            pc.console.Write(line.back());
        } else if (IsExtended(key) && on_extended_key) {
            on_extended_key(key);
        }
    }
    pc.console.WriteLine();
    return line;
}

void LineInput::Refill() {
    if (pending_.empty()) pending_ = ReadLine(pc_) + '\n';
}

char LineInput::ReadCharacter() {
    Refill();
    const char character = pending_.front();
    pending_.erase(0, 1);
    return character;
}

std::string LineInput::ReadWord() {
    do {
        Refill();
        // A tail of blanks alone is erased whole, as npos takes everything, and the loop then asks
        // for another line.
        pending_.erase(0, pending_.find_first_not_of(" \n"));
    } while (pending_.empty());
    std::string word = pending_.substr(0, pending_.find_first_of(" \n"));
    // The blank or '\n' after the word stays pending.
    pending_.erase(0, word.size());
    return word;
}

std::string LineInput::ReadRestOfLine() {
    Refill();
    // Reads erase from the front, so the last character is still Refill's '\n'.
    pending_.pop_back();
    return std::exchange(pending_, {});
}

}  // namespace ohmwork
