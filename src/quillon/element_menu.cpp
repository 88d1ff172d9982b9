/*
 * Obeys one drawing command at a time: it reads the further keys that the command needs, draws,
 * and moves the cursor. Elements and wires go through MoveElementCursor, so they are drawn only if
 * their step fits, and the cursor ends up at the far end of what was drawn. BareDrawing hides the
 * cursor before anything is drawn, and ObeyDrawingKey shows it again at the end, whatever the key
 * was.
 */
#include "quillon/element_menu.h"

#include "quillon/schematic_plot.h"

namespace ohmwork::quillon {
namespace {

using picture::EditorScreen;
using picture::kInk;
using picture::kPaper;
using picture::ReadCommandKey;

std::optional<Direction> ArrowDirection(Key key) {
    switch (key) {
        case key::kUp: return Direction::kUp;
        case key::kRight: return Direction::kRight;
        case key::kDown: return Direction::kDown;
        case key::kLeft: return Direction::kLeft;
        default: return std::nullopt;
    }
}

// Nothing for a key that is no arrow, as for a step beyond the bounds; the callers then draw
// nothing.
std::optional<Step> MoveElementCursor(Cursor& cursor, Key arrow) {
    const auto direction = ArrowDirection(arrow);
    return direction ? StepElementCursor(cursor, *direction) : std::nullopt;
}

// The graphics, with the cursor taken off so that it is not drawn into the picture.
CgaGraphics& BareDrawing(EditorScreen& screen) {
    screen.HideCursor();
    return screen.graphics;
}

void PlaceElement(EditorScreen& screen, Cursor& cursor, const Element& element, Key arrow) {
    // This comes ahead of the move, so that with a shorter step the cursor stays where it is.
    if (!cursor.TakesFullSteps()) return;
    if (const auto step = MoveElementCursor(cursor, arrow)) {
        DrawElement(BareDrawing(screen), *step, element);
    }
}

void DrawWireSegment(EditorScreen& screen, Cursor& cursor, Colour colour, Key arrow) {
    if (const auto step = MoveElementCursor(cursor, arrow)) {
        DrawLead(BareDrawing(screen), *step, colour);
    }
}

// Home and End delete something at the cursor, which does not move. An arrow deletes along a step
// and takes the cursor with it.
void DeleteAtCursor(EditorScreen& screen, Cursor& cursor, Key key) {
    if (key == key::kHome) {
        DrawCross(BareDrawing(screen), cursor.point, kPaper);
    } else if (key == key::kEnd) {
        const auto direction = ArrowDirection(ReadCommandKey(screen.pc));
        if (direction) EraseOpAmpArea(BareDrawing(screen), cursor.point, *direction);
    } else if (cursor.TakesFullSteps()) {
        // With full steps the blank element goes over whatever element lies on the step; with
        // shorter ones only a wire is drawn over.
        PlaceElement(screen, cursor, Eraser(), key);
    } else {
        DrawWireSegment(screen, cursor, kPaper, key);
    }
}

Key Ask(EditorScreen& screen, std::string_view question) {
    screen.ShowStatusLines(question);
    return ReadCommandKey(screen.pc);
}

Facing AskFacing(EditorScreen& screen) {
    const Key answer = Ask(screen, " Enter:L-Left Facing / R-Right Facing");
    // Any key but L means right.
    return answer == 'L' ? Facing::kLeft : Facing::kRight;
}

std::optional<Element> AskMosfet(EditorScreen& screen) {
    screen.ShowStatusRows({" Enter MOSFET:A-Enhance p-Channel / B- Dep p-Channel",
                           "              C-Enhance n-Channel / D-Dep n-Channel", ""});
    // Read into a variable first: as arguments of one call, the two reads could happen in either
    // order.
    const Key variant = ReadCommandKey(screen.pc);
    return Mosfet(variant, AskFacing(screen));
}

std::optional<Element> AskJfet(EditorScreen& screen) {
    const Key variant = Ask(screen, " Enter:JFET:A-n-Channel / B-p-Channel");
    return Jfet(variant, AskFacing(screen));
}

std::optional<Element> AskBjt(EditorScreen& screen) {
    const Key variant = Ask(screen, " Enter: BJT: A-pnp / B-npn");
    return Bjt(variant, AskFacing(screen));
}

std::optional<Element> AskDiode(EditorScreen& screen) {
    // Diode accepts every key, so this is never empty. The optional is there to fit the function
    // pointer that PlaceVariant takes.
    return Diode(Ask(screen, " Enter: DIODE: A-Ideal Version / B-Non-Ideal Version"));
}

std::optional<Element> AskDependentSource(EditorScreen& screen) {
    return DependentSource(
        Ask(screen, " Enter: DEPENDENT SOURCE: A-Current Source / B-Null Source"));
}

// The direction comes before the questions.
void PlaceVariant(EditorScreen& screen, Cursor& cursor,
                  std::optional<Element> (*ask)(EditorScreen&)) {
    const Key arrow = ReadCommandKey(screen.pc);
    // An answer outside the variants places nothing and leaves the cursor, but Resume runs all the
    // same, since the questions have used the status lines.
    if (const auto element = ask(screen)) PlaceElement(screen, cursor, *element, arrow);
    screen.Resume();
}

}  // namespace

void ObeyDrawingKey(EditorScreen& screen, Cursor& cursor, Key key) {
    switch (key) {
        case 'M': PlaceVariant(screen, cursor, AskMosfet); break;
        case 'F': PlaceVariant(screen, cursor, AskJfet); break;
        case 'J': PlaceVariant(screen, cursor, AskBjt); break;
        case 'O': PlaceVariant(screen, cursor, AskDiode); break;
        case 'S': PlaceVariant(screen, cursor, AskDependentSource); break;
        case 'W': DrawWireSegment(screen, cursor, kInk, ReadCommandKey(screen.pc)); break;
        case 'D': DeleteAtCursor(screen, cursor, ReadCommandKey(screen.pc)); break;
        case 'N': DrawNode(BareDrawing(screen), cursor.point); break;
        case '+': DrawCross(BareDrawing(screen), cursor.point, kInk); break;
        case key::kF1:
        case key::kF2:
        case key::kF3:
        // F1 gives 0, the index of the longest step in kCursorStepTable.
        case key::kF4: cursor.step_size_number = FunctionKeyNumber(key) - 1; break;
        default:
            if (const auto element = PlainElement(key)) {
                PlaceElement(screen, cursor, *element, ReadCommandKey(screen.pc));
            } else {
                // Arrows end up here, and so do unknown keys, for which no direction is found.
                MoveElementCursor(cursor, key);
            }
    }
    screen.ShowCursorAt(cursor.point);
}

}  // namespace ohmwork::quillon
