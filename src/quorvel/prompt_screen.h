// The prompt window, in which the menu's dialogs ask their questions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quorvel/popup_screen.h"

namespace ohmwork::quorvel {

inline constexpr int kSlowExplosion = 1000;
inline constexpr int kBeepHertz = 450;
inline constexpr std::string_view kReturnToExit = "┤ RETURN To Exit ├"_cp;
inline constexpr std::string_view kPlainReturnToExit = " RETURN To Exit ";
inline constexpr std::string_view kPressAnyKey = "┤ Press Any Key To Continue ├"_cp;

// Both with the shadow.
void OpenPrompt(Desktop& desktop);
void ClosePrompt(Desktop& desktop);

// What the window shows: two titles, and a text on the middle row.
struct Prompt {
    std::string_view top;
    std::string_view bottom;
    int column = 1;
    std::string_view text;
    Attribute title_attribute = kBright;
};

// The cursor is left after the text.
void ShowPrompt(Desktop& desktop, const Prompt& prompt);

std::string AskLine(Desktop& desktop, const Prompt& prompt);

// Waits for one of these small letters, typed in either case.
char AskLetter(Desktop& desktop, const Prompt& prompt, std::string_view letters);

// Beeps and waits for a key.
void ShowNotice(Desktop& desktop, std::string_view text, int column = 1,
                std::string_view bottom = kPressAnyKey);

// In the current directory or along PATH.
bool IsFileFound(std::string_view name);

// Asks for the name of a file to write, and before an existing one is overwritten. Nothing when
// the user gives up.
std::optional<std::string> AskNameToWrite(Desktop& desktop, const Prompt& prompt,
                                          int notice_column);

}  // namespace ohmwork::quorvel
