/*
 * Keeps the stack of windows and draws them straight into the cells of the screen. Each entry
 * holds the cells that its window covers, and exchanging these with the screen lifts the window
 * off or lays it back, which is how raising and closing work. Text and line input go through the
 * console instead, which is narrowed to the top window for the length of one call. Clearing,
 * writing, reading and placing the cursor all need an open window.
 */
#include "quorvel/popup_screen.h"

#include <algorithm>

#include "platform/console/line_input.h"

namespace ohmwork::quorvel {
namespace {

// A delay count of 1000 gives 1000 / 60 = 16 ms for each step, and a count below 60 gives no
// pause.
constexpr int kDelayCountsInMillisecond = 60;
constexpr int kLongestAnswer = 80;

const PopupWindow& TopWindow(const Desktop& desktop) { return *desktop.stack.back().window; }

void DrawPopupFrame(Cells& cells, Rect area, const PopupWindow& window, char fill) {
    DrawFrame(cells, area, window.frame, window.border_attribute);
    cells.Fill(area.Grown(-1), {fill, window.text_attribute});
}

// Draws the growing boxes but not the full size, which is left to the caller. The area {11, 11,
// 72, 15} starts as the box {40, 12, 41, 13}, gains 3 columns and 1 row on each side, clipped to
// the area, and reaches full size after 11 boxes.
void DrawPopupExploding(Pc& pc, const PopupWindow& window, int delay_count) {
    const Rect area = window.area;
    const Point centre{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    for (Rect box = RectBetween(centre - Point{1, 1}, centre); box != area;
         box = Intersection({box.left - 3, box.top - 1, box.right + 3, box.bottom + 1}, area)) {
        DrawPopupFrame(pc.screen.cells, box, window, ' ');
        pc.transcript.Settle();
        pc.keyboard.Pause(Milliseconds(delay_count / kDelayCountsInMillisecond));
    }
}

// Its own inverse: the first call puts back what was covered and keeps the window's picture, the
// second lays the picture down and keeps what it now covers. The copy is taken before the paste.
void SwapPopupArea(Cells& cells, StackedPopup& popup) {
    const Rect area = popup.window->area;
    cells.Paste(area.TopLeft(), std::exchange(popup.covered, cells.Copy(area)));
}

// Confines the console to the inside of the top window for as long as this lives.
class InsidePopup {
public:
    explicit InsidePopup(Desktop& desktop) : pc_(desktop.pc) {
        const PopupWindow& window = TopWindow(desktop);
        // A parked cursor lies outside the window, so writing then starts at its first cell.
        if (!window.Interior().Contains(pc_.screen.cursor)) SetPopupCursor(desktop, {});
        pc_.console.Restore({window.Interior(), pc_.screen.cursor, window.text_attribute});
    }
    InsidePopup(const InsidePopup&) = delete;
    InsidePopup& operator=(const InsidePopup&) = delete;
    ~InsidePopup() {
        // The cursor is kept, so that the next call goes on where this one stopped.
        pc_.console.Restore({pc_.screen.cells.Bounds(), pc_.screen.cursor, kNormalText});
    }

private:
    Pc& pc_;
};

}  // namespace

void OpenPopup(Desktop& desktop, const PopupWindow& window) {
    OpenPopupExploding(desktop, window, 0);
}

void OpenPopupExploding(Desktop& desktop, const PopupWindow& window, int delay_count) {
    Pc& pc = desktop.pc;
    pc.transcript.WriteChangedRows();
    // The cells must be saved before the first box is drawn. Only the window's address is kept, so
    // the window has to outlive its entry.
    desktop.stack.push_back({&window, pc.screen.cells.Copy(window.area)});
    ParkCursor(pc);
    if (delay_count > 0) DrawPopupExploding(pc, window, delay_count);
    DrawPopupFrame(pc.screen.cells, window.area, window, window.fill);
    pc.transcript.Settle();
}

// The windows are lifted off down to this one, and laid back with this one last.
void RaisePopup(Desktop& desktop, const PopupWindow& window) {
    auto& stack = desktop.stack;
    const auto target = std::ranges::find(stack, &window, &StackedPopup::window);
    const auto swap = [&desktop](StackedPopup& popup) {
        SwapPopupArea(desktop.pc.screen.cells, popup);
    };
    // The window must be on the stack. Raising A in A, B, C lifts C, B and A, turns the order into
    // B, C, A, and lays them back in that order, so that each saves what is beneath it now.
    std::for_each(stack.rbegin(), std::make_reverse_iterator(target), swap);
    std::rotate(target, target + 1, stack.end());
    std::for_each(target, stack.end(), swap);
}

void ClosePopup(Desktop& desktop, const PopupWindow& window) {
    Pc& pc = desktop.pc;
    pc.transcript.WriteChangedRows();
    // Once on top, the window holds exactly the cells to put back.
    RaisePopup(desktop, window);
    SwapPopupArea(pc.screen.cells, desktop.stack.back());
    desktop.stack.pop_back();
    pc.transcript.Settle();
}

void ClearPopup(Desktop& desktop) {
    const InsidePopup inside(desktop);
    desktop.pc.console.Clear();
}

void SetPopupCursor(Desktop& desktop, Point place) {
    const Rect interior = TopWindow(desktop).Interior();
    desktop.pc.screen.cursor = {std::min(interior.left + place.x, interior.right),
                                std::min(interior.top + place.y, interior.bottom)};
}

void WritePopupTitle(Desktop& desktop, Edge edge, std::string_view text, Attribute attribute) {
    Pc& pc = desktop.pc;
    const PopupWindow& window = TopWindow(desktop);
    const Rect area = window.area;
    const int row = edge == Edge::kTop ? area.top : area.bottom;
    const char line = window.frame[edge == Edge::kTop ? 1 : 6];
    pc.screen.cells.Fill({area.left + 1, row, area.right - 1, row},
                         {line, window.border_attribute});
    // With edges at columns 10 and 70 at most 58 characters remain, which start at 40 - 29 = 11,
    // just inside the corner.
    text = text.substr(0, area.right - area.left - 2);
    PutText(pc.screen.cells, {(area.left + area.right) / 2 - Length(text) / 2, row}, text,
            attribute);
    if (text.empty()) pc.transcript.Settle(row, row);
    if (edge == Edge::kTop) pc.transcript.WriteChangedRows(row, row);
}

void PopupPuts(Desktop& desktop, std::string_view text) {
    const InsidePopup inside(desktop);
    // The bytes of a file neither ring the bell nor rub out what went before.
    for (const char code : text) {
        desktop.pc.console.Write(code == '\a' || code == '\b' ? U'■'_cp : code);
    }
}

std::string PopupReadLine(Desktop& desktop) {
    const InsidePopup inside(desktop);
    return ReadLine(desktop.pc, kLongestAnswer);
}

void PauseOnStatusRow(Pc& pc, int column, std::string_view text) {
    // The page is shown first, so that a terminal of 24 rows moves on to the prompt.
    pc.keyboard.Pause(Milliseconds(1));
    const Point cursor = pc.screen.cursor;
    PutText(pc.screen.cells, {column, kStatusRow}, text, kInverse);
    ParkCursor(pc);
    pc.keyboard.ReadKey();
    // The cells are blanked, not put back as they were.
    pc.screen.cells.Fill(RectAt({column, kStatusRow}, Length(text), 1), {});
    pc.screen.cursor = cursor;
}

void WaitForEsc(Pc& pc) {
    ParkCursor(pc);
    while (pc.keyboard.ReadKey() != key::kEsc) {
    }
}

}  // namespace ohmwork::quorvel
