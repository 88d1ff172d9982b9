/*
 * Asks the questions of the menu's dialogs in one framed window. Every question goes through
 * ShowPrompt, which clears the window and sets titles and text anew, and then reads a line, a
 * letter or any key. OpenPrompt has to come first and ClosePrompt last, with the prompt window on
 * top in between.
 */
#include "quorvel/prompt_screen.h"

#include <algorithm>

#include "platform/system/environment.h"
#include "platform/system/files.h"

namespace ohmwork::quorvel {
namespace {

constexpr PopupWindow kPromptWindow{kSingleFrame, kBright, kBright, {10, 10, 70, 14}};
// One row lower and up to two columns further right than the window, so that a strip of it stays
// visible.
constexpr PopupWindow kPromptShadow = Shadow({11, 11, 72, 15});
constexpr Milliseconds kBeepLength{500};

}  // namespace

void OpenPrompt(Desktop& desktop) {
    OpenPopupExploding(desktop, kPromptShadow, kSlowExplosion);
    OpenPopup(desktop, kPromptWindow);
}

void ClosePrompt(Desktop& desktop) {
    ClosePopup(desktop, kPromptWindow);
    ClosePopup(desktop, kPromptShadow);
}

void ShowPrompt(Desktop& desktop, const Prompt& prompt) {
    desktop.pc.transcript.WriteChangedRows();
    ClearPopup(desktop);
    WritePopupTitle(desktop, Edge::kTop, prompt.top, prompt.title_attribute);
    WritePopupTitle(desktop, Edge::kBottom, prompt.bottom, prompt.title_attribute);
    // The interior has the rows 0 to 2, so row 1 is the middle one.
    SetPopupCursor(desktop, {prompt.column, 1});
    PopupPuts(desktop, prompt.text);
}

std::string AskLine(Desktop& desktop, const Prompt& prompt) {
    ShowPrompt(desktop, prompt);
    return PopupReadLine(desktop);
}

char AskLetter(Desktop& desktop, const Prompt& prompt, std::string_view letters) {
    ShowPrompt(desktop, prompt);
    for (;;) {
        const Key key = desktop.pc.keyboard.ReadKey();
        const auto typed = static_cast<char>(key);
        // The typed letter is made small before the search, so a capital in letters would never
        // match. IsPrintable keeps a key that is no character from passing for a letter once it is
        // cast to char.
        if (IsPrintable(key) && letters.find(LowerCase(typed)) != std::string_view::npos) {
            PopupPuts(desktop, {&typed, 1});
            return LowerCase(typed);
        }
        desktop.pc.console.Write('\a');
    }
}

void ShowNotice(Desktop& desktop, std::string_view text, int column, std::string_view bottom) {
    ShowPrompt(desktop, {"", bottom, column, text});
    ParkCursor(desktop.pc);
    Beep(desktop.pc, kBeepHertz, kBeepLength);
    desktop.pc.keyboard.ReadKey();
}

bool IsFileFound(std::string_view name) {
    return FileExists(name) || std::ranges::any_of(SearchPath(), [name](const std::string& folder) {
               return FileExists(Concat(folder, '/', name));
           });
}

std::optional<std::string> AskNameToWrite(Desktop& desktop, const Prompt& prompt,
                                          int notice_column) {
    constexpr Prompt kOverwrite{"", kPlainReturnToExit, 1,
                                "O to overwrite file, N for new name, Q to quit: "};
    for (;;) {
        const std::string name = AskLine(desktop, prompt);
        if (name.empty()) return std::nullopt;
        // A new name is returned without a further question. Nothing is created or written here,
        // even after 'o'.
        if (!IsFileFound(name)) return name;
        ShowNotice(desktop, "File already exists : " + name, notice_column);
        const char choice = AskLetter(desktop, kOverwrite, "onq");
        if (choice == 'o') return name;
        if (choice == 'q') return std::nullopt;
    }
}

}  // namespace ohmwork::quorvel
