/*
 * Carries out the commands on elements and keeps drawing and screen in step. Icons are XORed, so a
 * change paints the icon once more with the old points, alters the element and paints it anew. The
 * commands for a single element find it through the cursor's edge. Editing asks on the status line
 * and repeats the question until the name is valid.
 */
#include "praxen/element_screen.h"

#include <algorithm>

#include "praxen/drawing_screen.h"
#include "praxen/status_line_screen.h"

namespace ohmwork::praxen {
namespace {

// An element is edited as one text: the name in these first columns, then the parameters.
constexpr int kNameColumns = kLongestName + 1;

// Takes the last match, the one inserted latest unless the drawing was sorted since. The pointer
// must not be kept once the drawing grows or shrinks.
Element* FindElementAtCursor(Sheet& sheet) {
    Element* last = nullptr;
    for (Element& element : sheet.drawing) {
        if (LiesOn(element, sheet.cursor)) last = &element;
    }
    return last;
}

void ReplaceElement(Editor& editor, Element& element, Element replacement) {
    DrawElement(editor, element);
    element = std::move(replacement);
    DrawElement(editor, element);
    editor.sheet.drawing_modified = true;
}

// The points of an element from a hand-written file need not be neighbours.
void MoveCursorToElement(Editor& editor, const Element& element) {
    const auto& [p1, p2, p3, p4] = element.points;
    const Edge edge{CodeOf(p1) < CodeOf(p2) ? p1 : p2, p1.x == p2.x};
    // If the points are not neighbours, the edge is not the element's own and the cursor stays
    // where it is.
    if (LiesOn(element, edge)) PlaceCursorMarker(editor, edge);
}

// False when the field does not begin with a name for this type.
bool StoreField(Element& element, std::string_view typed) {
    const std::string field = LeftAligned(UpperCase(typed), kNameColumns);
    // In "R12   10K" the first blank is at 3: the name is R12, and the parameters, from column 6
    // on, are 10K. A name of six characters leaves no blank in its columns and fails.
    const std::size_t blank = field.find(' ');
    const char letter = element.type->letter;
    if (field.front() != UpperCase(letter) || blank >= kNameColumns) return false;
    // The type's own letter is kept, because the typed one was made upper case and S and s are two
    // types.
    element.name = letter + field.substr(1, blank - 1);
    element.parameters = field.substr(kNameColumns);
    return true;
}

enum class Walk { kGoOn, kStop };

Walk EditElement(Editor& editor, Element& element) {
    Sheet& sheet = editor.sheet;
    Walk walk = Walk::kGoOn;
    if (!element.type->HasParameters() || !ElementInWindow(sheet.window, element)) return walk;
    MoveCursorToElement(editor, element);
    ShowOnMenuLine(editor, Concat(LeftAligned("Name", kNameColumns), element.type->prompt));
    for (;;) {
        // Built anew from the element on each try, so a rejected text is dropped.
        std::string field = LeftAligned(element.name, kNameColumns) + element.parameters;
        const StatusEdit edit = EditStatusLine(editor, "", field, kNameColumns);
        if (edit.changed) sheet.drawing_modified = true;
        if (edit.stop_walk) walk = Walk::kStop;
        if (StoreField(element, field)) return walk;
        FlashStatus(editor, "Invalid name");
    }
}

// Editing puts column headings on the menu line, so the menu has to be shown again.
void EndEditing(Editor& editor) {
    ClearStatusLine(editor);
    ShowElementMenu(editor);
}

}  // namespace

void InsertElement(Editor& editor, const ElementType& type) {
    Sheet& sheet = editor.sheet;
    if (type.point_count > 2 && !HasCellBeyond(sheet.window, sheet.cursor)) return;
    const Element element = NewElement(type, sheet.cursor);
    if (!HasRoomFor(sheet.drawing, element)) return;
    sheet.drawing.push_back(element);
    DrawElement(editor, element);
    sheet.drawing_modified = true;
}

void InvertElement(Editor& editor) {
    Sheet& sheet = editor.sheet;
    Element* element = FindElementAtCursor(sheet);
    if (element == nullptr || element->type->point_count == 2) return;
    const Element inverted = Inverted(*element);
    const bool fits = HasCellOnBothSides(sheet.window, sheet.cursor) &&
                      std::ranges::all_of(inverted.points, OnGrid);
    // Without room on both sides the element is put back unturned.
    ReplaceElement(editor, *element, fits ? inverted : *element);
}

void ReflectElement(Editor& editor) {
    Element* element = FindElementAtCursor(editor.sheet);
    if (element != nullptr) ReplaceElement(editor, *element, Reflected(*element));
}

void EraseElementAtCursor(Editor& editor) {
    Sheet& sheet = editor.sheet;
    const Element* element = FindElementAtCursor(sheet);
    if (element == nullptr) return;
    // Comes before the removal, while the points are still there to paint by.
    DrawElement(editor, *element);
    sheet.drawing.erase(sheet.drawing.begin() + (element - sheet.drawing.data()));
    sheet.drawing_modified = true;
}

void EraseAllElements(Editor& editor) {
    if (ConfirmOnStatusLine(editor, "Erase all the circuit")) {
        editor.sheet.drawing.clear();
        RedrawScreen(editor);
    } else {
        ClearStatusLine(editor);
    }
}

void EditElementsAtCursor(Editor& editor) {
    if (FindElementAtCursor(editor.sheet) == nullptr) return;
    for (Element& element : editor.sheet.drawing) {
        // A wish to stop is ignored here. The cursor can move only to this same edge, so the test
        // holds through the loop.
        if (LiesOn(element, editor.sheet.cursor)) EditElement(editor, element);
    }
    EndEditing(editor);
}

void EditAllElements(Editor& editor) {
    for (Element& element : editor.sheet.drawing) {
        if (EditElement(editor, element) == Walk::kStop) break;
    }
    EndEditing(editor);
}

}  // namespace ohmwork::praxen
