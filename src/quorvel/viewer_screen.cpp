/*
 * Shows a text file page by page in a framed window, for a file the user names and for the help
 * file. Both menu items read the whole file first and pass it to ShowText, which opens the windows
 * around PageThrough. The returned AfterItem tells the menu whether to go on as it was or start
 * fresh.
 */
#include "quorvel/viewer_screen.h"

#include "platform/system/environment.h"
#include "platform/system/files.h"
#include "quorvel/circuit_text.h"
#include "quorvel/prompt_screen.h"

namespace ohmwork::quorvel {
namespace {

constexpr PopupWindow kDisplayWindow{kDoubleFrame, kNormalText, kNormalText, {2, 2, 76, 22}};
constexpr PopupWindow kDisplayShadow = Shadow({5, 3, 78, 23});

Key WaitUnderTitle(Desktop& desktop, std::string_view title) {
    WritePopupTitle(desktop, Edge::kBottom, title, kInverse);
    ParkCursor(desktop.pc);
    return desktop.pc.keyboard.ReadKey();
}

void PageThrough(Desktop& desktop, std::string_view text) {
    constexpr Rect kPage = kDisplayWindow.Interior();
    int rows = 0;
    for (std::string_view line; !(line = TakeCountedLine(text)).empty();) {
        // The line still has its ending, and "\r\n" is counted as one character like "\n": "abc"
        // gives 4 with either.
        const int length = Length(line) - (line.ends_with("\r\n") ? 1 : 0);
        // A line longer than the window is wide wraps, so it takes two rows of the page.
        rows += length > kPage.Width() ? 2 : 1;
        if (rows < kPage.Height()) {
            PopupPuts(desktop, line);
            continue;
        }
        // The line that fills the page is written without its newline, which would scroll the top
        // row away before the user has read it.
        PopupPuts(desktop, line.substr(0, line.find('\n')));
        if (WaitUnderTitle(desktop, " ESC To Quit - Any Other Key To Continue ") == key::kEsc)
            return;
        // Waiting has parked the cursor, so it goes back to the bottom row, where the newline held
        // back above now scrolls the page.
        SetPopupCursor(desktop, {0, kPage.Height() - 1});
        PopupPuts(desktop, "\n");
        rows = 0;
    }
    WaitUnderTitle(desktop, " End Of File - Hit Any Key ");
}

// The shadow is opened first to lie beneath the text window, and the two are closed in reverse
// order.
void ShowText(Desktop& desktop, std::string_view title, std::string_view text) {
    OpenPopupExploding(desktop, kDisplayShadow, kSlowExplosion);
    OpenPopup(desktop, kDisplayWindow);
    WritePopupTitle(desktop, Edge::kTop, title, kInverse);
    PageThrough(desktop, text);
    ClosePopup(desktop, kDisplayWindow);
    ClosePopup(desktop, kDisplayShadow);
}

}  // namespace

AfterItem DisplayTextFile(Desktop& desktop) {
    constexpr Prompt kQuestion{"┤ Enter in the name of the file to display ├"_cp, kReturnToExit,
                               25};
    OpenPrompt(desktop);
    for (std::string name; !(name = AskLine(desktop, kQuestion)).empty();) {
        if (const auto text = ReadFile(name)) {
            // The prompt is closed before the viewer opens; after a failed read it stays open for
            // another name.
            ClosePrompt(desktop);
            ShowText(desktop, Concat(" Displaying File : ", name, ' '), *text);
            return AfterItem::kSameMenu;
        }
        ShowNotice(desktop, "\tNo such file or file not found : " + name, 1,
                   " Press Any Key To Continue ");
    }
    // An empty answer ends the loop and gives up without showing anything.
    ClosePrompt(desktop);
    return AfterItem::kFreshMenu;
}

AfterItem ShowHelpFile(Desktop& desktop) {
    if (const auto text = ReadHelpFile("quorvel", "help.doc")) {
        ShowText(desktop, " Reading Help.doc ", *text);
        return AfterItem::kSameMenu;
    }
    desktop.pc.host.Sound(kBeepHertz, Milliseconds(200));
    OpenPrompt(desktop);
    ShowPrompt(desktop, {" Help.doc Could Not Be Opened ", " Press ESC To Exit ", 3,
                         R"(The file "Help.doc" must be in the current directory.)", kInverse});
    WaitForEsc(desktop.pc);
    ClosePrompt(desktop);
    return AfterItem::kSameMenu;
}

}  // namespace ohmwork::quorvel
