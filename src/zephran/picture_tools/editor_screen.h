// The frame of an editor whose document is the 640 x 200 screen itself: a cursor over the drawing,
// status lines beneath it, and the commands that Zephran and Quillon have in common.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/cga_graphics.h"
#include "platform/pc.h"
#include "zephran/picture_tools/dot_matrix_file.h"
#include "zephran/picture_tools/picture_art.h"

namespace ohmwork::picture {

// All that lies above text rows 24 and 25.
inline constexpr Rect kDrawingArea{0, 0, 639, 183};

inline constexpr std::string_view kLoseQuestion =
    "Are you sure you want to lose this circuit (y/n)?";
inline constexpr std::string_view kOverwriteQuestion =
    "Are you sure you want to overwrite this circuit (y/n)?";

// Why a command was not carried out, in at most 55 characters; empty when all went well.
using Warning = std::optional<std::string>;

// One whole key, a letter in upper case. An extended key is never taken for Esc.
inline Key ReadCommandKey(Pc& pc) { return UpperCase(pc.keyboard.ReadKey()); }

// A shape laid over the drawing, which comes back unharmed when the shape is taken off.
class OverlayCursor {
public:
    OverlayCursor(Surface& drawing, std::string_view art)
        : drawing_(drawing), shape_(PictureFromArt(art).pixels) {}

    void Show(Point corner);  // and takes it off wherever it was
    void Hide();

private:
    Surface& drawing_;
    Pixels shape_;
    Point corner_;
    std::optional<Surface> under_;
};

struct EditorLook {
    std::vector<std::string_view> command_lines;  // one for each status row
    std::string_view cursor_art;
    Point cursor_offset;  // from the point that it marks to its top-left corner
};

class EditorScreen {
public:
    // Switches the break keys off and enters the graphics mode, in white, for the title.
    EditorScreen(Pc& its_pc, EditorLook look);

    // Leaves nothing on the screen, not even the cursor, and draws in green from now on.
    void Clear();

    // The last text goes on row 25 and the others above it; status rows above those are blanked.
    void ShowStatusRows(const std::vector<std::string_view>& texts);
    void ShowStatusLines(std::string_view row_24, std::string_view row_25 = {}) {
        ShowStatusRows({row_24, row_25});
    }

    void ShowCursorAt(Point point);
    void HideCursor() { cursor_.Hide(); }
    void HideStatusAndCursor();

    // Brings back the command lines and the cursor.
    void Resume();

    Pc& pc;
    CgaGraphics graphics{pc};

private:
    EditorLook look_;
    OverlayCursor cursor_{pc.screen.surface, look_.cursor_art};
    Point marked_;
};

// None of the rest puts the command lines and the cursor back: the caller resumes when it is done.

// Waits for Enter.
void ShowWarning(EditorScreen& screen, std::string_view text);

// Takes one key, and only Y confirms.
bool Confirm(EditorScreen& screen, std::string_view question);

// The typed name with the extension, such as ".ZPR", cut to 40 characters.
std::string PromptFileName(EditorScreen& screen, std::string_view extension);

// Lends the cleared screen to a page of text, and then puts the drawing back.
void SetDrawingAside(EditorScreen& screen, const std::function<void()>& use_screen);

// Shows the bare drawing until a key is pressed.
void HoldScreen(EditorScreen& screen);

// Ends the program, once the user has confirmed.
void QuitEditor(EditorScreen& screen);

// Such as "Not saved: The disk is write-protected."
std::string FailureText(std::string_view undone, std::string_view reason);

[[nodiscard]] Warning PromptAndSave(EditorScreen& screen, std::string_view extension,
                                    std::string_view bytes);
[[nodiscard]] Warning SendToPrinter(std::string_view bytes);

// Prints the whole screen without the status lines and the cursor.
[[nodiscard]] Warning PrintDrawing(EditorScreen& screen, PrinterKind printer, int margin);

}  // namespace ohmwork::picture
