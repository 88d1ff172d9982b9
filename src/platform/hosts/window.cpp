// The host for a desktop: a window and a speaker. The only file that knows SDL.

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <deque>
#include <map>

#include "platform/hosts/frame_pacer.h"
#include "platform/hosts/hosts.h"
#include "platform/hosts/process.h"
#include "platform/system/signals.h"

// Last, for the display's own names are macros.
#include <SDL_syswm.h>

namespace ohmwork {
namespace {

constexpr Milliseconds kBlinkTime{400};
constexpr int kSampleRate = 44100;
constexpr Sint16 kLoudness = 2500;

std::optional<Event> ControlKey(const SDL_Keysym& pressed) {
    static const std::map<SDL_Keycode, Event> kKeys{
        {SDLK_RETURN, key::kEnter},
        {SDLK_KP_ENTER, key::kEnter},
        {SDLK_ESCAPE, key::kEsc},
        {SDLK_TAB, key::kTab},
        {SDLK_BACKSPACE, key::kBackspace},
        {SDLK_UP, key::kUp},
        {SDLK_DOWN, key::kDown},
        {SDLK_LEFT, key::kLeft},
        {SDLK_RIGHT, key::kRight},
        {SDLK_HOME, key::kHome},
        {SDLK_END, key::kEnd},
        {SDLK_PAGEUP, key::kPageUp},
        {SDLK_PAGEDOWN, key::kPageDown},
        {SDLK_INSERT, key::kInsert},
        {SDLK_DELETE, key::kDelete},
        {SDLK_CANCEL, Event::Kind::kBreak},
        {SDLK_PRINTSCREEN, Event::Kind::kPrintScreen},
        {SDLK_F12, Event::Kind::kPrintScreen},
    };
    static const std::map<SDL_Keycode, Key> kKeypad{
        {SDLK_KP_8, key::kUp},          {SDLK_KP_2, key::kDown},     {SDLK_KP_4, key::kLeft},
        {SDLK_KP_6, key::kRight},       {SDLK_KP_7, key::kHome},     {SDLK_KP_1, key::kEnd},
        {SDLK_KP_9, key::kPageUp},      {SDLK_KP_3, key::kPageDown}, {SDLK_KP_0, key::kInsert},
        {SDLK_KP_PERIOD, key::kDelete},
    };
    const SDL_Keycode code = pressed.sym;
    // Some keyboards report AltGr, which types characters, as Ctrl with Alt.
    if ((pressed.mod & KMOD_CTRL) != 0 && (pressed.mod & KMOD_ALT) == 0) {
        if (code == SDLK_PAUSE || code == SDLK_BACKSLASH) return Event::Kind::kBreak;
        if (IsLower(code)) return key::Ctrl(static_cast<char>(code));
        // A keyboard without Latin letters has them where the American one does.
        const int letter = 'a' + pressed.scancode - SDL_SCANCODE_A;
        if (code > 0xFF && IsLower(letter)) return key::Ctrl(static_cast<char>(letter));
    }
    if (code >= SDLK_F1 && code <= SDLK_F10) return key::Function(code - SDLK_F1 + 1);
    if ((pressed.mod & KMOD_NUM) == 0 && kKeypad.contains(code)) return kKeypad.at(code);
    return kKeys.contains(code) ? std::optional(kKeys.at(code)) : std::nullopt;
}

// The largest 4:3 rectangle in the middle of a window.
SDL_Rect MonitorIn(const SDL_Surface& window) {
    const int width = std::min(window.w, window.h * 4 / 3);
    const int height = width * 3 / 4;
    return {(window.w - width) / 2, (window.h - height) / 2, width, height};
}

Uint32 MapColour(const SDL_PixelFormat* format, Colour colour) {
    const Rgb rgb = ToRgb(colour);
    return SDL_MapRGB(format, rgb.red, rgb.green, rgb.blue);
}

// Stretches the picture's rows first..last onto the window, without smoothing; gives their place.
SDL_Rect StretchRows(const Pixels& picture, int first, int last, SDL_Surface& window) {
    const SDL_Rect monitor = MonitorIn(window);
    const auto window_row = [&](int row) {
        return (row * monitor.h + picture.Height() - 1) / picture.Height();
    };
    const int top = window_row(first);
    Grid<Uint32> band(monitor.w, window_row(last + 1) - top);
    SDL_Rect place{monitor.x, monitor.y + top, band.Width(), band.Height()};
    if (band.Bounds().Empty()) return place;
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(band.Row(0).data(), band.Width(), band.Height(), 32,
                                           band.Width() * 4, SDL_PIXELFORMAT_RGB888);
    if (source == nullptr) return place;
    std::array<Uint32, 16> colours{};
    for (const Colour colour : kSixteenColours) colours[colour] = MapColour(source->format, colour);
    std::vector<int> columns(monitor.w);
    for (int x = 0; x < monitor.w; ++x) columns[x] = x * picture.Width() / monitor.w;
    for (int y = 0; y < band.Height(); ++y) {
        const auto row = picture.Row((top + y) * picture.Height() / monitor.h);
        std::ranges::transform(columns, band.Row(y).begin(),
                               [&](int x) { return colours[row[x]]; });
    }
    SDL_BlitSurface(source, nullptr, &window, &place);
    SDL_FreeSurface(source);
    return place;
}

// Another program can take the window away, after which the display reports an error for each
// request about it: BadWindow, or BadDrawable for one that draws on it, such as the repaint that
// a resize asks for. A question about the window that failed, such as which is its parent, leaves
// the window library asking about windows that were never there, so once it has gone those errors
// are ignored whatever they name. The errors of the display's own library would end the program.
struct {
    Window window = 0;
    bool window_is_gone = false;
    XErrorHandler earlier = nullptr;
} display_errors;  // NOLINT(*-avoid-non-const-global-variables)

int OnDisplayError(Display* display, XErrorEvent* error) {
    const bool no_such_window = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (no_such_window && error->resourceid == display_errors.window)
        display_errors.window_is_gone = true;
    if (no_such_window && display_errors.window_is_gone) return 0;
    return display_errors.earlier == nullptr ? 0 : display_errors.earlier(display, error);
}

// Where the window is on an X display: its number, the display, and the connection that is
// readable when an event comes. Nothing on another kind of display.
struct X11Place {
    Window window = 0;
    Display* display = nullptr;
    int connection = -1;
};

X11Place PlaceOnX11(SDL_Window* window) {
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) == SDL_FALSE || system.subsystem != SDL_SYSWM_X11)
        return {};
    Display* display = system.info.x11.display;
    return {system.info.x11.window, display, ConnectionNumber(display)};
}

