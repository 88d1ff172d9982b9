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

struct TextCursor {
    Point corner;
    int step = kCellSize;
    std::vector<Surface> history;  // what lay under each character of this run of typing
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
    cursor.history.push_back(canvas.Capture(RectAt(cursor.corner, kCellSize, kCellSize)));
    if (cursor.history.size() > kLongestHistory) cursor.history.clear();
    canvas.Text(cursor.corner, {&code, 1}, kFont8x8, 1, {kInk});
    Step(cursor, 1, 0);
}

// With nothing to take back it rubs out a whole cell.
void TextBackspace(Canvas& canvas, TextCursor& cursor) {
    if (cursor.history.empty()) cursor.history.emplace_back(kCellSize, kCellSize);
    canvas.Paste(cursor.corner - Point{cursor.step, 0}, cursor.history.back());
    cursor.history.pop_back();
    Step(cursor, -1, 0);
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
