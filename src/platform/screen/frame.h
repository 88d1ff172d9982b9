// Frames of line characters on the text screen.
#pragma once

#include "platform/screen/code_page.h"
#include "platform/screen/screen.h"

namespace ohmwork {

// Eight characters in reading order: the top row, the two sides, the bottom row.
using FrameStyle = std::string_view;
inline constexpr FrameStyle kSingleFrame = "┌─┐││└─┘"_cp;
inline constexpr FrameStyle kDoubleFrame = "╔═╗║║╚═╝"_cp;

// Draws on the edges of the area and leaves its inside.
void DrawFrame(Cells& cells, Rect area, FrameStyle style, Attribute attribute);

// Puts characters along a row, control codes too, without touching the cursor.
void PutText(Cells& cells, Point start, std::string_view text, Attribute attribute);

}  // namespace ohmwork
