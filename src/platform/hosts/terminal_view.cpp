/*
 * Turns the PC's screen into a grid of character cells that fits a terminal of any size. Graphics
 * become Braille dots with the readable text laid over them as real characters, and each such
 * picture depends on the current screen alone. A text screen is shown cell for cell; if it is too
 * large, Render leaves out empty rows or shows a part of it. Follow chooses that part by comparing
 * the screen with the one before, so it must run before origin_ is used.
 */
#include "platform/hosts/terminal_view.h"

#include <climits>
#include <numeric>

#include "platform/screen/code_page.h"
#include "platform/text.h"

namespace ohmwork {
namespace {

constexpr char32_t kNoDots = U'\u2800';
// Indexed by row, then column. The bits are added to the blank pattern: the top left and bottom
// right dots give U+2800 + 0x01 + 0x80 = U+2881.
constexpr std::array<std::array<int, 2>, 4> kDotBits{
    {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};

// The pixels that one place of a coarser (or finer) grid stands for.
Rect PixelsOf(Point place, Point grid, const Pixels& pixels) {
    // Both ends are inclusive. With 640 pixels for 160 dots, dot 1 covers 4 to 7. With 320 pixels
    // for 400 dots, dot 0 would end at -1, and the max below keeps it at one pixel.
    const Point corner{place.x * pixels.Width() / grid.x, place.y * pixels.Height() / grid.y};
    return {corner.x, corner.y, std::max(corner.x, (place.x + 1) * pixels.Width() / grid.x - 1),
            std::max(corner.y, (place.y + 1) * pixels.Height() / grid.y - 1)};
}

// A dot is set by any of its pixels, so that thin lines survive; the commonest colour wins.
TerminalCell BrailleCell(const Pixels& pixels, const Palette& palette, Point cell, Point dots) {
    std::array<int, 16> counts{};
    char32_t character = kNoDots;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 2; ++column) {
            const Rect area = PixelsOf({cell.x * 2 + column, cell.y * 4 + row}, dots, pixels);
            for (int y = area.top; y <= area.bottom; ++y) {
                for (const int pixel : pixels.Row(y).subspan(area.left, area.Width())) {
                    // Colour 0 is the background: it sets no dot and has no vote, or it would win
                    // nearly every cell with a thin line.
                    if (pixel == 0) continue;
                    character |= kDotBits[row][column];
                    ++counts[pixel & 15];
                }
            }
        }
    }
    // A tie goes to the lower colour number. With no dots at all this is 0, which does not show
    // behind a space.
    const auto commonest = std::ranges::max_element(counts) - counts.begin();
    return {character == kNoDots ? U' ' : character, palette[commonest], palette[0]};
}

// Where each run goes. A terminal has fewer rows than the screen has lines of text, so runs that
// would cover each other are moved down, and then up from the bottom edge.
std::vector<Rect> PlaceRuns(const std::vector<TextRun>& runs, const GraphicsMode& mode, int columns,
                            int rows) {
    const auto share_columns = [](Rect a, Rect b) {
        return a.left <= b.right && b.left <= a.right;
    };
    std::vector<Rect> places;
    for (const auto& [box, text, colour] : runs) {
        // A letter is 8 pixels wide unless enlarged, and the run is centred in what enlargement
        // adds. Five letters in a box of 80 pixels start 20 pixels in, which is column 2 when 640
        // pixels share 80 columns.
        const int enlargement = std::max(box.Width() - 8 * Length(text), 0);
        const int left =
            std::min((box.left + enlargement / 2) * columns / mode.width, columns - Length(text));
        Rect place = RectAt({std::max(left, 0), (box.top + box.Height() / 2) * rows / mode.height},
                            Length(text), 1);
        // Each run ends up below all earlier ones that share a column with it, so the order of the
        // runs decides which one moves.
        for (const Rect& above : places) {
            if (share_columns(above, place)) place.top = std::max(place.top, above.top + 1);
        }
        places.push_back(place);
    }
    // From the last run back, each is brought above the later ones that it shares columns with. On
    // 25 rows, three runs pushed to 24, 25 and 26 end at 22, 23 and 24.
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        place->top = std::min(place->top, rows - 1);
        for (auto below = places.rbegin(); below != place; ++below) {
            if (share_columns(*below, *place)) place->top = std::min(place->top, below->top - 1);
        }
    }
    return places;
}

