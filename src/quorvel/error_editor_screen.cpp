/*
 * Shows the lines up to a faulty one, lets the user edit that line in place, writes the file back
 * and restarts the program. ErrorLineEditor sets the order: ShowLinesBefore leaves the cursor
 * where the faulty line belongs, that place becomes the edit field, and EditFaultyLine returns to
 * it after help. The original bytes stay unchanged in memory, so each try at saving replaces the
 * line in the same text.
 */
#include "quorvel/error_editor_screen.h"

#include "platform/system/files.h"
#include "quorvel/circuit_text.h"
#include "quorvel/exit_screen.h"
#include "quorvel/line_edit_screen.h"
#include "quorvel/prompt_screen.h"

namespace ohmwork::quorvel {
namespace {

// Starts at row 4, which leaves rows 0 to 3 to the error message.
constexpr PopupWindow kEditWindow{kDoubleFrame, kNormalText, kNormalText, {0, 4, 79, 22}};
constexpr PopupWindow kEditHelpWindow{kSingleFrame, kInverse, kInverse, {20, 6, 60, 19}};
constexpr int kFastExplosion = 250;
constexpr int kLinesBetweenPauses = 16;

constexpr std::string_view kFirstHelpPage =
    " This hilighted line is where the \n"
    " error at the top of the screen was \n"
    " found. You now can edit this line. \n"
    " The editting keys include the left \n"
    " and right arrow keys, the insert & \n"
    " delete keys, and the backspace key.\n"
    " Any other key ends your editting. \n"
    " Please note that this means the up \n"
    " & down arrow keys and the HOME/END\n"
    " keys will end your editting session.\n"
    " The status of the insert key is shown\n"
    " at the bottom right of the screen.";

// The bullet is the '\n' that LineForEditing leaves at the end of a line that has one.
// WithLineReplaced looks for it to put a CR back, and without it the line would run into the next.
constexpr std::string_view kSecondHelpPage =
    " The inverse 'bullet' at the end of\n"
    " the hilighted line is an end-of-\n"
    " line marker. This should NOT be\n"
    " deleted as it will cause another\n"
    " syntax error. Remember, you can\n"
    " edit ONLY the hilighted line. If\n"
    " you wish to edit more than this\n"
    " one line (or the indicated error is\n"
    " cause by a line other than this one),\n"
    " use the \"DOS Shell\" option from the\n"
    " Main Menu to use your own editor.";

// The first page waits for Esc or Page Down and ignores other keys; the second waits for Esc.
void ShowEditHelp(Desktop& desktop) {
    OpenPopupExploding(desktop, kEditHelpWindow, kSlowExplosion);
    PopupPuts(desktop, kFirstHelpPage);
    WritePopupTitle(desktop, Edge::kBottom, " ESC To Exit, PGDN For More ", kInverse);
    ParkCursor(desktop.pc);
    Key key = 0;
    while (key != key::kEsc && key != key::kPageDown) key = desktop.pc.keyboard.ReadKey();
    if (key == key::kPageDown) {
        ClearPopup(desktop);
        PopupPuts(desktop, kSecondHelpPage);
        WritePopupTitle(desktop, Edge::kBottom, " ESC To Exit ", kInverse);
        WaitForEsc(desktop.pc);
    }
    ClosePopup(desktop, kEditHelpWindow);
}

void ShowLinesBefore(Desktop& desktop, std::string_view bytes, int line_number) {
    const std::vector<std::string_view> lines = CountedLines(bytes);
    SetPopupCursor(desktop, {});
    for (int number = 1; number < line_number; ++number) {
        const std::string_view line = lines.at(number - 1);
        // A line cut off at 159 characters has no '\n' of its own; one is added so that the next
        // starts on a new row.
        PopupPuts(desktop, Concat(line, line.ends_with('\n') ? "" : "\n"));
        if (number % kLinesBetweenPauses == 0) {
            PauseOnStatusRow(desktop.pc, 28, "Hit Any Key To Continue");
        }
    }
}

void EditFaultyLine(Desktop& desktop, Point field, std::string& line) {
    for (;;) {
        // PopupLineEdit takes its field from the cursor, which the help window moves. What was
        // typed before F1 stays in line.
        desktop.pc.screen.cursor = field;
        if (PopupLineEdit(desktop, line, kEditWindow.Interior().Width(), kInverse) != key::kF1)
            return;
        ShowEditHelp(desktop);
    }
}

bool AskToEditAgain(Desktop& desktop, ErrorCode error) {
    OpenPrompt(desktop);
    const std::string question = Concat(Describe(error), ".\n Try again (Y/N)? ");
    const char answer =
        AskLetter(desktop, {" The Correction Was Not Saved ", "", 1, question}, "yn");
    ClosePrompt(desktop);
    return answer == 'y';
}

}  // namespace

void ErrorLineEditor(Desktop& desktop, const CircuitFile& file, int line_number) {
    Pc& pc = desktop.pc;
    // Tried before the user edits anything; EndWithError throws, so no window is opened then.
    if (CheckCanSave(file.name)) EndWithError(pc, "Could not create temporary file 'rief.temp'.");

    OpenPopupExploding(desktop, kEditWindow, kFastExplosion);
    WritePopupTitle(desktop, Edge::kTop, Concat("╡ Editting File: "_cp, file.name, " ╞"_cp),
                    kNormalText);
    ShowLinesBefore(desktop, file.bytes, line_number);
    WritePopupTitle(desktop, Edge::kBottom, " F1 = Help ", kNormalText);
    PutText(pc.screen.cells, {0, kStatusRow},
            "Do NOT delete the inverse 'bullet' at the end of the line.", kInverse);
    ShowInsertStatus(desktop);

    // This is where ShowLinesBefore left the cursor, so nothing in between may move it.
    const Point field = pc.screen.cursor;
    // Declared outside the loop, so another try starts from the user's last wording and not from
    // the faulty line.
    std::string line = LineForEditing(file.bytes, line_number);
    FileError error;
    do {
        EditFaultyLine(desktop, field, line);
        error = SaveFile(file.name, WithLineReplaced(file.bytes, line_number, line));
    } while (error && AskToEditAgain(desktop, *error));
    ClosePopup(desktop, kEditWindow);
    // Reached after a save and after a "no" to another try alike.
    Reload(pc, kReloadingAfterError);
}

}  // namespace ohmwork::quorvel
