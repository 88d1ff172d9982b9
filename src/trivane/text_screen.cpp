/*
 * Draws text and reads keys on the graphics screen by turning cells into pixel positions.
 * Messages, pages and the input field all draw through GraphPrintfAt. Fatal errors show their text
 * and then leave by throwing ProgramEnd, so callers are unwound rather than returned to.
 */
#include "trivane/text_screen.h"

namespace ohmwork::trivane {
namespace {

constexpr int kCellSize = 10;  // the font's eight pixels and a gap
constexpr int kRowCells = 80;
constexpr int kWidestField = 40;

// Row 2, column 23 becomes x = 230, y = 20.
Point CornerOf(TextCell cell) { return {cell.column * kCellSize, cell.row * kCellSize}; }

void ClearTextCells(GrapherScreen& screen, TextCell first, int count) {
    screen.graphics.Erase(RectAt(CornerOf(first), count * kCellSize, kCellSize));
}

// Judges a key by the text typed so far. A sign fits only in front, and an integer field of width
// 1 refuses it because no digit could follow. A real takes one decimal point.
bool Suits(Key key, std::string_view text, int width, FieldKind kind) {
    const bool is_sign = text.empty() && (key == '+' || key == '-');
    switch (kind) {
        case FieldKind::kInteger: return IsDigit(key) || (is_sign && width > 1);
        case FieldKind::kReal:
            return IsDigit(key) || is_sign ||
                   (key == '.' && text.find('.') == std::string_view::npos);
        case FieldKind::kText: break;
    }
    return key >= ' ' && key <= 127;
}

}  // namespace

void GraphPrintfAt(GrapherScreen& screen, TextCell cell, std::string_view text) {
    screen.graphics.TextAt(CornerOf(cell), text);
}

void ShowGrapherMessage(GrapherScreen& screen, std::string_view text) {
    // Clears the full row, or the tail of a longer message would remain behind a shorter one.
    ClearTextCells(screen, {0}, kRowCells);
    GraphPrintfAt(screen, {0}, text);
}

void ShowPage(GrapherScreen& screen,
              std::initializer_list<std::pair<TextCell, std::string_view>> lines) {
    screen.graphics.Clear();
    for (const auto& [cell, text] : lines) GraphPrintfAt(screen, cell, text);
}

void GrapherFatal(GrapherScreen& screen, std::string_view text) {
    ShowGrapherMessage(screen, text);
    throw ProgramEnd{kFatalExitCode};
}

Key ReadGrapherKey(GrapherScreen& screen) {
    const Key key = screen.pc.keyboard.ReadKey();
    // Checked here so that every wait made through this function can be broken off.
    if (key == '~') GrapherFatal(screen, "Tilde stop");
    return key;
}

void Acknowledge(GrapherScreen& screen, std::string_view text) {
    ShowGrapherMessage(screen, text);
    ReadGrapherKey(screen);
}

// Redraws the whole field before each key: "12" in a field of width 5 shows as "12...". Enter
// returns the text even when it is empty, so a caller can tell that from Esc.
std::optional<std::string> FieldEditor(GrapherScreen& screen, TextCell cell, int width,
                                       FieldKind kind) {
    if (width > kWidestField) GrapherFatal(screen, "Width too wide in input.");
    for (std::string text;;) {
        ClearTextCells(screen, cell, width);
        GraphPrintfAt(screen, cell, text + Repeated('.', width - Length(text)));
        // Reads the keyboard directly and not through ReadGrapherKey, so ~ can be typed into a
        // text field without ending the program.
        const Key key = screen.pc.keyboard.ReadKey();
        if (key == key::kEsc) return std::nullopt;
        if (key == key::kEnter) return text;
        if (key == key::kBackspace && !text.empty()) text.pop_back();
        // The length test keeps the text within the width, so the number of dots above never goes
        // negative.
        if (Length(text) < width && Suits(key, text, width, kind)) text += static_cast<char>(key);
    }
}

}  // namespace ohmwork::trivane
