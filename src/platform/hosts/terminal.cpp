// The host for a text terminal; the only file that knows ncurses.

#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <deque>
#include <map>

#include "platform/hosts/frame_pacer.h"
#include "platform/hosts/hosts.h"
#include "platform/hosts/process.h"
#include "platform/hosts/terminal_view.h"
#include "platform/screen/code_page.h"
#include "platform/system/signals.h"
#include "platform/text.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace ohmwork {
namespace {

constexpr int kSequenceDelayMs = 20;  // between the bytes of one key
constexpr int kCtrlBackslash = 28;
constexpr int kRubOut = 127;
constexpr std::size_t kMostKeysKept = 64;  // of those typed during one wait for a file

// The PC counts blue, green, red; a terminal red, green, blue.
int TerminalColour(Colour colour) {
    return (colour & 0b1010) | (colour & 1) << 2 | (colour & 4) >> 2;
}

// What the keyboard has sent and the host has not yet taken, oldest first: the bytes kept during a
// wait for a file, and those that a key turned out not to use. They come before what the terminal
// sends next, in this order, which ungetch would not keep for bytes put back at different times.
using Unread = std::deque<int>;

// The next byte, waiting as long as the terminal's timeout says.
int NextByte(Unread& unread) {
    if (unread.empty()) return getch();
    const int byte = unread.front();
    unread.pop_front();
    return byte;
}

// The next byte of the same key, if one comes at once and is accepted.
std::optional<char> TakeByte(Unread& unread, bool (*accepted)(int)) {
    timeout(kSequenceDelayMs);
    const int byte = NextByte(unread);
    timeout(0);
    if (accepted(byte)) return static_cast<char>(byte);
    if (byte != ERR) unread.push_front(byte);
    return std::nullopt;
}

// Terminals send each key in several forms and their descriptions list only one, so all are known
// here. The forms differ in a number before "~", or else in their last letter.
std::optional<Event> SequenceKey(std::string_view sequence) {
    using namespace key;
    static const std::map<std::string_view, Event> kKeys{
        {"A", kUp},     {"B", kDown},
        {"C", kRight},  {"D", kLeft},
        {"H", kHome},   {"F", kEnd},
        {"1", kHome},   {"2", kInsert},
        {"3", kDelete}, {"4", kEnd},
        {"5", kPageUp}, {"6", kPageDown},
        {"7", kHome},   {"8", kEnd},
        {"P", kF1},     {"Q", kF2},
        {"R", kF3},     {"S", kF4},
        {"[A", kF1},    {"[B", kF2},
        {"[C", kF3},    {"[D", kF4},
        {"[E", kF5},    {"11", kF1},
        {"12", kF2},    {"13", kF3},
        {"14", kF4},    {"15", kF5},
        {"17", kF6},    {"18", kF7},
        {"19", kF8},    {"20", kF9},
        {"21", kF10},   {"24", Event::Kind::kPrintScreen},
    };
    if (sequence.ends_with('~')) {
        sequence = sequence.substr(0, sequence.find_first_of(";~"));
    } else if (!sequence.starts_with('[')) {
        sequence.remove_prefix(sequence.size() - 1);
    }
    const auto found = kKeys.find(sequence);
    return found == kKeys.end() ? std::nullopt : std::optional(found->second);
}

// Esc itself, or the key whose sequence it begins. An unknown sequence is dropped whole.
std::optional<Event> EscapeKey(Unread& unread) {
    const auto opening = TakeByte(unread, [](int byte) { return byte == '[' || byte == 'O'; });
    if (!opening) return key::kEsc;
    std::string sequence;
    while (const auto next =
               TakeByte(unread, [](int byte) { return byte >= ' ' && byte <= '~'; })) {
        sequence += *next;
        if (*next >= '@' && sequence != "[") return SequenceKey(sequence);
    }
    if (!sequence.empty()) return std::nullopt;
    unread.push_front(*opening);
    return key::kEsc;
}

// A character such as § is shown by a control code, but must not act as that control key.
std::optional<Event> AccentedKey(Unread& unread, char first) {
    std::string bytes{first};
    while (Length(bytes) < Utf8Length(first)) {
        const auto next = TakeByte(unread, [](int byte) { return byte >= 0x80 && byte < 0xC0; });
        if (!next) break;
        bytes += *next;
    }
    const Key code = static_cast<unsigned char>(FromUtf8(bytes).value_or("")[0]);
    return IsPrintable(code) ? std::optional<Event>(code) : std::nullopt;
}

std::optional<Event> KeyBeginningWith(Unread& unread, int byte) {
    switch (byte) {
        case 0: return std::nullopt;
        case key::kEsc: return EscapeKey(unread);
        case kCtrlBackslash: return Event::Kind::kBreak;
        case kRubOut: return key::kBackspace;
        case '\n': return key::kEnter;  // typed ahead, before the terminal was ours
        default: return byte < 0x80 ? Event(byte) : AccentedKey(unread, static_cast<char>(byte));
    }
}

// While a file is awaited, Ctrl-C and Ctrl-\ break the wait off; the bytes typed meanwhile are
// kept for the program, and past the keys kept only those that break it. A terminal that has gone
// means that the user has.
Watched TakeTypedDuringWait(std::string& typed) {
    for (pollfd keys{STDIN_FILENO, POLLIN, 0}; poll(&keys, 1, 0) > 0;) {
        char byte = 0;
        const ssize_t count = read(STDIN_FILENO, &byte, 1);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) return Watched::kNothing;
        if (count != 1) return Watched::kUserGone;
        const bool breaks = byte == key::Ctrl('C') || byte == key::Ctrl('\\');
        if (breaks || typed.size() < kMostKeysKept) typed += byte;
        if (breaks) return Watched::kBreak;
    }
    return Watched::kNothing;
}

