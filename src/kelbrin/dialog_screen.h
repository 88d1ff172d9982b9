// The colours, windows, questions and pauses that every command uses.
#pragma once

#include <optional>
#include <string_view>

#include "kelbrin/calculator.h"
#include "platform/pc.h"

namespace ohmwork::kelbrin {

// The scheme is made for a monochrome monitor, so most of it is one grey.
struct ColourScheme {
    static constexpr Colour kA = kLightGrey;  // also ordinary text and the main background
    static constexpr Colour kB = kLightGrey;  // also secondary warnings
    static constexpr Colour kQ = kLightGrey;  // also explanations and the roots window
    static constexpr Colour kR = kLightGrey;  // also the exit rows of menus
    static constexpr Colour kWarning = kLightRed;
    static constexpr Colour kHeading = kWhite;
    static constexpr Colour kHighlight = kWhite;
};

inline constexpr Colour kBlinking = 16;  // to be added to a text colour

template <typename... Pieces>
void WriteIn(Pc& pc, Colour text_colour, const Pieces&... pieces) {
    pc.console.SetTextColour(text_colour);
    pc.console.Write(pieces...);
}

// Screen columns and rows, from 1.
inline constexpr Rect kWholeScreen{1, 1, kTextColumns, kTextRows};
inline constexpr Rect kCommandWindow{2, 13, 79, 24};

void SelectWindow(Pc& pc, Rect window, Colour background);
void ClearWindow(Pc& pc, Rect window, Colour background);

// Draws a title bar on the first two rows of the box and selects the rest, for black text.
void OpenTitledBox(Pc& pc, std::string_view title, Colour background, Rect box);

// The first pauses in the command window, the second near the foot of a titled box.
void PressAnyKeyPause(Pc& pc);
void PauseInBox(Pc& pc);

// True for Y. The prompt stays, and the cursor goes back.
bool ReadYesNoKey(Pc& pc, std::string_view prompt);

struct ChosenRegister {
    char letter;
    Polynomial& polynomial;
    Colour colour;
};

// Clears the window, asks for A, B or R and takes its colour.
ChosenRegister ChooseSourceRegister(Pc& pc, Calculator& calculator);

bool ConfirmOverwrite(Pc& pc, const ChosenRegister& target);

// An empty line gives the earlier value, if there is one. Too large a number raises an overflow.
Real48 ReadRealEntry(Pc& pc, std::optional<Real48> earlier = std::nullopt);

int PromptIntegerInRange(Pc& pc, std::string_view prompt, int low, int high);

}  // namespace ohmwork::kelbrin
