/*
 * Edits one line of text in a fixed field on the screen. PopupLineEdit redraws the field and reads
 * a key; ApplyEditKey changes the text and the position, or refuses the key, which ends the edit.
 * The insert mode lives in the Desktop, so it outlasts a single edit.
 */
#include "quorvel/line_edit_screen.h"

#include <algorithm>

namespace ohmwork::quorvel {
namespace {

// False for a key that ends the edit.
bool ApplyEditKey(Desktop& desktop, Key key, std::string& text, int& position) {
    switch (key) {
        case key::kBackspace: position = std::max(position - 1, 0); [[fallthrough]];
        case key::kDelete: text.erase(position, 1); break;
        case key::kLeft: position = std::max(position - 1, 0); break;
        // Stopping at the length keeps the position valid for erase and replace, which throw
        // beyond it.
        case key::kRight: position = std::min(position + 1, Length(text)); break;
        case key::kInsert:
            desktop.inserting = !desktop.inserting;
            ShowInsertStatus(desktop);
            break;
        default:
            if (key < ' ' || IsExtended(key)) return false;
            // With "abc" and position 1, x gives "axbc" when inserting and "axc" when overwriting.
            // At the end of the text both append.
            text.replace(position++, desktop.inserting ? 0 : 1, 1, static_cast<char>(key));
    }
    return true;
}

}  // namespace

void ShowInsertStatus(Desktop& desktop) {
    PutText(desktop.pc.screen.cells, {65, kStatusRow},
            desktop.inserting ? "   ► Insert ◄  "_cp : "► Overwrite ◄  "_cp, kNormalText);
}

Key PopupLineEdit(Desktop& desktop, std::string& text, int width, Attribute attribute) {
    Pc& pc = desktop.pc;
    const Point start = pc.screen.cursor;
    for (int position = 0;;) {
        PutText(pc.screen.cells, start, LeftAligned(text.substr(0, width), width), attribute);
        // A key moves the position by one at most, so this equality cannot be jumped over.
        if (position == width) return 0;
        pc.screen.cursor = start + Point{position, 0};
        const Key key = pc.keyboard.ReadKey();
        if (!ApplyEditKey(desktop, key, text, position)) return key;
    }
}

}  // namespace ohmwork::quorvel
