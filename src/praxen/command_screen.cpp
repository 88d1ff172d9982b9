/*
 * Runs the circuit editor: it starts the graphics, reads a circuit and turns each key into a
 * command until the user quits. PraxenMain starts EditCircuits, which calls EditCircuit once for
 * each circuit, and that feeds keys to RunCommand. Commands share the one Editor and change its
 * sheet. Their MenuResult travels back up: continue stays in the key loop, restart reads another
 * circuit and quit ends the program.
 */
#include "praxen/command_screen.h"

#include "console_dialog/console_dialog.h"
#include "platform/system/environment.h"
#include "praxen/block_screen.h"
#include "praxen/drawing_screen.h"
#include "praxen/element_screen.h"
#include "praxen/exit_menu.h"
#include "praxen/file_screen.h"
#include "praxen/help_screen.h"
#include "praxen/list_screen.h"
#include "praxen/status_line_screen.h"

namespace ohmwork::praxen {
namespace {

constexpr Key kRubOut = 127;  // does what Del does

void Recentre(Editor& editor) {
    Sheet& sheet = editor.sheet;
    sheet.window = CentredOn(sheet.window, sheet.cursor.a);
    RedrawScreen(editor);
}

// Where NextEdge finds no edge in the window, the key only recentres the window on the cursor,
// which stays where it is; the next press can then move it.
void MoveCursor(Editor& editor, Direction direction) {
    if (const auto next = NextEdge(editor.sheet.window, editor.sheet.cursor, direction)) {
        PlaceCursorMarker(editor, *next);
        // Comes after the cursor's move, because a block being marked takes its second corner from
        // the cursor.
        StretchBlock(editor);
    } else {
        Recentre(editor);
    }
}

void ShowCursorReadout(Editor& editor) {
    const auto place = [](Point p) { return Concat('(', p.x, ',', p.y, ')'); };
    const auto codes = [](Point p, Point q) { return Concat('[', CodeOf(p), ',', CodeOf(q), ']'); };
    const Sheet& sheet = editor.sheet;
    const Point a = sheet.cursor.a;
    const Point b = sheet.cursor.B();
    // With 12 elements and a cursor from (3,4) to (4,4), the text starts "12 (3,4)-(4,4) [" and
    // goes on with the two point codes.
    std::string text = Concat(sheet.drawing.size(), ' ', place(a), '-', place(b), ' ', codes(a, b));
    if (sheet.block.state != BlockState::kNone) {
        text += " Block:" + codes(sheet.block.corners.c1, sheet.block.corners.c2);
    }
    ShowStatus(editor, text);
}

void ShowWindowBounds(Editor& editor) {
    const Point first = editor.sheet.window.origin;
    const Point last = editor.sheet.window.LastVisible();
    ShowStatus(editor, Concat("X: ", first.x, " to ", last.x, " Y: ", first.y, " to ", last.y));
}

void ChooseSeparator(Editor& editor) {
    ShowStatus(editor, Concat("Separator character: (\"", editor.net_list_separator, "\") "));
    const Key key = editor.pc.keyboard.ReadKey();
    // Enter and extended keys keep the present separator.
    if (key != key::kEnter && !IsExtended(key)) editor.net_list_separator = static_cast<char>(key);
    ClearStatusLine(editor);
}

void VisitHelp(Editor& editor) {
    editor.pc.console.EnterTextMode();
    ShowHelp(editor.pc);
    // Only waits; the key that ends the help is not run as a command.
    editor.pc.keyboard.ReadKey();
    RedrawScreen(editor);
}

// False for an empty drawing.
bool Sort(Editor& editor) {
    if (editor.sheet.drawing.empty()) return false;
    ShowStatus(editor, "Sorting...");
    SortElements(editor.sheet.drawing);
    return true;
}

void SortAndRedraw(Editor& editor) {
    if (Sort(editor)) RedrawScreen(editor);
}

// Gives nothing for an empty drawing, without a message, or when RenumberNodes fails. The steps
// work on the sheet's own drawing, not on a copy, so their changes remain after the command.
std::optional<NetList> BuildNodes(Editor& editor) {
    if (!Sort(editor)) return std::nullopt;
    ShowStatus(editor, "Eliminating short-circuits...");
    EliminateShortCircuits(editor.sheet.drawing);
    ShowStatus(editor, "Renumbering nodes...");
    const auto net_list = RenumberNodes(editor.sheet.drawing);
    // On success the empty text replaces the progress message.
    ShowStatus(editor, net_list ? "" : "Too much nodes");
    return net_list;
}

void ShowNodes(Editor& editor) {
    if (const auto net_list = BuildNodes(editor)) ShowNodeNumbers(editor, *net_list);
}

MenuResult GenerateNetList(Editor& editor) {
    const auto net_list = BuildNodes(editor);
    // Without a net list nothing is shown or saved, and editing goes on.
    if (!net_list) return MenuResult::kContinue;
    ShowComponentList(editor, *net_list);
    SaveNetList(editor, *net_list);
    const MenuResult result = ExecMenu(editor);
    if (result == MenuResult::kContinue) {
        // The redraw comes before the node numbers, so that it cannot wipe them out.
        RedrawScreen(editor);
        ShowNodeNumbers(editor, *net_list);
    }
    return result;
}

// The case is inverted, so that the common types, which are capitals, need no Shift.
const ElementType* TypeForKey(Key key) {
    // Extended keys are turned away before the cast to char, which could make an ordinary
    // character of them.
    if (IsExtended(key)) return nullptr;
    // The key 'c' looks up type 'C', and 'C' looks up 'c'. Digits and signs have no case and are
    // looked up unchanged.
    return FindElementType(static_cast<char>(IsLower(key) ? UpperCase(key) : LowerCase(key)));
}

// Only Ctrl-Q and Esc can end the editing of a circuit, as they pass on the menu's result; the
// other commands return kContinue.
MenuResult RunCommand(Editor& editor, Key key) {
    using key::Ctrl;
    switch (key) {
        case key::kLeft: MoveCursor(editor, Direction::kLeft); break;
        case key::kRight: MoveCursor(editor, Direction::kRight); break;
        case key::kUp: MoveCursor(editor, Direction::kUp); break;
        case key::kDown: MoveCursor(editor, Direction::kDown); break;
        case kRubOut:
        case key::kDelete: EraseElementAtCursor(editor); break;
        case key::kTab: InvertElement(editor); break;
        case key::kBackspace: ReflectElement(editor); break;
        case key::kEnter: EditElementsAtCursor(editor); break;
        case Ctrl('X'): EditAllElements(editor); break;
        case Ctrl('B'): MarkBlock(editor); break;
        case Ctrl('C'): TransferMarkedBlock(editor, Transfer::kCopy); break;
        case Ctrl('V'): TransferMarkedBlock(editor, Transfer::kMove); break;
        case Ctrl('Y'): DeleteMarkedBlock(editor); break;
        case Ctrl('K'): RedrawScreen(editor); break;
        case Ctrl('L'): EraseAllElements(editor); break;
        case Ctrl('R'): Recentre(editor); break;
        case Ctrl('S'): ChooseSeparator(editor); break;
        case Ctrl('W'): ShowLabelConnections(editor); break;
        case Ctrl('O'): SortAndRedraw(editor); break;
        case Ctrl('P'): ShowNodes(editor); break;
        case Ctrl('Z'): ShowComponentList(editor); break;
        case Ctrl('T'): ListValueList(editor); break;
        case Ctrl('U'): ReadValueList(editor); break;
        case '?': VisitHelp(editor); break;
        case '!': ShowCursorReadout(editor); break;
        case '@': ShowWindowBounds(editor); break;
        case Ctrl('Q'): return GenerateNetList(editor);
        case key::kEsc: return ExecMenu(editor);
        // Element types come last, so a type named by a character with a case above, such as '?',
        // could not be inserted by key.
        default:
            if (const ElementType* type = TypeForKey(key)) InsertElement(editor, *type);
    }
    return MenuResult::kContinue;
}

// Until the user restarts or quits.
MenuResult EditCircuit(Editor& editor) {
    RedrawScreen(editor);
    for (;;) {
        const MenuResult result = RunCommand(editor, editor.pc.keyboard.ReadKey());
        if (result == MenuResult::kRestart || result == MenuResult::kQuit) return result;
    }
}

int EditCircuits(Pc& pc, const GraphicsKernel& graphics) {
    // One Editor serves all circuits of a run, so it is made outside the restart loop.
    Editor editor(pc, graphics);
    ShowBanner(pc);
    if (pc.arguments.empty()) {
        ShowHelp(pc);
        ReadCircuit(editor, std::nullopt);
    } else {
        pc.console.WriteLine();
        ReadCircuit(editor, pc.arguments.front());
    }
    while (EditCircuit(editor) == MenuResult::kRestart) {
        ShowBanner(pc);
        pc.console.WriteLine();
        // After a restart no name is passed, so the command line's argument counts for the first
        // circuit only.
        ReadCircuit(editor, std::nullopt);
    }
    pc.console.EnterTextMode();
    return 0;
}

// The usual report clears the screen, so the kernel's own message goes into it.
int ReportNoGraphics(Pc& pc, std::string_view reason) {
    // The first entry of the usual table supplies both the exit code and the text that follows the
    // reason. The report gets a table with this one entry in place of the usual one.
    const auto [exit_code, usual_text] = dialog::kRunErrorMessages.front();
    const std::string text = Concat(reason, '\n', usual_text);
    return dialog::ReportRunError(pc, exit_code,
                                  std::array{dialog::RunErrorMessage{exit_code, text}});
}

}  // namespace

int PraxenMain(Pc& pc) {
    // Ctrl-C is the command that copies a block, so it must arrive as a key and not as a break.
    pc.keyboard.SetBreakKeys(BreakKeys::kCtrlBreakOnly);
    const auto graphics = GraphicsKernel::Start(pc, AdapterFromArguments(pc.arguments),
                                                EnvironmentVariable("VELDRIV"));
    // Without graphics no Editor is made; the program ends with the report.
    if (!graphics) return ReportNoGraphics(pc, graphics.error());
    // Holds graphics by reference, which is enough because it is used only within this function.
    const auto edit = [&graphics](Pc& its_pc) { return EditCircuits(its_pc, *graphics); };
    return dialog::ReportRunError(pc, ExitCodeOf(pc, edit));
}

}  // namespace ohmwork::praxen