Grid<TerminalCell> RenderGraphics(const Screen& screen, int columns, int rows) {
    const Palette& palette = screen.mode.palette;
    const std::vector<TextRun> runs = screen.surface.ReadableText(INT_MIN, INT_MAX);
    // A copy, in which the text is blanked out so that it does not also appear as dots around its
    // characters.
    Pixels drawing = screen.surface.pixels;
    for (const TextRun& run : runs) drawing.Fill(run.box, 0);

    Grid<TerminalCell> cells(columns, rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            cells.Set({x, y}, BrailleCell(drawing, palette, {x, y}, {columns * 2, rows * 4}));
        }
    }
    // The places come in the order of the runs, so one index serves both. Text is set after the
    // dots and replaces them.
    const std::vector<Rect> places = PlaceRuns(runs, screen.mode, columns, rows);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Point place = places[i].TopLeft();
        for (const char code : runs[i].text) {
            cells.Set(place, {ToUnicode(code), palette[runs[i].colour], palette[0]});
            ++place.x;
        }
    }
    return cells;
}

// The screen's rows without as many empty ones, from the bottom, as it takes to fit the terminal;
// all of them when that cannot be done.
std::vector<int> RowsToShow(const Screen& screen, int rows) {
    const auto text = ReadableRows(screen, 0, kTextRows - 1);
    std::vector<int> shown(kTextRows);
    std::iota(shown.begin(), shown.end(), 0);
    std::vector<int> fewer = shown;
    for (int y = kTextRows - 1; y >= 0 && std::ssize(fewer) > rows; --y) {
        // The cursor's row stays even when empty, as the user may be about to type there.
        if (!text.contains(y) && y != screen.cursor.y) std::erase(fewer, y);
    }
    // Leaving out only some of the rows needed would lose lines and still require scrolling, so it
    // is all or nothing.
    return std::ssize(fewer) <= rows ? fewer : shown;
}

// The least move of a view that brings first..last into it; the beginning counts for more.
int Reveal(int origin, int size, int first, int last) {
    // With 40 columns from 0, an area 50..55 moves the origin to 16. An area 10..70 is too wide,
    // and the outer min settles on 10, its beginning.
    return std::min(std::max(origin, last - size + 1), first);
}

}  // namespace

void TerminalView::Follow(const Screen& screen, int columns, int rows) {
    const auto reveal = [&](Rect area) {
        origin_ = {Reveal(origin_.x, columns, area.left, area.right),
                   Reveal(origin_.y, rows, area.top, area.bottom)};
    };
    // Starts inside out, so that it counts as empty and the first changed cell sets all four
    // sides.
    Rect changed{kTextColumns, kTextRows, -1, -1};
    for (int y = 0; y < kTextRows; ++y) {
        for (int x = 0; x < kTextColumns; ++x) {
            if (screen.cells.At({x, y}) == previous_.At({x, y})) continue;
            changed = {std::min(changed.left, x), std::min(changed.top, y),
                       std::max(changed.right, x), y};
        }
    }
    if (!changed.Empty()) reveal(changed);
    // The cursor is revealed after the change and so wins over it. If it stayed put, the view
    // stays with the change, unless that is too tall to be seen whole.
    const bool cursor_leads = screen.cursor != previous_cursor_ || changed.Height() > rows;
    if (cursor_leads && screen.cells.Bounds().Contains(screen.cursor))
        reveal(RectAt(screen.cursor, 1, 1));
    // Keeps the view within the screen, and at 0 where the terminal is the larger.
    origin_ = {std::clamp(origin_.x, 0, std::max(kTextColumns - columns, 0)),
               std::clamp(origin_.y, 0, std::max(kTextRows - rows, 0))};
    previous_ = screen.cells;
    previous_cursor_ = screen.cursor;
}

TerminalPicture TerminalView::Render(const Screen& screen, int columns, int rows) {
    // Follow is not called for graphics, so the next text screen is compared with the last text
    // screen shown.
    if (screen.in_graphics) return {RenderGraphics(screen, columns, rows), std::nullopt};
    Follow(screen, columns, rows);
    const std::vector<int> shown = RowsToShow(screen, rows);
    // More rows than fit means that RowsToShow gave all of them, and the view scrolls by
    // origin_.y. Otherwise the shortened list is shown from its start.
    const int first = std::ssize(shown) > rows ? origin_.y : 0;
    TerminalPicture picture{{std::min(columns, kTextColumns), std::min(rows, kTextRows)}, {}};
    for (int y = 0; y < picture.cells.Height(); ++y) {
        for (int x = 0; x < picture.cells.Width(); ++x) {
            const Point place{origin_.x + x, shown[first + y]};
            const auto [code, attribute] = AsSeen(screen.cells.At(place));
            picture.cells.Set({x, y}, {ToUnicode(code), Foreground(attribute),
                                       Background(attribute), (attribute & kBlink) != 0});
            // Compared in the screen's coordinates, but kept in the terminal's. A cursor outside
            // the view leaves the picture without one.
            if (place == screen.cursor) picture.cursor = Point{x, y};
        }
    }
    return picture;
}

}  // namespace ohmwork
