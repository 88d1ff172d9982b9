// The screen as the characters of a terminal of any size.
#pragma once

#include "platform/screen/screen.h"

namespace ohmwork {

struct TerminalCell {
    char32_t character = U' ';
    Colour foreground = kLightGrey;
    Colour background = kBlack;
    bool blinks = false;
};

struct TerminalPicture {
    Grid<TerminalCell> cells;
    std::optional<Point> cursor;
};

class TerminalView {
public:
    // A graphics screen is scaled to braille dots, with its readable text laid over them. A text
    // screen that does not fit gives up empty rows; if it has too few, the part shows where the
    // cursor or the latest change is.
    TerminalPicture Render(const Screen& screen, int columns, int rows);

private:
    void Follow(const Screen& screen, int columns, int rows);

    Point origin_;
    Cells previous_{kTextColumns, kTextRows};
    Point previous_cursor_;
};

}  // namespace ohmwork
