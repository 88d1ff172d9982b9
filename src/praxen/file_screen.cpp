/*
 * Holds the dialogs for reading and writing circuits, value lists and net-lists. Reading a circuit
 * happens on the text screen and replaces the whole sheet, while the others ask on the status
 * line. File names are offered from base names kept in the editor, and an answer there becomes the
 * base of the next offer.
 */
#include "praxen/file_screen.h"

#include <functional>

#include "console_dialog/console_dialog.h"
#include "platform/system/files.h"
#include "praxen/circuit_file.h"
#include "praxen/net_list_text.h"
#include "praxen/status_line_screen.h"
#include "praxen/value_list_file.h"

namespace ohmwork::praxen {
namespace {

using dialog::ColourTextDevice;

std::string AskCircuitName(Pc& pc, const std::string& offered) {
    for (;;) {
        ColourTextDevice(pc).Write("File to edit ([.cir]) or [?]: ");
        std::string name = dialog::AskText(pc, offered);
        // A question mark lists the directory and asks again; any other answer, even an empty one,
        // is returned.
        if (name != "?") return name;
        pc.console.Clear();
        dialog::ListDirectory(pc);
        pc.console.WriteLine();
    }
}

// Offers the base name with the extension, and takes the new base name from the answer.
std::string AskFileName(Editor& editor, std::string_view prompt, std::string& base_name,
                        std::string_view extension) {
    std::string name = Concat(base_name, extension);
    EditStatusLine(editor, prompt, name);
    // From the base amp and .net the offer is amp.net; the answer amp2.net makes amp2 the base for
    // later offers.
    base_name = WithoutExtension(name);
    return WithDefaultExtension(name, extension);
}

// The text is made only once it is wanted, because its formulas can change the value list.
bool SaveList(Editor& editor, std::string_view question, std::string_view extension,
              const std::function<std::string()>& make_text) {
    // After a failed write the question comes back, so answering no is the way out.
    while (ConfirmOnStatusLine(editor, question)) {
        const std::string name =
            AskFileName(editor, "Output file: ", editor.circuit_base_name, extension);
        ShowStatus(editor, "Writting file " + name);
        const FileError error = SaveTextFile(name, make_text());
        if (!error) return true;
        FlashStatus(editor, "Impossible to write file");
    }
    return false;
}

}  // namespace

void ReadCircuit(Editor& editor, const std::optional<std::string>& given_name) {
    Pc& pc = editor.pc;
    const std::string name = WithDefaultExtension(
        given_name ? *given_name : AskCircuitName(pc, editor.circuit_base_name), ".cir");
    // Set before the file is read, so that a new circuit too has its name for saving.
    editor.circuit_base_name = editor.value_list_base_name = WithoutExtension(name);
    // Emptied before the read: if there is no text to parse, an empty drawing remains that counts
    // as unmodified.
    editor.sheet = EmptySheet(editor.graphics);

    const auto text = ReadTextFile(name);
    if (!text) {
        pc.console.Write("New file");
        pc.keyboard.Pause(kMessageTime);
        return;
    }
    ColourTextDevice screen(pc);
    screen.Write("Reading file [", name, ']');
    auto drawing = ParseComponentListFile(*text);
    if (!drawing) {
        const InvalidElement& invalid = drawing.error();
        pc.console.Clear();
        screen.WriteLine("[*] Invalid element on line ", invalid.number, " : ", invalid.name);
        throw ProgramEnd{0};
    }
    editor.sheet.drawing = std::move(*drawing);
}

void ReadValueList(Editor& editor) {
    while (ConfirmOnStatusLine(editor, "Read value list")) {
        const std::string name =
            AskFileName(editor, "File to read: ", editor.value_list_base_name, ".val");
        const auto text = ReadTextFile(name);
        if (!text) {
            FlashStatus(editor, Concat("* File ", name, " inexistent"));
            continue;
        }
        ShowStatus(editor, "Reading file " + name);
        auto values = ParseValueListFile(*text);
        if (!values) {
            // Returns without clearing the status line, so that the message stays to be read.
            ShowStatus(editor, Concat("* ", values.error(), "; old list kept"));
            return;
        }
        // Replaced in one step after the whole file has parsed, so no half-read list can get in.
        editor.values = std::move(*values);
        break;
    }
    ClearStatusLine(editor);
}

void SaveDrawing(Editor& editor) {
    Sheet& sheet = editor.sheet;
    const auto text = [&sheet] { return ComponentListFile(sheet.drawing); };
    // The mark goes only after a successful write; a refusal leaves it as it was.
    if (SaveList(editor, "Save component list", ".cir", text)) sheet.drawing_modified = false;
}

void SaveNetList(Editor& editor, const NetList& net_list) {
    SaveList(editor, "Save net-list", ".net",
             [&] { return NetListText(net_list, editor.net_list_separator, editor.values); });
}

}  // namespace ohmwork::praxen