bool BreaksWait(const Event& event) {
    return event.kind == Event::Kind::kBreak ||
           (event.kind == Event::Kind::kKey && event.key == key::Ctrl('C'));
}

// Discards the standard error stream for as long as it lives.
class MutedErrors {
public:
    MutedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = dup(STDERR_FILENO);
};

class WindowHost : public Host {
public:
    explicit WindowHost(SDL_Window* window) : window_(window), place_(PlaceOnX11(window)) {
        SDL_StartTextInput();
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        if (place_.window != 0) {
            display_errors.window = place_.window;
            display_errors.earlier = XSetErrorHandler(OnDisplayError);
        }
        WatchDuringWaits({place_.connection, [this] { return TakeEventsDuringWait(); }});
    }

    // The hidden window goes with the process. Destroying it here can overtake a wake-up that SDL
    // has sent it over a second connection, and the X error that follows would change the exit
    // code.
    ~WindowHost() override {
        WatchDuringWaits({});
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::optional<Event> NextEvent(const Screen& screen, Deadline deadline) override {
        for (;;) {
            for (SDL_Event event; SDL_PollEvent(&event) != 0;) Take(event);
            if (const auto signal = SignalEvent()) return signal;
            if (closed_) return Event::Kind::kUserGone;
            if (!events_.empty()) {
                const Event event = events_.front();
                events_.pop_front();
                if (spent_ > 0) --spent_;
                return event;
            }
            const Deadline now = std::chrono::steady_clock::now();
            const auto clock = now.time_since_epoch();
            if (pacer_.ShouldPaint(deadline))
                Paint(screen, clock / kBlinkTime % 2 == 0 ? Blink::kOn : Blink::kOff);
            if (now >= deadline) return std::nullopt;
            const auto sleep = std::min(deadline - now, kBlinkTime - clock % kBlinkTime);
            SDL_WaitEventTimeout(nullptr,
                                 static_cast<int>(std::chrono::ceil<Milliseconds>(sleep).count()));
        }
    }

    void Sound(int hertz, Milliseconds length) override {
        if (!speaker_) speaker_ = OpenSpeaker();
        if (*speaker_ == 0) return;
        std::vector<Sint16> wave(length.count() * kSampleRate / 1000);
        for (std::size_t i = 0; i < wave.size(); ++i) {
            wave[i] = i * 2 * hertz / kSampleRate % 2 == 0 ? kLoudness : -kLoudness;
        }
        SDL_ClearQueuedAudio(*speaker_);
        SDL_QueueAudio(*speaker_, wave.data(), wave.size() * sizeof(Sint16));
        SDL_PauseAudioDevice(*speaker_, 0);
    }

    ChildResult RunChild(const Command& command, const Screen& screen) override {
        Finish(screen);
        ChildResult result = SpawnAndWait(command);
        // Showing a window that was taken away meanwhile would wait for ever for it to appear.
        if (place_.display != nullptr) XSync(place_.display, False);
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Take(event);
        if (!closed_) {
            SDL_ShowWindow(window_);
            SDL_RaiseWindow(window_);
        }
        shown_ = {};
        return result;
    }

    void Finish(const Screen& screen) override {
        if (!closed_) SDL_HideWindow(window_);
        SDL_PumpEvents();
        LeaveScreenText(screen);
    }

private:
    // 0 when there is no sound device, about which the sound libraries would complain at length.
    static SDL_AudioDeviceID OpenSpeaker() {
        const MutedErrors muted;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
        SDL_AudioSpec format{};
        format.freq = kSampleRate;
        format.format = AUDIO_S16SYS;
        format.channels = 1;
        format.samples = 2048;
        return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }

    static bool IsDestroyed(const SDL_Event& event) {
        if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
            return false;
        const XEvent& happened = event.syswm.msg->msg.x11.event;
        return happened.type == DestroyNotify &&
               happened.xdestroywindow.window == display_errors.window;
    }

    void Take(const SDL_Event& event) {
        // Closed, or taken away by another program.
        if (event.type == SDL_QUIT || IsDestroyed(event)) closed_ = true;
        if (event.type == SDL_WINDOWEVENT) shown_ = {};
        if (event.type == SDL_KEYDOWN) {
            const auto control = ControlKey(event.key.keysym);
            if (control) events_.push_back(*control);
            key_is_taken_ = control.has_value();
        }
        // Some systems send text for a control key too; it must count once.
        if (event.type == SDL_TEXTINPUT && !std::exchange(key_is_taken_, false)) {
            for (const unsigned char code : FromUtf8(event.text.text).value_or("")) {
                if (IsPrintable(code)) events_.emplace_back(code);
            }
        }
    }

    // While a file is awaited, what happens in the window is kept for the program; the keys of
    // Ctrl-Break and Ctrl-C break the wait off, and so does closing the window. A key that the
    // program has not yet taken counts too, as it does in a terminal, unless it has already broken
    // off a wait.
    Watched TakeEventsDuringWait() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Take(event);
        if (closed_) return Watched::kUserGone;
        const bool breaks = std::any_of(events_.begin() + static_cast<std::ptrdiff_t>(spent_),
                                        events_.end(), BreaksWait);
        if (breaks) spent_ = events_.size();
        return breaks ? Watched::kBreak : Watched::kNothing;
    }

