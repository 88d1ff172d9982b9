#include "zephran/picture_tools/text_tool_screen.h"

namespace ohmwork::picture {
namespace {

constexpr int kCellSize = 8;
constexpr std::size_t kLongestHistory = 80;
constexpr Point kFarthestCorner{631, 175};

constexpr std::string_view kBoxArt = R"(
    ########
    #......#
    #......#
    #......#
    #......#
    #......#
    #......#
    ########)";

// A character's cell as it was before the character went on it.
struct SavedCell {
    Point corner;
    Surface under;
};

struct TextCursor {
    Point corner;
    int step = kCellSize;
    std::vector<SavedCell> history;  // one for each character of this run of typing
};

// A step over one edge lands on the opposite one.
int Wrapped(int position, int last) { return position < 0 ? last : position > last ? 0 : position; }

void Step(TextCursor& cursor, int across, int down) {
    cursor.corner = {Wrapped(cursor.corner.x + across * cursor.step, kFarthestCorner.x),
                     Wrapped(cursor.corner.y + down * cursor.step, kFarthestCorner.y)};
}

void Move(TextCursor& cursor, int across, int down) {
    cursor.history.clear();
    Step(cursor, across, down);
}

void StampTextChar(Canvas& canvas, TextCursor& cursor, char code) {
    cursor.history.push_back(
        {cursor.corner, canvas.Capture(RectAt(cursor.corner, kCellSize, kCellSize))});
    if (cursor.history.size() > kLongestHistory) cursor.history.clear();
    canvas.Text(cursor.corner, {&code, 1}, kFont8x8, 1, {kInk});
    Step(cursor, 1, 0);
}

// It takes the last character back where it went, whatever the step or the wrap since; with
// nothing to take back it rubs out the cell one step to the left.
void TextBackspace(Canvas& canvas, TextCursor& cursor) {
    if (cursor.history.empty()) {
        canvas.Paste(cursor.corner - Point{cursor.step, 0}, Surface(kCellSize, kCellSize));
        Step(cursor, -1, 0);
        return;
    }
    const SavedCell& last = cursor.history.back();
    canvas.Paste(last.corner, last.under);
    cursor.corner = last.corner;
    cursor.history.pop_back();
}

void ObeyTextKey(Canvas& canvas, TextCursor& cursor, Key key) {
    switch (key) {
        case key::kUp: Move(cursor, 0, -1); break;
        case key::kDown: Move(cursor, 0, 1); break;
        case key::kLeft: Move(cursor, -1, 0); break;
        case key::kRight: Move(cursor, 1, 0); break;
        case key::kEnter:
            Move(cursor, 0, 1);
            cursor.corner.x = 0;
            break;
        case key::kBackspace: TextBackspace(canvas, cursor); break;
        default:
            if (FunctionKeyNumber(key) != 0) cursor.step = FunctionKeyNumber(key);
            if (key >= ' ' && key <= '~') StampTextChar(canvas, cursor, static_cast<char>(key));
    }
}

}  // namespace

void EnterGraphicText(EditorScreen& screen) {
    screen.HideCursor();
    screen.ShowStatusLines("             Text mode: ESC to exit, F1-F10 for speed");
    Canvas canvas = screen.graphics.View();
    OverlayCursor box(screen.pc.screen.surface, kBoxArt);
    for (TextCursor cursor;;) {
        box.Show(cursor.corner);
        const Key key = screen.pc.keyboard.ReadKey();
        box.Hide();
        if (key == key::kEsc) return;
        ObeyTextKey(canvas, cursor, key);
    }
}

}  // namespace ohmwork::picture
