/*
 * Runs the circuit editor as an endless loop with one command for each key. Every turn puts the
 * status lines and the cursor back, reads a key and hands it to RunCommand, which calls the menu
 * or tool for it. A command that could not be carried out returns a Warning, which the loop shows
 * before the next turn. The circuit, the cursor's slot and the screen travel together in one
 * GateEditor. The loop has no exit of its own: quitting throws ProgramEnd from inside a command.
 */
#include "zephran/gate_editor_screen.h"

#include "zephran/analysis_menu.h"
#include "zephran/circuit_plot.h"
#include "zephran/editing_menu.h"
#include "zephran/file_menu.h"
#include "zephran/picture_tools/text_tool_screen.h"

namespace ohmwork::zephran {
namespace {

constexpr std::string_view kZephranHelpText = R"(                                  Zephran V1.1

Use the arrow keys to move the cursor around the screen.  Gates are obtained
by pressing the number of the gate or by choosing from the Gate menu.

Menus/Commands are obtained by pressing the capitalized letter of the name:
Gates - Displays a list of gates to choose from
Connect - Allows gate inputs to be connected to signals or other gates
Output - Assign a name to a gate output for display when analyzed
Analyze - Uses the circuit for a single input or truth table
sWap - Allows one gate to be swapped for another in place
Erase - Erases gates, connections or both

New - Clears the current circuit
Hold - Display and hold for printscreen until key is pressed
?(help) - Calls up this screen for reference
Text - Lets you add text to your circuits (Arrows to move, F1-F10 for speed)
Print - High-res printout.  Right-side up, not sideways.
Save - Saves a circuit to disk
Load - Load a circuit from disk
Dir - Lists a directory for any given pathname.
Quit - Exit the program

 Press a key to continue...
)";

// The dots let the drawing show through, because the cursor sets only the '#' pixels. The first
// line end and the indentation merely part the rows.
constexpr std::string_view kGateSlotCursor = R"(
    ................
    ##..........##..
    ..##......##....
    ....##..##......
    ......##........
    ....##..##......
    ..##......##....
    ##..........##..)";

// The offset is added to the slot's pixel. The art is 16 pixels wide, so 12 + 16 + 12 fills the 40
// pixels of a gate's width.
picture::EditorLook GateEditorLook() {
    return {.command_lines = {"Menus:       Gates, Connect, Output, Analyze, sWap, Erase",
                              "Commands:    New,Hold,?(help),Text,Print,Save,Load,Dir,Quit"},
            .cursor_art = kGateSlotCursor,
            .cursor_offset = {12, 2}};
}

// Writes over whatever is on the screen and restores nothing, so a caller with a drawing to keep
// must wrap it in SetDrawingAside.
void ShowGateEditorHelp(Pc& pc) {
    pc.console.Write(kZephranHelpText);
    picture::ReadCommandKey(pc);
}

// The drawing is not derived from the circuit, so both have to be emptied together. Any key but Y
// leaves both as they were.
void NewGateCircuit(GateEditor& editor) {
    if (!Confirm(editor.screen, picture::kLoseQuestion)) return;
    editor.circuit = {};
    editor.screen.Clear();
}

// A step that would leave the grid is dropped and the cursor stays in its slot.
void MoveSlotCursor(GateEditor& editor, int across, int down) {
    const Slot next{editor.slot.column + across, editor.slot.row + down};
    if (next.IsOnGrid()) editor.slot = next;
    editor.screen.ShowCursorAt(PixelFromSlot(editor.slot));
}

// The key must already be in upper case. A digit is the number of its GateType, so '3' places the
// type whose value is 3, and the enumerators must keep to 1 to 7.
Warning RunCommand(GateEditor& editor, Key key) {
    if (key >= '1' && key <= '7') return PlaceGate(editor, static_cast<GateType>(key - '0'));
    switch (key) {
        case 'G': return GatesMenu(editor);
        case 'C': return ConnectInput(editor);
        case 'O': return NameOutput(editor);
        case 'A': return AnalyzeMenu(editor);
        case 'W': return SwapGate(editor);
        case 'E': return EraseMenu(editor);
        case 'P': return PrintScreenImage(editor);
        case 'S': return SaveCircuit(editor);
        case 'L': return LoadCircuit(editor);
        case 'D': ShowDirectory(editor); break;
        case 'N': NewGateCircuit(editor); break;
        case 'H': HoldScreen(editor.screen); break;
        case 'T': EnterGraphicText(editor.screen); break;
        case '?':
            // The help page covers the whole screen, so the drawing is kept aside meanwhile.
            SetDrawingAside(editor.screen, [&editor] { ShowGateEditorHelp(editor.screen.pc); });
            break;
        case 'Q':
        case key::kEsc: QuitEditor(editor.screen); break;
        case key::kUp: MoveSlotCursor(editor, 0, -1); break;
        case key::kDown: MoveSlotCursor(editor, 0, 1); break;
        case key::kLeft: MoveSlotCursor(editor, -1, 0); break;
        case key::kRight: MoveSlotCursor(editor, 1, 0); break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace

// The help page doubles as the title, in the white that the constructor leaves. Clear then wipes
// it and switches to green.
int ZephranMain(Pc& pc) {
    GateEditor editor{picture::EditorScreen(pc, GateEditorLook())};
    ShowGateEditorHelp(pc);
    editor.screen.Clear();
    editor.screen.ShowCursorAt(PixelFromSlot(editor.slot));
    for (;;) {
        // Commands leave their own prompts in the status rows and may have hidden the cursor, so
        // both are renewed before each key.
        editor.screen.Resume();
        if (const Warning warning = RunCommand(editor, picture::ReadCommandKey(pc))) {
            ShowWarning(editor.screen, *warning);
        }
    }
}

}  // namespace ohmwork::zephran
