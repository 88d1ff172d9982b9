// A stack of framed windows, each of which keeps what it covers. Columns and rows count from 0,
// and inside a window from the first cell within its frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/pc.h"

namespace ohmwork::quorvel {

inline constexpr Attribute kBright = MakeAttribute(kYellow, kBlack);
inline constexpr Attribute kInverse = MakeAttribute(kBlack, kLightGrey);
inline constexpr int kStatusRow = kTextRows - 1;

// A window is known by its address.
struct PopupWindow {
    FrameStyle frame;
    Attribute border_attribute;
    Attribute text_attribute;
    Rect area;  // the frame lies on its edges
    char fill = ' ';

    constexpr Rect Interior() const { return area.Grown(-1); }
};

constexpr PopupWindow Backdrop(Rect area) {
    return {"▓▓▓▓▓▓▓▓"_cp, kNormalText, kNormalText, area, U'▓'_cp};
}

constexpr PopupWindow Shadow(Rect area) {
    return {"░░░░░░░░"_cp, kNormalText, kNormalText, area, U'░'_cp};
}

struct StackedPopup {
    const PopupWindow* window;
    Cells covered;
};

// All that lasts from one start of the program to the next.
struct Desktop {
    Pc& pc;
    std::vector<StackedPopup> stack;  // from the bottom up
    bool inserting = false;           // the mode of the line editor
};

void OpenPopup(Desktop& desktop, const PopupWindow& window);

// The frame grows from the centre, the more slowly the higher the count.
void OpenPopupExploding(Desktop& desktop, const PopupWindow& window, int delay_count);

void RaisePopup(Desktop& desktop, const PopupWindow& window);
void ClosePopup(Desktop& desktop, const PopupWindow& window);

// The rest acts on the top window.
void ClearPopup(Desktop& desktop);
void SetPopupCursor(Desktop& desktop, Point place);

enum class Edge { kTop, kBottom };

// Centred on its edge, in place of any earlier title; an empty one leaves the bare edge.
void WritePopupTitle(Desktop& desktop, Edge edge, std::string_view text, Attribute attribute);

// Both work at the cursor, and wrap and scroll within the frame.
void PopupPuts(Desktop& desktop, std::string_view text);
std::string PopupReadLine(Desktop& desktop);

// Below the last row, where it is not seen.
inline void ParkCursor(Pc& pc) { pc.screen.cursor = {1, kTextRows}; }

inline void ClearScreenBios(Pc& pc) { pc.console.EnterTextMode(); }

// Shows a text on the status row for as long as it waits for a key.
void PauseOnStatusRow(Pc& pc, int column, std::string_view text);

void WaitForEsc(Pc& pc);

}  // namespace ohmwork::quorvel
