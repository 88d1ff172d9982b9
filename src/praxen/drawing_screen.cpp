/*
 * Paints the sheet and keeps the cursor marker in step with it. A full redraw clears the screen,
 * then paints the grid points, the block frame, the marker, the menu and last the elements. After
 * that icons, frame and marker change by XOR, so code that alters the cursor, a block corner or an
 * element's points must first paint the old picture once more. Numbers and label lines are painted
 * plainly, with the marker lifted meanwhile.
 */
#include "praxen/drawing_screen.h"

#include <map>

#include "praxen/status_line_screen.h"

namespace ohmwork::praxen {
namespace {

// All of the screen that lies clear of the menu line.
Canvas DrawingArea(Editor& editor) {
    const int bottom = editor.graphics.MaxY() - 2 * kLineHeight - 1;
    return {editor.pc.screen, {0, 0, editor.graphics.MaxX(), bottom}};
}

Pen XorPen(Colour colour) { return {.colour = colour, .mode = WriteMode::kXor}; }

// The arrow's tip is on the middle of the edge.
void XorCursorMarker(Editor& editor) {
    const Sheet& sheet = editor.sheet;
    // Halving the sum of both ends gives the middle: pixels (16,32) and (32,32) give (24,32). The
    // tip is the picture's top right pixel, so an arrow 8 pixels wide is pasted 7 further left, at
    // (17,32).
    const Point ends =
        PointToPixel(sheet.window, sheet.cursor.a) + PointToPixel(sheet.window, sheet.cursor.B());
    const int to_tip = editor.cursor_marker.pixels.Width() - 1;
    editor.graphics.Paste({ends.x / 2 - to_tip, ends.y / 2}, editor.cursor_marker, WriteMode::kXor);
}

// Keeps the marker off the screen for a while: whatever is painted over it would stay spoilt.
class LiftedMarker {
public:
    // Needs the marker to be on the screen already; otherwise this would paint it and the
    // destructor would remove it.
    explicit LiftedMarker(Editor& editor) : editor_(editor) { XorCursorMarker(editor_); }
    LiftedMarker(const LiftedMarker&) = delete;
    LiftedMarker& operator=(const LiftedMarker&) = delete;
    ~LiftedMarker() { XorCursorMarker(editor_); }

private:
    Editor& editor_;
};

void DrawGrid(Editor& editor) {
    const EditorWindow& window = editor.sheet.window;
    for (int j = 0; j <= window.rows; ++j) {
        for (int i = 0; i <= window.columns; ++i) {
            editor.graphics.PutPixel({i * kGridStep, j * kGridStep}, editor.colours.grid);
        }
    }
    if (editor.sheet.block.state != BlockState::kNone) XorBlockFrame(editor);
    XorCursorMarker(editor);
    ShowElementMenu(editor);
}

}  // namespace

void ReturnToGraphics(Editor& editor) {
    editor.graphics.EnterGraphicsMode();
    editor.sheet.node_numbers_shown = false;
}

void RedrawScreen(Editor& editor) {
    ReturnToGraphics(editor);
    DrawGrid(editor);
    for (const Element& element : editor.sheet.drawing) DrawElement(editor, element);
}

void DrawElement(Editor& editor, const Element& element) {
    if (!ElementInWindow(editor.sheet.window, element)) return;
    const auto& [p1, p2, p3, p4] = element.points;
    const bool vertical = p1.x == p2.x;
    // A reflected element has point 1 at the right or upper end, so its rows run backwards from
    // there.
    const int row_step = CodeOf(p1) > CodeOf(p2) ? -1 : 1;
    const int column_step = CodeOf(p1) > CodeOf(p3) ? -1 : 1;
    // A two-point icon is centred on its edge: columns 0 to 15 land at -8 to 7. The others start
    // on the edge and reach towards points 3 and 4.
    const int column_on_edge = element.type->point_count == 2 ? kIconSize / 2 : 0;

    const Point start = PointToPixel(editor.sheet.window, p1);
    const Pen pen = XorPen(editor.colours.draw);
    Canvas canvas(editor.pc.screen);
    for (int row = 0; row < kIconSize; ++row) {
        for (int column = 0; column < kIconSize; ++column) {
            if ((element.type->icon[row] << column & 0x8000) == 0) continue;
            const int along = row * row_step;
            const int across = column * column_step - column_on_edge;
            // Screen y grows downward and grid y upward, hence the minus signs.
            canvas.Plot(start + (vertical ? Point{across, -along} : Point{along, -across}), pen);
        }
    }
}

void XorBlockFrame(Editor& editor) {
    const EditorWindow& window = editor.sheet.window;
    const auto [c1, c2] = editor.sheet.block.corners;
    DrawingArea(editor).Rectangle(RectBetween(PointToPixel(window, c1), PointToPixel(window, c2)),
                                  XorPen(editor.colours.mark));
}

void PlaceCursorMarker(Editor& editor, Edge edge) {
    const LiftedMarker lifted(editor);
    // The old marker is already gone, and the destructor paints the new one from the cursor set
    // here.
    editor.sheet.cursor = edge;
}

// The colours of neighbouring columns differ, so that numbers that touch can be told apart.
void ShowNodeNumbers(Editor& editor, const NetList& net_list) {
    constexpr Point kFromPoint{2, -8};
    const EditorWindow& window = editor.sheet.window;
    if (editor.sheet.node_numbers_shown) RedrawScreen(editor);
    // Set after the redraw, which resets the flag. The marker too is lifted after it, since the
    // redraw paints it.
    editor.sheet.node_numbers_shown = true;
    const LiftedMarker lifted(editor);
    for (const Element& component : net_list.components) {
        if (!ElementInWindow(window, component)) continue;
        for (int k = 0; k < component.type->point_count; ++k) {
            if (component.nodes[k] == kGroundNode) continue;
            const Point p = component.points[k];
            editor.graphics.pen.colour = p.x % 2 == 1 ? editor.colours.grid : editor.colours.mark;
            editor.graphics.TextAt(PointToPixel(window, p) + kFromPoint,
                                   Concat(component.nodes[k]));
        }
    }
}

void ShowLabelConnections(Editor& editor) {
    const LiftedMarker lifted(editor);
    // Labels of one name form a chain in drawing order: the third is joined to the second, not to
    // the first.
    std::map<std::string, Point> latest;
    for (const Element& element : editor.sheet.drawing) {
        if (!element.type->IsLabel()) continue;
        const Point end = PointToPixel(editor.sheet.window, element.points[1]);
        if (const auto earlier = latest.find(element.name); earlier != latest.end()) {
            DrawingArea(editor).Line(end, earlier->second, {editor.colours.mark, kDottedLine});
        }
        latest[element.name] = end;
    }
}

}  // namespace ohmwork::praxen