    // Only the rows that have changed, so that a blinking cursor costs next to nothing.
    void Paint(const Screen& screen, Blink blink) {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (surface == nullptr) return;
        Pixels picture = RenderScreen(screen, blink);
        int first = 0;
        int last = picture.Height() - 1;
        if (picture.Bounds() != shown_.Bounds() || screen.border != border_) {
            SDL_FillRect(surface, nullptr, MapColour(surface->format, screen.border));
            StretchRows(picture, first, last, *surface);
            SDL_UpdateWindowSurface(window_);
        } else if (picture != shown_) {
            while (std::ranges::equal(picture.Row(first), shown_.Row(first))) ++first;
            while (std::ranges::equal(picture.Row(last), shown_.Row(last))) --last;
            const SDL_Rect place = StretchRows(picture, first, last, *surface);
            SDL_UpdateWindowSurfaceRects(window_, &place, 1);
        }
        shown_ = std::move(picture);
        border_ = screen.border;
    }

    SDL_Window* window_;
    X11Place place_;
    std::optional<SDL_AudioDeviceID> speaker_;
    FramePacer pacer_;
    Pixels shown_;
    Colour border_ = kBlack;
    std::deque<Event> events_;
    std::size_t spent_ = 0;  // the first events, whose breaks have broken off a wait
    bool key_is_taken_ = false;
    bool closed_ = false;
};

// The largest multiple of 320 x 240 that leaves some of the desktop free.
SDL_Window* CreateLargeWindow(const char* title) {
    SDL_Rect desktop{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int scale = std::max(std::min(desktop.w / 340, desktop.h / 255), 2);
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320 * scale,
                            240 * scale, SDL_WINDOW_RESIZABLE);
}

}  // namespace

Host* OhmworkOpenWindow(const char* title) {
    // Left to itself SDL falls back on drivers that show nothing; SDL_VIDEODRIVER still overrides.
    std::string drivers;
    if (SDL_getenv("DISPLAY") != nullptr) drivers += "x11,";
    if (SDL_getenv("WAYLAND_DISPLAY") != nullptr) drivers += "wayland,";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, (drivers + "none").c_str());
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        if (SDL_Window* window = CreateLargeWindow(title)) return new WindowHost(window);
    }
    SDL_Quit();
    return nullptr;
}

}  // namespace ohmwork
