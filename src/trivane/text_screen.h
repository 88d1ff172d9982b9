// Text and input on the graphics screen, on a grid of cells counted from 0. Row 0 is for messages.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/graphics/graphics_kernel.h"

namespace ohmwork::trivane {

inline constexpr int kFatalExitCode = 255;

struct GrapherScreen {
    Pc& pc;
    GraphicsKernel graphics;
};

struct TextCell {
    int row;
    int column = 0;
};

void GraphPrintfAt(GrapherScreen& screen, TextCell cell, std::string_view text);
void ShowGrapherMessage(GrapherScreen& screen, std::string_view text);

// On a cleared screen.
void ShowPage(GrapherScreen& screen,
              std::initializer_list<std::pair<TextCell, std::string_view>> lines);

// Shows the message and ends the program.
[[noreturn]] void GrapherFatal(GrapherScreen& screen, std::string_view text);

// The key ~ ends the program.
Key ReadGrapherKey(GrapherScreen& screen);

// Shows the message and waits for a key.
void Acknowledge(GrapherScreen& screen, std::string_view text);

enum class FieldKind { kInteger, kText, kReal };

// Takes up to `width` characters that suit the kind; nothing after Esc.
std::optional<std::string> FieldEditor(GrapherScreen& screen, TextCell cell, int width,
                                       FieldKind kind);

}  // namespace ohmwork::trivane
