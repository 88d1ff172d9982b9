// The two text lines under the drawing: the menu line, and the status line with its dialogs.
#pragma once

#include <string>
#include <string_view>

#include "praxen/editor_screen.h"

namespace ohmwork::praxen {

inline constexpr int kLineHeight = 8;

void ShowOnMenuLine(Editor& editor, std::string_view text);
void ShowElementMenu(Editor& editor);

void ClearStatusLine(Editor& editor);
void ShowStatus(Editor& editor, std::string_view text);

// Shows the text for a second and clears the line.
void FlashStatus(Editor& editor, std::string_view text);

// Asks for Y or N; the question and its answer stay on the line.
bool ConfirmOnStatusLine(Editor& editor, std::string_view question);

struct StatusEdit {
    bool changed = false;
    bool stop_walk = false;  // it ended with ^U instead of Enter
};

// Shows the prompt and edits the text after it. `cursor` counts from 0.
StatusEdit EditStatusLine(Editor& editor, std::string_view prompt, std::string& text,
                          int cursor = 0);

}  // namespace ohmwork::praxen
