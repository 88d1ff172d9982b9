/*
 * Runs the two text lines at the bottom of the graphics screen, with messages, a yes-or-no
 * question and a one-line text editor. ShowLine clears a line and leaves the drawing position
 * after its text, so that Write can go on from there. EditStatusLine redraws the line, reads a key
 * and hands it to Press, until Enter or ^U ends the loop. Field edits the caller's string
 * directly, so there is no cancelling.
 */
#include "praxen/status_line_screen.h"

#include <algorithm>

namespace ohmwork::praxen {
namespace {

constexpr int kLongestStatusText = 56;
constexpr int kCharacterWidth = 8;

// With MaxY() at 199 the line takes rows 192 to 199.
int StatusLineTop(const Editor& editor) { return editor.graphics.MaxY() + 1 - kLineHeight; }

void Write(Editor& editor, std::string_view text, Colour colour) {
    editor.graphics.pen.colour = colour;
    editor.graphics.Text(text);
}

void ShowLine(Editor& editor, int top, std::string_view text) {
    editor.graphics.Erase(RectAt({0, top}, editor.graphics.MaxX() + 1, kLineHeight));
    editor.graphics.position = {0, top};
    Write(editor, text, editor.colours.draw);
}

struct Field {
    std::string& text;
    int cursor;
    int longest;
    bool changed = false;

    void Advance() {
        // The cursor may stand just after the text, to append there, but with a longest length of
        // 56 it stops at 55.
        if (cursor < std::min(Length(text), longest - 1)) ++cursor;
    }

    // The cursor must lie within the text or at its end, or std::string throws. A count that runs
    // past the end is cut there, so overtyping at the end appends. In a full text, an insertion
    // pushes the last character out.
    void Replace(int count, std::string_view replacement) {
        std::string edited =
            std::string(text).replace(cursor, count, replacement).substr(0, longest);
        // Typing the same character over itself is no change, but a change that is later undone
        // still counts.
        changed = changed || edited != text;
        text = std::move(edited);
    }
};

// Control codes are not typed: a Ctrl-Z in a parameter would end the saved file at that place.
void Press(Editor& editor, Field& field, Key key) {
    switch (key) {
        case key::kHome: field.cursor = 0; break;
        case key::kEnd: field.cursor = Length(field.text); break;
        case key::kLeft: field.cursor = std::max(field.cursor - 1, 0); break;
        case key::kRight: field.Advance(); break;
        case key::kInsert: editor.insert_mode = !editor.insert_mode; break;
        case key::kDelete: field.Replace(1, ""); break;
        case key::kBackspace:
            if (field.cursor == 0) break;
            --field.cursor;
            field.Replace(1, "");
            break;
        case key::kEsc:
            field.cursor = 0;
            field.Replace(field.longest, "");
            break;
        case key::Ctrl('R'): {
            const std::string_view last = editor.last_status_text;
            // With "ab" before the cursor and "1N4148" as the last text, the result is "ab4148".
            // Without the min, substr would throw when the last text ends before the cursor.
            field.Replace(field.longest, last.substr(std::min(field.cursor, Length(last))));
            break;
        }
        default:
            if (!IsPrintable(key)) break;
            field.Replace(editor.insert_mode ? 0 : 1, Concat(static_cast<char>(key)));
            field.Advance();
    }
}

// The cursor is a character in another colour, or an underscore where there is none to colour.
void ShowField(Editor& editor, std::string_view visible, int cursor) {
    const EditorColours& colours = editor.colours;
    const char under = cursor < Length(visible) ? visible[cursor] : ' ';
    Write(editor, visible.substr(0, cursor), colours.draw);
    // A space gets the underscore as well, since its colour would not show.
    Write(editor, Concat(under == ' ' ? '_' : under),
          editor.insert_mode ? colours.grid : colours.mark);
    Write(editor, visible.substr(std::min(cursor + 1, Length(visible))), colours.draw);
}

}  // namespace

void ShowOnMenuLine(Editor& editor, std::string_view text) {
    ShowLine(editor, StatusLineTop(editor) - kLineHeight, text);
}

void ShowElementMenu(Editor& editor) {
    std::string letters;
    for (const ElementType& type : ElementTypeTable()) {
        if (!type.IsLabel()) letters += type.letter;
    }
    ShowOnMenuLine(editor, letters + " 1..9 ?");
}

void ClearStatusLine(Editor& editor) { ShowStatus(editor, ""); }

void ShowStatus(Editor& editor, std::string_view text) {
    ShowLine(editor, StatusLineTop(editor), text);
}

void FlashStatus(Editor& editor, std::string_view text) {
    ShowStatus(editor, text);
    editor.pc.keyboard.Pause(kMessageTime);
    ClearStatusLine(editor);
}

bool ConfirmOnStatusLine(Editor& editor, std::string_view question) {
    ShowStatus(editor, Concat(question, "? (y/n) "));
    const char answer = editor.pc.keyboard.ReadChoice("YN");
    Write(editor, Concat(answer), editor.colours.draw);
    editor.pc.transcript.NoteWait();  // or a transcript would miss the answer
    return answer == 'Y';
}

StatusEdit EditStatusLine(Editor& editor, std::string_view prompt, std::string& text, int cursor) {
    // A longer text is a path from the command line; cut short, it would name another file.
    Field field{text, cursor, std::max(kLongestStatusText, Length(text))};
    // With MaxX() at 639 and a prompt of 10 characters this is 79 - 10 = 69. It must be at least
    // 1, or the bounds of the clamp below would cross.
    const int width = editor.graphics.MaxX() / kCharacterWidth - Length(prompt);
    for (int start = 0;;) {
        // The text scrolls only when the cursor would leave the window: with a width of 69 and the
        // cursor at 70, start goes from 0 to 2.
        start = std::clamp(start, field.cursor - width + 1, field.cursor);
        ShowStatus(editor, prompt);
        ShowField(editor, std::string_view(text).substr(start, width + 1), field.cursor - start);
        const Key key = editor.pc.keyboard.ReadKey();
        if (key == key::kEnter || key == key::Ctrl('U')) {
            editor.last_status_text = text;
            return {.changed = field.changed, .stop_walk = key != key::kEnter};
        }
        Press(editor, field, key);
    }
}

}  // namespace ohmwork::praxen
