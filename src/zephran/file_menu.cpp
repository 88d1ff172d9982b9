/*
 * Saves and loads the circuit with its picture, lists a directory and prints the drawing. Saving
 * captures the pixels along with the circuit, because loading pastes that picture back and does
 * not redraw the gates. Loading replaces the editor's circuit and screen only after the whole file
 * has been read and checked, so a damaged file leaves the current work in place.
 */
#include "zephran/file_menu.h"

#include "platform/console/line_input.h"
#include "platform/system/files.h"
#include "zephran/circuit_file.h"
#include "zephran/circuit_plot.h"

namespace ohmwork::zephran {
namespace {

using picture::FailureText;
using picture::kDrawingArea;
using picture::PrinterKind;

constexpr std::string_view kExtension = ".ZPR";
// An 8.3 name has up to 12 characters, so 13 leaves room for the blank after it.
constexpr int kNameWidth = 13, kSizeWidth = 7;
constexpr int kPrintMargin = 160;

// A key stops the listing, and another lets it go on.
void ListEntries(Pc& pc, const std::vector<DirectoryEntry>& entries) {
    for (const auto& [name, is_directory, size] : entries) {
        pc.console.WriteLine(LeftAligned(name + ' ', kNameWidth),
                             is_directory ? "<DIR>" : RightAligned(Concat(size), kSizeWidth));
        if (pc.keyboard.KeyWaiting()) {
            // The first read takes the key that stopped the listing; the second waits for the one
            // that resumes it.
            pc.keyboard.ReadKey();
            pc.keyboard.ReadKey();
        }
    }
}

void ListDirectory(Pc& pc) {
    pc.console.Write("Enter pathname for directory: ");
    std::string path = ReadLine(pc);
    if (path.empty()) path = CurrentDirectory();
    pc.console.WriteLine("Directory of ", path, '\n');
    // C:\DOCS becomes C:\DOCS\*.*, while a path that already ends in the separator gets no second
    // one.
    const auto entries = FindFiles(Concat(path, path.ends_with('\\') ? "" : "\\", "*.*"));
    if (entries) {
        ListEntries(pc, *entries);
    } else if (entries.error() == ErrorCode::kPathNotFound) {
        pc.console.WriteLine("ERROR: Path not found.");
    } else {
        pc.console.WriteLine("ERROR: DOS error #", Number(entries.error()));
    }
    pc.console.WriteLine("\nPress ENTER to continue");
    ReadLine(pc);
}

}  // namespace

Warning SaveCircuit(GateEditor& editor) {
    // Hidden before the capture, or the cursor would be saved as part of the picture.
    editor.screen.HideStatusAndCursor();
    const CircuitFileRecord record{editor.View().Capture(kDrawingArea), editor.circuit};
    return PromptAndSave(editor.screen, kExtension, GateCircuitFile(record));
}

Warning LoadCircuit(GateEditor& editor) {
    if (!Confirm(editor.screen, picture::kOverwriteQuestion)) return std::nullopt;
    const auto bytes = ReadFile(PromptFileName(editor.screen, kExtension));
    if (!bytes) {
        // Only a disk read error is returned as a warning; every other failure to read shows the
        // message below and waits for a key.
        if (bytes.error() == ErrorCode::kDiskRead) {
            return FailureText("loaded", Describe(bytes.error()));
        }
        editor.screen.ShowStatusLines("File not found.  Check spelling and disk.",
                                      " Press a key to continue...");
        picture::ReadCommandKey(editor.screen.pc);
        return std::nullopt;
    }
    auto record = ReadGateCircuitFile(*bytes);
    if (!record) return FailureText("loaded", record.error());

    editor.circuit = record->circuit;
    // This comes before the paste, so that the picture already carries its labels as text when it
    // reaches the screen.
    RememberLabels(record->drawing, editor.circuit);
    editor.screen.Clear();
    editor.View().Paste(kDrawingArea.TopLeft(), record->drawing);
    return std::nullopt;
}

void ShowDirectory(GateEditor& editor) {
    SetDrawingAside(editor.screen, [&editor] { ListDirectory(editor.screen.pc); });
}

Warning PrintScreenImage(GateEditor& editor) {
    const auto choice = AskNumber(editor, 2, " Printer:  1 - IBM, OKI     2 - Epson & others");
    if (!choice) return std::nullopt;
    return PrintDrawing(editor.screen, choice == 1 ? PrinterKind::kIbmOrOki : PrinterKind::kEpson,
                        kPrintMargin);
}

}  // namespace ohmwork::zephran
