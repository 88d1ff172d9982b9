/*
 * Turns host events into a queue of keys and lets callers wait for them, poll or pause. TakeEvent
 * is the one place where events arrive, so Print Screen, breaks and the user's leaving are dealt
 * with during any of these. The last two leave as exceptions.
 */
#include "platform/console/keyboard.h"

#include "platform/screen/print_screen.h"
#include "platform/text.h"

namespace ohmwork {
namespace {

Deadline After(Milliseconds time) { return std::chrono::steady_clock::now() + time; }

}  // namespace

bool Keyboard::TakeEvent(Deadline deadline) {
    const auto event = host_.NextEvent(screen_, deadline);
    if (!event) return false;
    switch (event->kind) {
        case Event::Kind::kKey:
            if (event->key == key::Ctrl('C') && break_keys_ == BreakKeys::kCtrlBreakAndCtrlC) {
                // Keys typed ahead are dropped, so whoever catches the break does not read them.
                waiting_.clear();
                throw UserBreak{};
            }
            waiting_.push_back(event->key);
            break;
        case Event::Kind::kBreak:
            if (break_keys_ == BreakKeys::kNone) break;
            waiting_.clear();
            throw UserBreak{};
        case Event::Kind::kPrintScreen:
            if (!PrintScreen(screen_)) {
                host_.Sound(200, Milliseconds(300));
                host_.Transcribe(Channel::kError, "Print Screen could not write its files.\n");
            }
            break;
        case Event::Kind::kUserGone: throw UserGone{};
    }
    return true;
}

void Keyboard::WaitForKey() {
    transcript_.NoteWait();
    while (waiting_.empty()) TakeEvent(kNever);
}

bool Keyboard::WaitForKey(Milliseconds limit) {
    // A limit of zero is a mere poll and is not noted as a wait.
    if (limit.count() > 0) transcript_.NoteWait();
    // Fixed once, so events that bring no key cannot prolong the wait.
    const Deadline deadline = After(limit);
    while (waiting_.empty() && TakeEvent(deadline)) {
    }
    return !waiting_.empty();
}

bool Keyboard::KeyWaiting() {
    while (TakeEvent(After({}))) {
    }
    return !waiting_.empty();
}

void Keyboard::Pause(Milliseconds length) {
    transcript_.NoteWait();
    const Deadline deadline = After(length);
    // Keys do not cut the pause short; they stay queued for the next read.
    while (TakeEvent(deadline)) {
    }
}

Key Keyboard::ReadKey() {
    WaitForKey();
    const Key key = waiting_.front();
    waiting_.pop_front();
    return key;
}

char Keyboard::ReadChoice(std::string_view choices) {
    for (;;) {
        const Key key = UpperCase(ReadKey());
        const auto choice = static_cast<char>(key);
        // The choices must be in upper case, as the key is. Extended keys are refused because the
        // cast to char could make one look like a letter.
        if (!IsExtended(key) && choices.find(choice) != std::string_view::npos) return choice;
    }
}

}  // namespace ohmwork