void PaintCell(Point place, const TerminalCell& cell) {
    attr_t attributes = cell.blinks ? A_BLINK : A_NORMAL;
    int foreground = TerminalColour(cell.foreground);
    int background = TerminalColour(cell.background);
    if (COLORS < 16) {
        if (foreground >= 8) attributes |= A_BOLD;
        foreground &= 7;
        background &= 7;
    }
    if (!has_colors() && background != 0) attributes |= A_REVERSE;
    const int pair = has_colors() ? std::max(alloc_pair(foreground, background), 0) : 0;
    const std::array<wchar_t, 2> text{static_cast<wchar_t>(cell.character), 0};
    cchar_t painted{};
    setcchar(&painted, text.data(), attributes, static_cast<short>(pair), nullptr);
    mvadd_wchnstr(place.y, place.x, &painted, 1);
}

class TerminalHost : public Host {
public:
    explicit TerminalHost(SCREEN* terminal) : terminal_(terminal) {
        raw();
        noecho();
        nonl();
        timeout(0);
        start_color();
        WatchKeyboard();
    }

    ~TerminalHost() override {
        Release();
        delscreen(terminal_);
    }

    std::optional<Event> NextEvent(const Screen& screen, Deadline deadline) override {
        if (pacer_.ShouldPaint(deadline)) Paint(screen);
        // Keys typed while a file was awaited come first, in the order typed.
        for (const char byte : std::exchange(typed_during_wait_, {}))
            unread_.push_back(static_cast<unsigned char>(byte));
        for (bool readable = false;;) {
            if (const auto signal = SignalEvent()) return signal;
            const int byte = NextByte(unread_);
            if (byte == ERR) {
                if (readable && isatty(STDIN_FILENO) == 0) return Event::Kind::kUserGone;
                if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
                readable = SleepUntilInput(deadline);
            } else if (byte == KEY_RESIZE) {
                Paint(screen);
            } else if (const auto event = KeyBeginningWith(unread_, byte)) {
                return event;
            }
        }
    }

    void Sound(int /*hertz*/, Milliseconds /*length*/) override { beep(); }

    ChildResult RunChild(const Command& command, const Screen& screen) override {
        Finish(screen);
        ChildResult result = SpawnAndWait(command);
        // A PC clears its screen for the program that takes it back. Left, the child's output
        // would stand on the terminal at the end, above the last screen's text.
        const char* clear = tigetstr("clear");
        if (result && clear != nullptr) putp(clear);
        refresh();
        WatchKeyboard();
        return result;
    }

    void Finish(const Screen& screen) override {
        Release();
        LeaveScreenText(screen);
    }

private:
    void WatchKeyboard() {
        WatchDuringWaits(
            {STDIN_FILENO, [this] { return TakeTypedDuringWait(typed_during_wait_); }});
    }

    static void Release() {
        WatchDuringWaits({});
        if (!isendwin()) endwin();
    }

    void Paint(const Screen& screen) {
        const TerminalPicture picture = view_.Render(screen, COLS, LINES);
        erase();
        for (int y = 0; y < picture.cells.Height(); ++y) {
            for (int x = 0; x < picture.cells.Width(); ++x)
                PaintCell({x, y}, picture.cells.At({x, y}));
        }
        curs_set(picture.cursor ? 1 : 0);
        if (picture.cursor) move(picture.cursor->y, picture.cursor->x);
        refresh();
    }

    SCREEN* terminal_;
    std::string typed_during_wait_;
    Unread unread_;
    TerminalView view_;
    FramePacer pacer_;
};

}  // namespace

std::unique_ptr<Host> OpenTerminal() {
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) return nullptr;
    std::setlocale(LC_CTYPE, "");
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
    SCREEN* terminal = newterm(nullptr, stdout, stdin);
    if (terminal == nullptr) return nullptr;
    auto host = std::make_unique<TerminalHost>(terminal);
    const bool can_place_cursor = tigetstr("cup") != nullptr;
    return can_place_cursor ? std::move(host) : nullptr;
}

}  // namespace ohmwork
