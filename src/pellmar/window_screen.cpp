/*
 * Keeps pop-up windows as a stack over a background screen. Opening one redraws the frame of the
 * window below as inactive, then saves the console's state and the cells about to be covered;
 * closing puts both back and makes the window below active again. While a window is open, the
 * console's own window is the inside of its frame, and both opening and closing rely on finding it
 * so.
 */
#include "pellmar/window_screen.h"

#include "platform/console/line_input.h"

namespace ohmwork::pellmar {
namespace {

constexpr int kLongestTitle = 63;
constexpr Attribute kBarText = MakeAttribute(kBlack, kLightGrey);

enum class Activity { kActive, kInactive };

void FillWithBackdrop(Console& console) {
    console.FillWindow(U'▓'_cp, MakeAttribute(kBlack, kBlack));
}

void DrawWindowFrame(Console& console, const WindowNode& window, Activity activity) {
    const bool active = activity == Activity::kActive;
    const Attribute frame = MakeAttribute(window.frame_colour, kBlack);
    console.FrameWindow(active ? kDoubleFrame : kSingleFrame, window.title,
                        active ? MakeAttribute(kWhite, kBlack) : frame, frame);
}

void FrameTopWindow(Desktop& desktop, Activity activity) {
    if (desktop.windows.empty()) return;
    // Framing shrinks the console's window, so it is widened first; afterwards it is the same
    // inside as before, with only the edge redrawn.
    desktop.pc.console.UnframeWindow();
    DrawWindowFrame(desktop.pc.console, desktop.windows.back(), activity);
}

}  // namespace

void DrawNetworkScreen(Desktop& desktop) {
    Console& console = desktop.pc.console;
    console.SetAttribute(kBarText);
    console.SetWindow(1, 2, kTextColumns, kTextRows - 1);
    FillWithBackdrop(console);
    console.SetWholeScreen();
    console.WriteAt(1, 1, "                                 Network Analysis ");
    console.ClearToEndOfLine();
    console.WriteAt(1, kTextRows, " H-Help     F-File");
    console.ClearToEndOfLine();
    desktop.windows.clear();
}

void OpenNetworkWindow(Desktop& desktop, Rect corners, std::string_view title,
                       Colour frame_colour) {
    Console& console = desktop.pc.console;
    FrameTopWindow(desktop, Activity::kInactive);
    const ConsoleState below = console.State();
    console.SetWindow(corners.left, corners.top, corners.right, corners.bottom);
    // The covered cells are copied after the window is set, so the frame's place is included, and
    // before the backdrop overwrites them.
    desktop.windows.push_back({below, std::string(title.substr(0, kLongestTitle)), frame_colour,
                               console.SaveWindowArea()});
    console.SetAttribute(kNormalText);
    FillWithBackdrop(console);
    DrawWindowFrame(console, desktop.windows.back(), Activity::kActive);
}

void CloseNetworkWindow(Desktop& desktop) {
    if (desktop.windows.empty()) return;
    Console& console = desktop.pc.console;
    console.UnframeWindow();
    // The cells go back while the console's window still spans the whole frame. Restore then
    // returns to the window below, whose saved picture shows an inactive frame and so needs
    // redrawing.
    console.RestoreWindowArea(desktop.windows.back().covered);
    console.Restore(desktop.windows.back().below);
    desktop.windows.pop_back();
    FrameTopWindow(desktop, Activity::kActive);
}

void CloseAfterKey(Desktop& desktop) {
    desktop.pc.keyboard.ReadKey();
    CloseNetworkWindow(desktop);
}

void ErrorWindow(Desktop& desktop, std::string_view message) {
    // The inside is one row of 71 columns. After the 8 of the prefix, a message of 62 characters
    // still fits; one more would fill the last column and scroll the row away.
    OpenNetworkWindow(desktop, {5, 13, 77, 15}, " Error ", kRed);
    desktop.pc.console.Write(" Error: ", message);
    CloseAfterKey(desktop);
}

std::string AskWord(Pc& pc, std::string_view prompt) {
    pc.console.Write(prompt);
    return LineInput(pc).ReadWord();
}

void BeepOnBadKey(Pc& pc) { Beep(pc, 500, Milliseconds(25)); }

}  // namespace ohmwork::pellmar
