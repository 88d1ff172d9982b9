/*
 * Draws the map screen from a table of layouts, one for each number of variables. DrawMapScreen
 * clears everything, then puts down the title, the equation box, the headings, the cells and the
 * key legend. A single cell can be redrawn afterwards by DrawMapCell or DrawMapCursor, which share
 * DrawMark and replace the mark without drawing the rest again. The positions of cells come from
 * CellCorner, so the full picture and the later updates agree.
 */
#include "ordane/map_screen.h"

#include "ordane/equation_screen.h"

namespace ohmwork::ordane {
namespace {

constexpr Colour kCursorColour = 1;

constexpr TextStyle kHeadingText{&kSmallFontSize4, 1, Align::kCentre, Align::kCentre};
constexpr TextStyle kLegendText{&kSmallFontSize4, 1, Align::kStart, Align::kEnd};
constexpr TextStyle kNumberText{&kSmallFontSize3, 1, Align::kCentre, Align::kCentre};

constexpr int kCellWidth = 25, kCellHeight = 20;
constexpr int kHeadingsAboveGrid = 5;

// From a cell's top left corner.
constexpr Point kMarkCentre{12, 10};
constexpr Point kNumberCentre{20, 15};
// Covers the 8 x 8 character centred on kMarkCentre and stays clear of the cell's frame.
constexpr Rect kMarkArea{8, 5, 16, 14};

struct Label {
    Point anchor;
    std::string_view text;
};

// Absolute screen positions for one plane. Only the cells are computed from the corner; the
// headings have positions of their own, so moving a plane means changing them as well.
struct PlaneLayout {
    Point corner;
    Label column_variables;
    Label row_variables;
    std::array<int, kColumns> column_heading_x;
    Point first_row_heading;
    Label caption;
};

// Maps of three and four variables fill just the first plane, so planes must be read up to
// MapCells::Planes().
struct MapLayout {
    std::string_view title;
    std::array<PlaneLayout, 2> planes;
};

// clang-format off
constexpr std::array kMapLayouts{
    MapLayout{"Three-variable K-map", {{
        {{110, 90}, {{100, 80}, "\\AB"}, {{95, 85}, "C\\"}, {123, 148, 173, 198}, {105, 97}}}}},
    MapLayout{"Four-variable K-map", {{
        {{110, 90}, {{100, 80}, "\\AB"}, {{94, 85}, "CD\\"}, {123, 148, 173, 198}, {100, 97}}}}},
    MapLayout{"Five-variable K-map", {{
        {{35, 88}, {{28, 78}, "\\BC"}, {{21, 83}, "DE\\"}, {50, 75, 99, 123}, {25, 98},
         {{86, 71}, "A = 0"}},
        {{204, 88}, {{196, 78}, "\\BC"}, {{189, 83}, "DE\\"}, {219, 243, 267, 291}, {194, 98},
         {{253, 71}, "A = 1"}}}}},
};

constexpr std::array kKeyLegend{
    Label{{10, 185}, "F1 : SOP"},
    Label{{68, 185}, "F2 : POS"},
    Label{{125, 185}, "F3 : Minimize"},
    Label{{213, 185}, "F4 : Print Map"},
    Label{{34, 195}, "F5 : Print Equ."},
    Label{{130, 195}, "F7 : Help"},
    Label{{200, 195}, "F8 : Main"},
};
// clang-format on

const MapLayout& LayoutOf(const MapCells& map) {
    // The table is in order of size, so 3, 4 and 5 variables give index 0, 1 and 2. Another count
    // would read outside it.
    return kMapLayouts[map.VariableCount() - kFewestVariables];
}

// For five variables, plane 1, row 2, column 3 lies at x 204 + 3 * 25 = 279 and y 88 + 2 * 20 =
// 128.
Point CellCorner(const MapCells& map, Place place) {
    return LayoutOf(map).planes[place.plane].corner +
           Point{place.column * kCellWidth, place.row * kCellHeight};
}

void DrawHeadings(Display& display, const MapCells& map, const PlaneLayout& plane) {
    // The corner labels reach into each other's boxes, so the first is written again to stay
    // readable text.
    for (const auto& [anchor, text] :
         {plane.caption, plane.column_variables, plane.row_variables, plane.column_variables}) {
        display.Write(anchor, text, kHeadingText);
    }
    for (int column = 0; column < kColumns; ++column) {
        // The x of a heading comes from the table, but its y follows the grid: a corner at y 90
        // puts the headings at 85.
        display.Write({plane.column_heading_x[column], plane.corner.y - kHeadingsAboveGrid},
                      kColumnHeadings[column], kHeadingText);
    }
    for (int row = 0; row < map.Rows(); ++row) {
        // The table gives the first row's heading, and the others follow at steps of one cell
        // height, in line with their rows.
        display.Write(plane.first_row_heading + Point{0, row * kCellHeight}, RowHeading(map, row),
                      kHeadingText);
    }
}

// The old mark is erased first, since writing a new character over it could leave parts of both
// visible. The text is a view of the parameter itself, one character long, and need last no longer
// than the call.
void DrawMark(Display& display, Point corner, char mark, Colour colour) {
    display.graphics.Erase(kMarkArea + corner);
    display.Write(corner + kMarkCentre, {&mark, 1}, kCentredText, colour);
}

}  // namespace

void DrawMapScreen(Display& display, const MapCells& map) {
    // Clearing comes first because it would wipe out whatever had been drawn before it. An
    // equation shown earlier is lost too, and the caller must show it again if it is still wanted.
    display.graphics.Clear();
    display.Write({kMiddleX, 5}, LayoutOf(map).title, kCentredText);
    display.Write({1, 12}, "EQUATIONS:", kSmallText);
    ClearEquationBox(display);
    for (int plane = 0; plane < map.Planes(); ++plane) {
        DrawHeadings(display, map, LayoutOf(map).planes[plane]);
    }
    for (const Place place : AllPlaces(map)) {
        const Point corner = CellCorner(map, place);
        // The far corner is the next cell's near corner, so neighbours share a line and the grid
        // has no gaps.
        display.Box(RectBetween(corner, corner + Point{kCellWidth, kCellHeight}));
        display.Write(corner + kNumberCentre, Concat(map.CellNumber(place)), kNumberText);
        DrawMapCell(display, map, place);
    }
    for (const auto& [anchor, text] : kKeyLegend) display.Write(anchor, text, kLegendText);
}

// Also takes the cursor away from a place, by drawing the mark again in white with a blank cell
// left empty.
void DrawMapCell(Display& display, const MapCells& map, Place place) {
    DrawMark(display, CellCorner(map, place), RestingCharacter(map[place]), kWhite);
}

// Touches this one place. When the cursor moves, the place it left keeps its cursor mark until
// DrawMapCell is called for it.
void DrawMapCursor(Display& display, const MapCells& map, Place place) {
    DrawMark(display, CellCorner(map, place), static_cast<char>(map[place]), kCursorColour);
}

}  // namespace ohmwork::ordane
