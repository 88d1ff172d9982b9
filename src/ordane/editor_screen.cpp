/*
 * Runs the map editor as one loop: draw the cursor, read a key, act on it, until F8. The map, the
 * latest equation and the cursor live in an Editor that the helpers change in place. Changing a
 * cell leaves the equation as it was until F1, F2 or F3 makes a new one from the map.
 */
#include "ordane/editor_screen.h"

#include "ordane/equation_screen.h"
#include "ordane/help_screen.h"
#include "ordane/map_screen.h"
#include "ordane/printer_screen.h"

namespace ohmwork::ordane {
namespace {

struct Editor {
    Display& display;
    MapCells map;
    // Made from the map, so it must be declared after it: members are initialised in the order of
    // their declaration.
    Equation equation = BlankEquation(map);
    Place cursor;
};

void MoveCursor(Editor& editor, int down, int right) {
    // Draws the old cell plain before the cursor leaves it; the loop then marks the new one.
    DrawMapCell(editor.display, editor.map, editor.cursor);
    editor.cursor = Neighbour(editor.map, editor.cursor, down, right);
}

void SetEquation(Editor& editor, const Result<Equation>& equation) {
    if (equation) {
        editor.equation = *equation;
        ShowEquation(editor.display, editor.equation);
    } else {
        // Emptied, so that F5 cannot print an equation that the message has replaced.
        editor.equation = {};
        ShowMessage(editor.display, equation.error());
    }
}

// An equation of five variables may take several pages, so it is kept but not shown again.
void ShowMapHelp(Editor& editor) {
    PageHelpFile(editor.display, "HelpKmap.txt");
    // The help pages have taken the screen, so the whole map is drawn again.
    DrawMapScreen(editor.display, editor.map);
    if (editor.map.VariableCount() < kMostVariables) ShowEquation(editor.display, editor.equation);
}

}  // namespace

void EditMap(Display& display, int variable_count) {
    Editor editor{display, MapCells(variable_count)};
    DrawMapScreen(display, editor.map);
    for (;;) {
        DrawMapCursor(display, editor.map, editor.cursor);
        switch (display.pc.keyboard.ReadKey()) {
            case key::kBackspace:
            case key::kLeft: MoveCursor(editor, 0, -1); break;
            case key::kRight: MoveCursor(editor, 0, 1); break;
            case key::kUp: MoveCursor(editor, -1, 0); break;
            case key::kDown: MoveCursor(editor, 1, 0); break;
            case ' ': CycleMapCell(editor.map, editor.cursor); break;
            case key::kF1: SetEquation(editor, CanonicalSop(editor.map)); break;
            case key::kF2: SetEquation(editor, CanonicalPos(editor.map)); break;
            case key::kF3: SetEquation(editor, MinimizeSop(editor.map)); break;
            case key::kF4: PrintMap(display, editor.map); break;
            case key::kF5: PrintEquation(display, editor.equation); break;
            case key::kF7: ShowMapHelp(editor); break;
            case key::kF8: return;
            default: break;
        }
    }
}

}  // namespace ohmwork::ordane
