#include "platform/screen/screen.h"

#include <climits>

#include "platform/text.h"

namespace ohmwork {
namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

std::string TextOfRow(std::span<const Cell> cells) {
    std::string text(cells.size(), ' ');
    for (std::size_t x = 0; x < cells.size(); ++x) {
        const char code = AsSeen(cells[x]).code;
        if (code != '\0' && code != '\n') text[x] = code;
    }
    text.resize(TrimmedRight(text).size());
    return text;
}

void RenderCell(Pixels& picture, Point place, Cell cell, Blink blink) {
    const bool hidden = blink == Blink::kOff && (cell.attribute & kBlink) != 0;
    const Glyph& glyph = kFont8x16[hidden ? ' ' : cell.code];
    for (int y = 0; y < kCellHeight; ++y) {
        const auto row = picture.Row(place.y * kCellHeight + y);
        for (int x = 0; x < kCellWidth; ++x) {
            row[place.x * kCellWidth + x] =
                glyph.HasInk(x, y) ? Foreground(cell.attribute) : Background(cell.attribute);
        }
    }
}

Pixels RenderText(const Screen& screen, Blink blink) {
    Pixels picture(kTextColumns * kCellWidth, kTextRows * kCellHeight);
    for (int y = 0; y < kTextRows; ++y) {
        for (int x = 0; x < kTextColumns; ++x) {
            RenderCell(picture, {x, y}, screen.cells.At({x, y}), blink);
        }
    }
    if (blink == Blink::kOn) {
        const Point underline{screen.cursor.x * kCellWidth,
                              (screen.cursor.y + 1) * kCellHeight - 3};
        picture.Fill(RectAt(underline, kCellWidth, 2),
                     Foreground(AsSeen(screen.cells.At(screen.cursor)).attribute));
    }
    return picture;
}

}  // namespace

std::map<int, std::string> ReadableRows(const Screen& screen, int top, int bottom) {
    std::map<int, std::string> rows;
    if (!screen.in_graphics) {
        for (int y = std::max(top, 0); y <= std::min(bottom, kTextRows - 1); ++y) {
            if (auto text = TextOfRow(screen.cells.Row(y)); !text.empty())
                rows[y] = std::move(text);
        }
        return rows;
    }
    for (const TextRun& run : screen.surface.ReadableText(top, bottom)) {
        std::string& row = rows[run.box.top];
        if (!row.empty()) row += ' ';
        row = LeftAligned(row, run.box.left / kCellWidth) + run.text;
    }
    return rows;
}

std::string ScreenText(const Screen& screen) {
    const int row_height = screen.in_graphics ? screen.mode.ConsoleFont().height : 1;
    std::string text;
    int rows = 0;
    for (const auto& [top, row] : ReadableRows(screen, INT_MIN, INT_MAX)) {
        for (; rows < top / row_height; ++rows) text += '\n';
        text += row + '\n';
        ++rows;
    }
    return text;
}

Pixels RenderScreen(const Screen& screen, Blink blink) {
    if (!screen.in_graphics) return RenderText(screen, blink);
    Pixels picture = screen.surface.pixels;
    for (int y = 0; y < picture.Height(); ++y) {
        for (std::uint8_t& pixel : picture.Row(y)) pixel = screen.mode.palette[pixel & 15];
    }
    return picture;
}

}  // namespace ohmwork
