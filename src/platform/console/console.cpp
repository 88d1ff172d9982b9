/*
 * Writes characters at a cursor inside a window, as cells on the text screen or as pixels in
 * graphics. Text passes through Put, which handles control codes, and ends in Show, which draws
 * one character without moving the cursor. The window is kept in cells from 0, while callers count
 * from 1. The transcript is called before rows are wiped, scrolled or replaced, and mostly told to
 * settle afterwards.
 */
#include "platform/console/console.h"

#include "platform/graphics/canvas.h"

namespace ohmwork {
namespace {

constexpr int kTabWidth = 8;
constexpr int kBellHertz = 880;
constexpr Milliseconds kBellLength{150};

// For a stream, where the codes that move the cursor or ring the bell mean nothing.
std::string PlainText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    std::size_t line_start = 0;
    for (const char code : text) {
        if (code == '\t') {
            // Fills up to the next multiple of 8 in the current line: after 2 characters it adds 6
            // blanks, after 8 it adds 8.
            plain.append(kTabWidth - (plain.size() - line_start) % kTabWidth, ' ');
        } else if (code != '\a' && code != '\b' && code != '\r') {
            plain += code;
        }
        if (code == '\n') line_start = plain.size();
    }
    // Converted last, because the tab arithmetic above needs one char for each column.
    return ToUtf8(plain);
}

}  // namespace

Point Console::CellSize() const {
    return screen_.in_graphics ? Point{8, screen_.mode.ConsoleFont().height} : Point{1, 1};
}

Rect Console::AllCells() const {
    if (!screen_.in_graphics) return screen_.cells.Bounds();
    // Whole cells only: a height of 350 with a font of 16 gives 21 rows, and the 14 pixel rows
    // left over belong to none.
    return RectAt({}, screen_.mode.width / CellSize().x, screen_.mode.height / CellSize().y);
}

// In the screen's own units: cells, or in graphics pixels.
Rect Console::OnScreen(Rect cells) const {
    const Point size = CellSize();
    return RectAt({cells.left * size.x, cells.top * size.y}, cells.Width() * size.x,
                  cells.Height() * size.y);
}

// A program may have parked the cursor anywhere.
Point Console::Cursor() const {
    return {std::clamp(screen_.cursor.x, window_.left, window_.right),
            std::clamp(screen_.cursor.y, window_.top, window_.bottom)};
}

void Console::Reset() {
    attribute_ = kNormalText;
    screen_.border = kBlack;
    SetWholeScreen();
    transcript_.Settle();
}

void Console::EnterTextMode() {
    transcript_.WriteChangedRows();
    screen_.in_graphics = false;
    screen_.cells.Fill(screen_.cells.Bounds(), {});
    Reset();
}

void Console::EnterGraphicsMode(const GraphicsMode& mode) {
    // Must come before the mode and the surface change, while the old picture is still there.
    // Reset comes last, as the size of the whole window depends on the new mode.
    transcript_.WriteChangedRows();
    screen_.in_graphics = true;
    screen_.mode = mode;
    screen_.surface = Surface(mode.width, mode.height);
    Reset();
}

void Console::Show(Point place, char code) {
    if (!screen_.in_graphics) {
        screen_.cells.Set(place, {code, attribute_});
        return;
    }
    const Rect box = OnScreen(RectAt(place, 1, 1));
    screen_.surface.pixels.Fill(box, 0);
    // Only the foreground colour counts in graphics; the box behind the character is always colour
    // 0.
    Canvas(screen_).Text(box.TopLeft(), {&code, 1}, screen_.mode.ConsoleFont(), 1,
                         {Foreground(attribute_)});
}

// Expects the cursor inside the window, as Put ensures. Because the last column wraps at once, a
// '\n' after a text that exactly fills a row leaves an empty row.
void Console::PutVisible(char code) {
    Show(screen_.cursor, code);
    if (screen_.cursor.x < window_.right) {
        ++screen_.cursor.x;
    } else {
        NewLine();
    }
}

void Console::Put(char code) {
    screen_.cursor = Cursor();
    switch (code) {
        case '\a': host_.Sound(kBellHertz, kBellLength); break;
        // In the first column this asks for column 0, which MoveTo ignores.
        case '\b': MoveTo(Column() - 1, Row()); break;
        case '\n': NewLine(); break;
        case '\r': MoveTo(1, Row()); break;
        // Blanks are written until the column is 1, 9, 17 and so on: 6 of them from column 3, 8
        // from column 9. A wrap leads to column 1 and ends the loop too.
        case '\t': do { PutVisible(' ');
            } while (Column() % kTabWidth != 1);
            break;
        default: PutVisible(code);
    }
}

void Console::NewLine() {
    transcript_.WriteRow(screen_.cursor.y * CellSize().y);
    screen_.cursor.x = window_.left;
    if (screen_.cursor.y < window_.bottom) {
        ++screen_.cursor.y;
    } else {
        ScrollWindowUp();
    }
}

