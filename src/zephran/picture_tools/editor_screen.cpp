/*
 * Keeps the cursor and the status rows apart from a drawing that exists only as pixels on the
 * screen. The cursor saves what it covers and pastes it back, and whatever captures or prints the
 * screen hides it first. Prompts and warnings write to the status rows and leave them so, until
 * Resume brings back the command lines and the cursor at the last marked point.
 */
#include "zephran/picture_tools/editor_screen.h"

#include "platform/system/files.h"

namespace ohmwork::picture {
namespace {

// Every status text has this width, so that it wipes the one before it.
constexpr int kStatusWidth = 75;
constexpr int kLongestFileName = 40;

// The range from 'A' to 'z' also takes in the backslash and the underscore, so a path can be
// typed. A full stop is refused.
constexpr bool IsFileNameKey(Key key) {
    return IsDigit(key) || key == ':' || (key >= 'A' && key <= 'z');
}

}  // namespace

void OverlayCursor::Show(Point corner) {
    // The old shape must go first, or the copy below could save parts of it as drawing.
    Hide();
    corner_ = corner;
    under_ = drawing_.Copy(shape_.Bounds() + corner);
    for (int y = 0; y < shape_.Height(); ++y) {
        for (int x = 0; x < shape_.Width(); ++x) {
            if (shape_.At({x, y}) == kInk) drawing_.pixels.Set(corner + Point{x, y}, kInk);
        }
    }
}

// Anything drawn beneath the shape while it shows is lost here, so hide it before drawing. A
// second call does nothing.
void OverlayCursor::Hide() {
    if (under_) drawing_.Paste(corner_, *under_);
    under_.reset();
}

// look_ has to be declared before cursor_, which reads its art while being constructed.
EditorScreen::EditorScreen(Pc& its_pc, EditorLook look) : pc(its_pc), look_(std::move(look)) {
    pc.keyboard.SetBreakKeys(BreakKeys::kNone);
    graphics.EnterHiResGraphics();
}

void EditorScreen::Clear() {
    // A cursor still up would later paste its saved patch of the old drawing onto the empty
    // screen.
    HideCursor();
    graphics.EnterHiResGraphics();
    graphics.SetHiResColor(kLightGreen);
}

void EditorScreen::ShowStatusRows(const std::vector<std::string_view>& texts) {
    // Counts upwards from the bottom row. With two command lines and one text, the text lands on
    // row 25 and row 24 is blanked.
    for (int above = static_cast<int>(look_.command_lines.size()) - 1; above >= 0; --above) {
        const std::string_view text = above < std::ssize(texts) ? texts.rbegin()[above] : "";
        pc.console.WriteAt(1, kTextRows - above,
                           LeftAligned(text.substr(0, kStatusWidth), kStatusWidth));
    }
}

void EditorScreen::ShowCursorAt(Point point) {
    marked_ = point;
    cursor_.Show(point + look_.cursor_offset);
}

void EditorScreen::HideStatusAndCursor() {
    ShowStatusRows({});
    HideCursor();
}

void EditorScreen::Resume() {
    ShowStatusRows(look_.command_lines);
    ShowCursorAt(marked_);
}

// The prefix takes 20 of the 75 columns, which leaves 55 for the text.
void ShowWarning(EditorScreen& screen, std::string_view text) {
    screen.ShowStatusLines(Concat("           WARNING: ", text), "Press ENTER to continue...");
    screen.pc.keyboard.ReadChoice("\r");
}

bool Confirm(EditorScreen& screen, std::string_view question) {
    screen.ShowStatusLines(question);
    return ReadCommandKey(screen.pc) == 'Y';
}

std::string PromptFileName(EditorScreen& screen, std::string_view extension) {
    screen.ShowStatusLines(Concat("Enter filename (extension will be ", extension, "):"));
    for (std::string name;;) {
        // The blank after the underscore wipes the old underscore when Backspace shortens the
        // name.
        screen.pc.console.WriteAt(1, kTextRows, '>', name, "_ ");
        const Key key = ReadCommandKey(screen.pc);
        if (key == key::kEnter) return Concat(name, extension).substr(0, kLongestFileName);
        if (key == key::kBackspace && !name.empty()) name.pop_back();
        if (IsFileNameKey(key) && Length(name) < kLongestFileName) name += static_cast<char>(key);
    }
}

// The cursor is hidden before the capture so that it does not become part of the drawing. The
// status rows lie outside the captured area, and the caller's Resume rewrites them.
void SetDrawingAside(EditorScreen& screen, const std::function<void()>& use_screen) {
    screen.HideStatusAndCursor();
    const Surface drawing = screen.graphics.CaptureImage(kDrawingArea);
    screen.Clear();
    use_screen();
    screen.Clear();
    screen.graphics.View().Paste(kDrawingArea.TopLeft(), drawing);
}

void HoldScreen(EditorScreen& screen) {
    screen.HideStatusAndCursor();
    ReadCommandKey(screen.pc);
}

void QuitEditor(EditorScreen& screen) {
    if (!Confirm(screen, "Are you sure you want to quit (y/n)?")) return;
    screen.pc.console.EnterTextMode();
    // Unwinds out of the editor's command loop, which never returns by itself.
    throw ProgramEnd{0};
}

std::string FailureText(std::string_view undone, std::string_view reason) {
    return Concat("Not ", undone, ": ", reason, '.');
}

Warning PromptAndSave(EditorScreen& screen, std::string_view extension, std::string_view bytes) {
    const FileError error = SaveFile(PromptFileName(screen, extension), bytes);
    if (error) return FailureText("saved", Describe(*error));
    return std::nullopt;
}

// Turns the exception of a failed print into a Warning, so that the editor carries on.
Warning SendToPrinter(std::string_view bytes) {
    try {
        Print(bytes);
    } catch (const RunError& error) {
        return FailureText("printed", Describe(error.code));
    }
    return std::nullopt;
}

Warning PrintDrawing(EditorScreen& screen, PrinterKind printer, int margin) {
    // The picture is taken from the whole screen, so these would be printed with it.
    screen.HideStatusAndCursor();
    return SendToPrinter(DotMatrixImageStream(screen.pc.screen.surface.pixels, printer, margin));
}

}  // namespace ohmwork::picture
