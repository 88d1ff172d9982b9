// The host for a text terminal; the only file that knows ncurses.

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <map>

#include "platform/hosts/frame_pacer.h"
#include "platform/hosts/hosts.h"
#include "platform/hosts/process.h"
#include "platform/hosts/terminal_view.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace ohmwork {
namespace {

constexpr int kEscapeDelayMs = 20;
constexpr wint_t kCtrlBackslash = 28;
constexpr wint_t kRubOut = 127;

// The PC counts blue, green, red; a terminal red, green, blue.
int TerminalColour(Colour colour) {
    return (colour & 0b1010) | (colour & 1) << 2 | (colour & 4) >> 2;
}

std::optional<Event> SpecialKey(wint_t code) {
    static const std::map<wint_t, Event> kKeys{
        {KEY_UP, key::kUp},
        {KEY_DOWN, key::kDown},
        {KEY_LEFT, key::kLeft},
        {KEY_RIGHT, key::kRight},
        {KEY_HOME, key::kHome},
        {KEY_END, key::kEnd},
        {KEY_PPAGE, key::kPageUp},
        {KEY_NPAGE, key::kPageDown},
        {KEY_IC, key::kInsert},
        {KEY_DC, key::kDelete},
        {KEY_ENTER, key::kEnter},
        {KEY_BACKSPACE, key::kBackspace},
        {KEY_PRINT, Event::Kind::kPrintScreen},
        {KEY_F(12), Event::Kind::kPrintScreen},
    };
    if (code >= KEY_F(1) && code <= KEY_F(10))
        return key::Function(static_cast<int>(code) - KEY_F0);
    const auto found = kKeys.find(code);
    return found == kKeys.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Event> TypedKey(wint_t character) {
    if (character == kCtrlBackslash) return Event::Kind::kBreak;
    if (character == kRubOut) return key::kBackspace;
    if (character == '\n') return key::kEnter;  // typed ahead, before the terminal was ours
    const char code = FromUnicode(character).value_or(0);
    return code == 0 ? std::nullopt : std::optional<Event>(static_cast<unsigned char>(code));
}

// Terminals send these in two forms, and their descriptions list only one.
void DefineCommonKeys() {
    for (const auto& [sequence, code] :
         std::initializer_list<std::pair<const char*, int>>{{"\33[A", KEY_UP},
                                                            {"\33[B", KEY_DOWN},
                                                            {"\33[C", KEY_RIGHT},
                                                            {"\33[D", KEY_LEFT},
                                                            {"\33[H", KEY_HOME},
                                                            {"\33[F", KEY_END},
                                                            {"\33[1~", KEY_HOME},
                                                            {"\33[4~", KEY_END}}) {
        if (key_defined(sequence) == 0) define_key(sequence, code);
    }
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
        keypad(stdscr, true);
        nodelay(stdscr, true);
        set_escdelay(kEscapeDelayMs);
        start_color();
        DefineCommonKeys();
    }

    ~TerminalHost() override {
        Release();
        delscreen(terminal_);
    }

    std::optional<Event> NextEvent(const Screen& screen, Deadline deadline) override {
        if (pacer_.ShouldPaint(deadline)) Paint(screen);
        for (bool readable = false;;) {
            if (const auto signal = TakeSignal()) return signal;
            wint_t code = 0;
            const int kind = get_wch(&code);
            if (kind == ERR) {
                if (readable && isatty(STDIN_FILENO) == 0) return Event::Kind::kUserGone;
                if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
                readable = SleepUntilInput(deadline);
            } else if (kind == KEY_CODE_YES && code == KEY_RESIZE) {
                Paint(screen);
            } else if (const auto event =
                           kind == KEY_CODE_YES ? SpecialKey(code) : TypedKey(code)) {
                return event;
            }
        }
    }

    void Sound(int /*hertz*/, Milliseconds /*length*/) override { beep(); }

    ChildResult RunChild(const Command& command, const Screen& screen) override {
        Finish(screen);
        ChildResult result = SpawnAndWait(command);
        refresh();
        return result;
    }

    void Finish(const Screen& screen) override {
        Release();
        LeaveScreenText(screen);
    }

private:
    static void Release() {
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