void Console::ScrollWindowUp() {
    const Rect area = OnScreen(window_);
    // The transcript can follow a scroll only if entire screen rows move. In a narrower window the
    // text beside it stays put, so the rows are written out first and settled after the move.
    const bool whole_rows = window_.Width() == AllCells().Width();
    if (whole_rows) {
        transcript_.ScrollUp(area, CellSize().y);
    } else {
        transcript_.WriteChangedRows(area.top, area.bottom);
    }
    if (screen_.in_graphics) {
        screen_.surface.ScrollUp(area, CellSize().y);
    } else {
        screen_.cells.ScrollUp(area, 1, {' ', attribute_});
    }
    if (!whole_rows) transcript_.Settle(area.top, area.bottom);
}

void Console::WriteError(std::string_view text) {
    // Earlier output goes out first, to keep its order. The text is then shown with the transcript
    // muted and settled before the sound returns, so that it is reported once, on the error
    // channel.
    transcript_.WriteChangedRows();
    transcript_.Mute(true);
    Write(text);
    transcript_.Settle();
    transcript_.Mute(false);
    host_.Transcribe(Channel::kError, PlainText(text));
}

void Console::WriteRedirected(std::string_view text) {
    transcript_.WriteChangedRows();
    host_.Transcribe(Channel::kOutput, PlainText(text));
}

void Console::MoveTo(int column, int row) {
    const Point place = window_.TopLeft() + Point{column - 1, row - 1};
    if (window_.Contains(place)) screen_.cursor = place;
}

void Console::RubOut() {
    if (Column() > 1) {
        MoveTo(Column() - 1, Row());
    } else {
        // In the first row this move is ignored, and the cell under the cursor is blanked instead.
        MoveTo(window_.Width(), Row() - 1);
    }
    Show(Cursor(), ' ');
}

void Console::SetTextColour(Colour colour) {
    attribute_ = MakeAttribute(colour, Background(attribute_)) | (colour > kWhite ? kBlink : 0);
}

void Console::SetBackground(Colour colour) {
    // MakeAttribute starts afresh from two colours, so the blink bit has to be carried over.
    attribute_ = MakeAttribute(Foreground(attribute_), colour) | (attribute_ & kBlink);
}

void Console::SetWindow(int left, int top, int right, int bottom) {
    // On 80 by 25 cells, (70, 20, 90, 30) is cut to columns 70 to 80 and rows 20 to 25. A window
    // wholly off the screen leaves the old window and cursor as they were.
    const Rect window = Intersection({left - 1, top - 1, right - 1, bottom - 1}, AllCells());
    if (window.Empty()) return;
    window_ = window;
    screen_.cursor = window.TopLeft();
}

void Console::SetWholeScreen() { SetWindow(1, 1, AllCells().Width(), AllCells().Height()); }

void Console::Erase(Rect cells, Cell fill) {
    const Rect area = OnScreen(cells);
    transcript_.WriteChangedRows(area.top, area.bottom);
    if (screen_.in_graphics) {
        screen_.surface.pixels.Fill(area, 0);
    } else {
        screen_.cells.Fill(area, fill);
    }
    transcript_.Settle(area.top, area.bottom);
}

void Console::Clear() {
    Erase(window_, {' ', attribute_});
    MoveTo(1, 1);
}

// This may be a line editor at work, so the transcript finds out at the next wait what has gone.
void Console::ClearToEndOfLine() {
    // Show does not advance the cursor, so even the last cell of the window is blanked without a
    // wrap or a scroll.
    for (Point place = Cursor(); place.x <= window_.right; ++place.x) Show(place, ' ');
}

void Console::FillWindow(char code, Attribute attribute) { Erase(window_, {code, attribute}); }

void Console::FrameWindow(FrameStyle style, std::string_view title, Attribute title_attribute,
                          Attribute frame_attribute) {
    const Rect inside = window_.Grown(-1);
    // A window less than 3 cells wide or high has no inside; it gets no frame and is not shrunk,
    // so UnframeWindow must not follow.
    if (inside.Empty()) return;
    DrawFrame(screen_.cells, window_, style, frame_attribute);
    title = title.substr(0, inside.Width());
    PutText(screen_.cells, {inside.left + (inside.Width() - Length(title)) / 2, window_.top}, title,
            title_attribute);
    window_ = inside;
    screen_.cursor = Cursor();
}

void Console::UnframeWindow() { window_ = Intersection(window_.Grown(1), AllCells()); }

void Console::RestoreWindowArea(const Cells& saved) {
    transcript_.WriteChangedRows(window_.top, window_.bottom);
    // Pasted at the window's corner, so the window must be the one that was set when the cells
    // were saved.
    screen_.cells.Paste(window_.TopLeft(), saved);
    transcript_.Settle(window_.top, window_.bottom);
}

void Console::Restore(const ConsoleState& state) {
    // Set directly, since SetWindow would send the cursor to the first cell. Nothing is cut to the
    // screen here.
    window_ = state.window;
    screen_.cursor = state.cursor;
    attribute_ = state.attribute;
}

}  // namespace ohmwork
