/*
 * Runs the menu for leaving the editor, and the programs started from it. A changed drawing is
 * offered for saving first, then one key picks the way out. Running a program switches to text
 * mode, so the picture is redrawn before an error is reported on the status line.
 */
#include "praxen/exit_menu.h"

#include "console_dialog/console_dialog.h"
#include "platform/system/files.h"
#include "platform/system/programs.h"
#include "praxen/drawing_screen.h"
#include "praxen/file_screen.h"
#include "praxen/status_line_screen.h"

namespace ohmwork::praxen {
namespace {

std::string ExecErrorText(ErrorCode error) {
    switch (error) {
        case ErrorCode::kFileNotFound:
        case ErrorCode::kPathNotFound: return "Executable program not found";
        case ErrorCode::kNotEnoughMemory: return "Not enough memory";
        default: return Concat("Execution Impossible: Dos error ", Number(error));
    }
}

void ReportExecError(Editor& editor, const ChildResult& result) {
    if (!result) FlashStatus(editor, ExecErrorText(result.error()));
}

void Execute(Editor& editor) {
    Pc& pc = editor.pc;
    // The edited text stays in the editor and is offered again next time.
    EditStatusLine(editor, "Program to execute: ", editor.program_to_execute);
    pc.console.EnterTextMode();
    std::vector<std::string> arguments;
    if (!editor.circuit_base_name.empty()) arguments.push_back(editor.circuit_base_name);
    const ChildResult result =
        RunProgram(pc, WithDefaultExtension(editor.program_to_execute, ".exe"), arguments);
    // A nonzero exit code holds the program's last output on the screen for a second before the
    // redraw wipes it.
    if (result && *result != 0) pc.keyboard.Pause(kMessageTime);
    RedrawScreen(editor);
    ReportExecError(editor, result);
}

void OpenShell(Editor& editor) {
    FlashStatus(editor, "Type EXIT to return");
    editor.pc.console.EnterTextMode();
    const ChildResult result = RunShell(editor.pc);
    RedrawScreen(editor);
    ReportExecError(editor, result);
}

}  // namespace

MenuResult ExecMenu(Editor& editor) {
    // After a refusal the drawing still counts as modified and is offered again at the next visit.
    if (editor.sheet.drawing_modified) SaveDrawing(editor);
    ShowStatus(editor, "Execute Dos Restart Quit Continue");
    // A whole key: an arrow's scan code, if left behind, would place an element.
    switch (dialog::ReadUpKey(editor.pc)) {
        case 'E': Execute(editor); return MenuResult::kExecuted;
        case 'D': OpenShell(editor); break;
        case 'R':
            if (ConfirmOnStatusLine(editor, "Edit another circuit")) return MenuResult::kRestart;
            break;
        case 'Q':
            if (ConfirmOnStatusLine(editor, "Return to DOS")) return MenuResult::kQuit;
            break;
        // Any other key goes on editing, as does a refused confirmation.
        default: break;
    }
    ClearStatusLine(editor);
    return MenuResult::kContinue;
}

}  // namespace ohmwork::praxen
