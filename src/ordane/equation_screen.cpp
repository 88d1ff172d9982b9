/*
 * Draws equations and messages in one fixed box at the top of the graphics screen. The drawing
 * paths go through ShowMessage, which empties and frames the box before writing, so a new page or
 * message replaces the old one. ShowEquation splits long equations into pages and waits between
 * them, while ShowMessageUntilKey saves the pixels first so that it can restore them.
 */
#include "ordane/equation_screen.h"

#include <span>

namespace ohmwork::ordane {
namespace {

constexpr Rect kEquationBox{1, 20, 319, 63};
constexpr int kLinesInBox = 4;
constexpr int kPrefixX = 5, kTermsX = 35, kPauseX = 60;

constexpr int LineY(int line) { return 25 + 10 * line; }

// The terms start further right for a longer prefix, by one pixel a character: "SOP = " puts them
// at x 41.
void ShowPage(Display& display, std::string_view prefix, std::span<const std::string> lines) {
    ShowMessage(display, prefix);
    for (int line = 0; line < std::ssize(lines); ++line) {
        display.Write({kTermsX + Length(prefix), LineY(line)}, lines[line], kSmallText);
    }
}

void AskForKey(Display& display) {
    display.Write({kPauseX, LineY(kLinesInBox - 1)}, "<PRESS ANY KEY TO CONTINUE>", kSmallText);
    display.pc.keyboard.ReadKey();
}

}  // namespace

void ClearEquationBox(Display& display) {
    display.graphics.Erase(kEquationBox);
    display.Box(kEquationBox);
}

void ShowEquation(Display& display, const Equation& equation) {
    std::span<const std::string> rest = equation.lines;
    // Pages before the last hold three lines, because the fourth row is kept for the key prompt.
    // Eight lines are shown as 3, 3 and 2; four fit at once without a wait.
    for (; rest.size() > kLinesInBox; rest = rest.subspan(kLinesInBox - 1)) {
        ShowPage(display, equation.prefix, rest.first(kLinesInBox - 1));
        AskForKey(display);
    }
    ShowPage(display, equation.prefix, rest);
}

void ShowMessage(Display& display, std::string_view message) {
    ClearEquationBox(display);
    display.Write({kPrefixX, LineY(0)}, message, kSmallText);
}

void ShowMessageUntilKey(Display& display, std::string_view message) {
    const Surface covered = display.graphics.Capture(kEquationBox);
    ShowMessage(display, message);
    AskForKey(display);
    display.graphics.Paste(kEquationBox.TopLeft(), covered, WriteMode::kCopy);
}

}  // namespace ohmwork::ordane
