/*
 * Runs the editor: it shows two pages of help, then reads keys in an endless loop. An asterisk
 * opens the command prompt, Esc goes to QuitEditor, and other keys go to the drawing code along
 * with the cursor. Commands work on the one EditorScreen that QuillonMain owns, and after a known
 * command Resume brings back normal editing.
 */
#include "quillon/schematic_editor_screen.h"

#include "quillon/element_menu.h"
#include "quillon/file_menu.h"
#include "zephran/picture_tools/text_tool_screen.h"

namespace ohmwork::quillon {
namespace {

using picture::EditorScreen;
using picture::ReadCommandKey;

constexpr std::string_view kElementHelpPage = R"(                                  Quillon V1.1

Use the arrow keys to move the cursor (X) about the screen.
F1-F4 control how far the cursor moves (and how long a wire is).
Elements are obtained by pressing the capitalized letter of the name and
choosing a direction with the arrow keys:
Res - Resistor         Wire    - Wire                 Node - Circular node
Cap - Capacitor        Vsource - Voltage source       + - Connecting wires
coiL - Inductor        Isource - Current source       oPamp - Amplifier
Arrow - Arrow          dSource-Dependent Source       Ground - Ground
jFet - JFET            modEl-pn junction diode        diOde - Diode
bJt - BJT              Zdiode - Zener Diode           Mosfet - MOSFET
boX - Undefined element
 JFET/MOSFET and BJT are either Left or Right facing
 ARROW/GROUND/DEPENDENT SOURCE/ZENER DIODE/DIODE/CURRENT SOURCE depends
 on the direction arrows as to how the element will be displayed.
 DEPENDENT SOURCE is available as Current or Null
 DIODE is available as Ideal or Non-Ideal



 Press a key to next page...
)";

constexpr std::string_view kCommandHelpPage = R"(





Commands are obtained by pressing   *  first and then the capitalized
letter of the name
Blank - Clears the Screen
Delete - Deletes an element (Arrows for direction, HOME-node, END-OpAmp)
Hold - Display and hold for printscreen until key is pressed
?(help) - Calls up this screen for reference
Text - Lets you add text to your circuits (Arrows to move, F1-F10 for speed)
Print - High-res printout.  Right-side up, not sideways.
Save - Saves a screen to disk
Get - Loads a screen from disk
Quit - Exit the program






 Press a key to continue...
)";

// Shown both as the last of the standing status lines and under the command prompt. Its capitals
// and the question mark are the cases in PromptForCommand, so the two must change together.
constexpr std::string_view kCommandLine = "Commands: Blank,Hold,?(help),Text,Print,Save,Get,Quit";

// The art is 24 columns wide and 11 rows high. Counting from 0, the offset of -11 and -5 in
// SchematicEditorLook puts column 11 of row 5, the middle row, on the cursor's point. The arms of
// the X stop short of it, so no mark falls on the point itself.
constexpr std::string_view kElementCursor = R"(
    .##..................##.
    ...##..............##...
    .....##..........##.....
    .......##......##.......
    ........................
    ........................
    ........................
    .......##......##.......
    .....##..........##.....
    ...##..............##...
    .##..................##.)";

picture::EditorLook SchematicEditorLook() {
    return {.command_lines =
                {"Elements: Res,Cap,coiL,Wire,oPamp,Vsource,Isource,boX,Node,+(cross),modEl",
                 "   Ground,Delete,Arrow,Mosfet,jFet,dSource,bJt,diOde,Zdiode,(*) for Command",
                 kCommandLine},
            .cursor_art = kElementCursor,
            .cursor_offset = {-11, -5}};
}

// Writes over the whole screen and does not restore it, so the caller must either have no drawing
// yet or put it aside first.
void ShowSchematicHelp(EditorScreen& screen) {
    screen.pc.console.Write(kElementHelpPage);
    ReadCommandKey(screen.pc);
    screen.graphics.EnterHiResGraphics();
    screen.pc.console.Write(kCommandHelpPage);
    ReadCommandKey(screen.pc);
}

void BlankSchematic(EditorScreen& screen) {
    if (Confirm(screen, picture::kLoseQuestion)) screen.Clear();
}

// A key that is no command leaves the prompt standing.
void PromptForCommand(EditorScreen& screen) {
    screen.ShowStatusLines("                      ENTER COMMAND", kCommandLine);
    // Stays empty unless Get, Print or Save has something to report; the other commands do not set
    // it.
    picture::Warning warning;
    switch (ReadCommandKey(screen.pc)) {
        case '?': SetDrawingAside(screen, [&screen] { ShowSchematicHelp(screen); }); break;
        case 'B': BlankSchematic(screen); break;
        case 'G': warning = GetScreen(screen); break;
        case 'H': HoldScreen(screen); break;
        case 'P': warning = PrintSchematicImage(screen); break;
        case 'Q': QuitEditor(screen); break;
        case 'S': warning = SaveScreen(screen); break;
        case 'T': EnterGraphicText(screen); break;
        // Skips Resume, so the prompt stays in view, yet the next key is read by the main loop.
        // After '*' and a wrong letter, '*' must be pressed again before a letter counts as a
        // command.
        default: return;
    }
    // The user sees the warning first, and only then does editing resume.
    if (warning) ShowWarning(screen, *warning);
    screen.Resume();
}

}  // namespace

int QuillonMain(Pc& pc) {
    EditorScreen screen(pc, SchematicEditorLook());
    // Nothing has been drawn yet, so the help needs no SetDrawingAside here; Clear then removes
    // its text before the cursor is shown.
    ShowSchematicHelp(screen);
    screen.Clear();
    Cursor cursor;
    screen.ShowCursorAt(cursor.point);
    screen.Resume();
    for (;;) {
        const Key key = ReadCommandKey(pc);
        if (key == '*') {
            PromptForCommand(screen);
        } else if (key == key::kEsc) {
            // The loop has no exit of its own, so ending the program is left to QuitEditor. If
            // that returns, editing goes on.
            QuitEditor(screen);
            screen.Resume();
        } else {
            ObeyDrawingKey(screen, cursor, key);
        }
    }
}

}  // namespace ohmwork::quillon
