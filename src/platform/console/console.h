// Text output at a cursor inside a text window, on the text screen and on graphics modes alike.
// Columns and rows count from 1; a position is relative to the window, a window to the screen.
#pragma once

#include <string_view>

#include "platform/console/transcript.h"
#include "platform/screen/frame.h"
#include "platform/screen/screen.h"
#include "platform/text.h"

namespace ohmwork {

// All that a pop-up window must put back, apart from the cells that it covered.
struct ConsoleState {
    Rect window;
    Point cursor;
    Attribute attribute;
};

class Console {
public:
    Console(Host& host, Screen& screen, Transcript& transcript)
        : host_(host), screen_(screen), transcript_(transcript) {}

    // Each clears the screen and restores the whole window and the normal colours.
    void EnterTextMode();
    void EnterGraphicsMode(const GraphicsMode& mode);

    // Texts, characters and whole numbers. '\n' starts a new line; '\r', '\b', '\t' and '\a' act
    // as usual. The last column wraps at once, and the window scrolls when its last row is left.
    template <typename... Pieces>
    void Write(const Pieces&... pieces) {
        for (const char code : Concat(pieces...)) Put(code);
    }
    template <typename... Pieces>
    void WriteLine(const Pieces&... pieces) {
        Write(pieces..., '\n');
    }
    template <typename... Pieces>
    void WriteAt(int column, int row, const Pieces&... pieces) {
        MoveTo(column, row);
        Write(pieces...);
    }

    // Shows like any text, but a transcript has it on the standard error stream.
    void WriteError(std::string_view text);

    // When the output is redirected, a report can go there directly instead of over the screen.
    bool OutputIsRedirected() const { return host_.OutputIsRedirected(); }
    void WriteRedirected(std::string_view text);

    // A position outside the window is ignored.
    void MoveTo(int column, int row);
    int Column() const { return Cursor().x - window_.left + 1; }
    int Row() const { return Cursor().y - window_.top + 1; }

    // Steps back, across a wrapped line too, and blanks that cell.
    void RubOut();

    // A colour from 16 up blinks.
    void SetTextColour(Colour colour);
    void SetBackground(Colour colour);
    void SetAttribute(Attribute attribute) { attribute_ = attribute; }
    Attribute CurrentAttribute() const { return attribute_; }

    // The window is cut to the screen, and the cursor goes to its first cell.
    void SetWindow(int left, int top, int right, int bottom);
    void SetWholeScreen();

    void Clear();  // the window; the cursor goes to its first cell
    void ClearToEndOfLine();

    // The rest is for the text screen only.
    void FillWindow(char code, Attribute attribute);
    void ScrollWindowUp();

    // Draws on the window's edge and shrinks the window to the inside; Unframe widens it again.
    void FrameWindow(FrameStyle style, std::string_view title, Attribute title_attribute,
                     Attribute frame_attribute);
    void UnframeWindow();

    Cells SaveWindowArea() const { return screen_.cells.Copy(window_); }
    void RestoreWindowArea(const Cells& saved);

    ConsoleState State() const { return {window_, screen_.cursor, attribute_}; }
    void Restore(const ConsoleState& state);

private:
    Point CellSize() const;
    Rect AllCells() const;
    Rect OnScreen(Rect cells) const;
    Point Cursor() const;
    void Put(char code);
    void PutVisible(char code);
    void Show(Point place, char code);
    void NewLine();
    void Erase(Rect cells, Cell fill);
    void Reset();

    Host& host_;
    Screen& screen_;
    Transcript& transcript_;
    Rect window_ = RectAt({}, kTextColumns, kTextRows);  // from 0, like the screen
    Attribute attribute_ = kNormalText;
};

}  // namespace ohmwork
