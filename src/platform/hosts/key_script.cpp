/*
 * Turns a stream of bytes into key events, one for each call of Next. Bytes wait in ahead_ until a
 * name or a character is recognised, and just the bytes used are erased. Names are tried first,
 * and text that turns out to be no name is still there to be read as characters.
 */
#include "platform/hosts/key_script.h"

#include <map>

#include "platform/screen/code_page.h"
#include "platform/text.h"

namespace ohmwork {
namespace {

std::map<std::string, Event> MakeKeyNames() {
    std::map<std::string, Event> names{
        {"<Esc>", key::kEsc},
        {"<Tab>", key::kTab},
        {"<Backspace>", key::kBackspace},
        {"<Up>", key::kUp},
        {"<Down>", key::kDown},
        {"<Left>", key::kLeft},
        {"<Right>", key::kRight},
        {"<Home>", key::kHome},
        {"<End>", key::kEnd},
        {"<PgUp>", key::kPageUp},
        {"<PgDn>", key::kPageDown},
        {"<Ins>", key::kInsert},
        {"<Del>", key::kDelete},
        {"<Break>", Event::Kind::kBreak},
        {"<PrtSc>", Event::Kind::kPrintScreen},
    };
    // Each name ends in its only ">", so none begins another: <F1> cannot be taken for the start
    // of <F10>.
    for (int n = 1; n <= 10; ++n) names.emplace(Concat("<F", n, '>'), key::Function(n));
    for (char c = 'A'; c <= 'Z'; ++c) names.emplace(Concat("<^", c, '>'), key::Ctrl(c));
    return names;
}

}  // namespace

// Bytes read before the source ended stay in ahead_, even when the answer is false.
bool KeyScript::Have(std::size_t count) {
    while (ahead_.size() < count) {
        const auto byte = source_();
        if (!byte) return false;
        ahead_ += *byte;
    }
    return true;
}

std::optional<Event> KeyScript::TakeName() {
    static const auto kNames = MakeKeyNames();
    // Another byte is read only while those so far begin some name. "<x" stops at its second byte
    // with nothing erased, so "<" and then "x" are typed as characters.
    for (std::size_t length = 1; Have(length); ++length) {
        const std::string start = ahead_.substr(0, length);
        // In sorted order, the first name not below the start is one that begins with it, if there
        // is any.
        const auto name = kNames.lower_bound(start);
        if (name == kNames.end() || !name->first.starts_with(start)) break;
        if (name->first == start) {
            ahead_.erase(0, length);
            return name->second;
        }
    }
    return std::nullopt;
}

// Nothing for a character that the PC's keyboard cannot type.
std::optional<Event> KeyScript::TakeCharacter() {
    if (ahead_[0] == '\r' && Have(2) && ahead_[1] == '\n') ahead_.erase(0, 1);
    // The answer does not matter: a character cut off by the end is decoded from what there is.
    Have(Utf8Length(ahead_[0]));
    std::string_view rest = ahead_;
    const auto character = TakeUtf8(rest);
    ahead_.erase(0, ahead_.size() - rest.size());
    const char code = FromUnicode(character.value_or(0)).value_or(0);
    if (code == 0) return std::nullopt;
    // Without the cast, a code above 127 would be negative where char is signed.
    return code == '\n' ? key::kEnter : static_cast<unsigned char>(code);
}

Event KeyScript::Next() {
    while (Have(1)) {
        if (const auto named = TakeName()) return *named;
        if (const auto typed = TakeCharacter()) return *typed;
    }
    // The source also ends early for a signal, and the stream host then returns the signal's event
    // instead of this one.
    return Event::Kind::kUserGone;
}

}  // namespace ohmwork
