// The background screen and the stack of pop-up windows over it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/pc.h"

namespace ohmwork::pellmar {

struct WindowNode {
    ConsoleState below;
    std::string title;
    Colour frame_colour;
    Cells covered;
};

struct Desktop {
    Pc& pc;
    std::vector<WindowNode> windows{};  // the active one last
};

// Windows that are still open are forgotten.
void DrawNetworkScreen(Desktop& desktop);

// The corners are those of the frame, counted from 1. Text then goes to the empty inside.
void OpenNetworkWindow(Desktop& desktop, Rect corners, std::string_view title, Colour frame_colour);
void CloseNetworkWindow(Desktop& desktop);
void CloseAfterKey(Desktop& desktop);

// Shows one line until a key is pressed.
void ErrorWindow(Desktop& desktop, std::string_view message);

// Gives the first word of the answer; empty lines are passed over.
std::string AskWord(Pc& pc, std::string_view prompt);

void BeepOnBadKey(Pc& pc);

}  // namespace ohmwork::pellmar
