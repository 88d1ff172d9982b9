/*
 * Asks for a file name, an optional title, the INPUT and OUTPUT variables and the circuit lines,
 * gathers the answers in one string and saves it at the end. An abandoned file name, count or
 * variable comes back as an empty optional, which the callers pass up until RunCreateDialog
 * returns to a fresh menu. CreateInputFile puts the prompt window around the whole dialog.
 */
#include "quorvel/create_screen.h"

#include <cstdlib>

#include "platform/system/files.h"
#include "quorvel/circuit_text.h"
#include "quorvel/exit_screen.h"
#include "quorvel/prompt_screen.h"

namespace ohmwork::quorvel {
namespace {

constexpr int kMostVariables = 99;

// Each question gives nothing when the user abandons the dialog.
std::optional<std::string> AskFileName(Desktop& desktop) {
    return AskNameToWrite(
        desktop, {"┤ Enter in the name of the input file to create ├"_cp, kReturnToExit, 25}, 15);
}

std::optional<int> AskCount(Desktop& desktop, std::string_view block) {
    const std::string title =
        Concat("┤ Enter number of "_cp, block, " variables that will be used ├"_cp);
    for (;;) {
        const std::string answer = AskLine(desktop, {title, kReturnToExit, 27});
        if (answer.empty()) return std::nullopt;
        const long count = std::strtol(answer.c_str(), nullptr, 10);
        // Tested as a long, before it is narrowed to int. An answer that does not start with a
        // number makes strtol give 0, which is refused; "12ab" counts as 12.
        if (count >= 1 && count <= kMostVariables) return static_cast<int>(count);
        ShowNotice(desktop, Concat("The number entered (", count, ") is out of range"));
    }
}

std::optional<std::string> AskVariable(Desktop& desktop, int number) {
    constexpr Point kTitlePlace{24, 10};  // centred as if it had no number
    const std::string title = Concat("┤ Enter in variable name number: "_cp, number, "├"_cp);
    for (;;) {
        ShowPrompt(desktop, {"", kReturnToExit, 20});
        // ShowPrompt got an empty title, so this one is drawn by hand and its row then passed to
        // the transcript.
        PutText(desktop.pc.screen.cells, kTitlePlace, title, kBright);
        desktop.pc.transcript.WriteChangedRows(kTitlePlace.y, kTitlePlace.y);
        const std::string name = PopupReadLine(desktop);
        if (name.empty()) return std::nullopt;
        // The name goes into the file as typed, so a first word such as "End" would put a keyword
        // where a variable belongs.
        if (!IsReservedWord(name)) return name;
        ShowNotice(desktop, "Reserved word entered for variable name: " + name);
    }
}

std::optional<std::string> AskVariableBlock(Desktop& desktop, std::string_view block) {
    const auto count = AskCount(desktop, block);
    if (!count) return std::nullopt;
    // For inputs a and b the block reads "INPUT", "Begin", "2", "a", "b", "End" on indented lines,
    // then a blank one. The count must match the names that follow.
    std::string text = Concat(block, "\n  Begin\n    ", *count, '\n');
    for (int number = 1; number <= *count; ++number) {
        const auto variable = AskVariable(desktop, number);
        if (!variable) return std::nullopt;
        text += Concat("    ", *variable, '\n');
    }
    return text + "  End\n\n";
}

std::optional<std::string> AskDescription(Desktop& desktop) {
    const std::string title = AskLine(
        desktop, {"┤ Enter in title for the file ├"_cp, "┤ For no title, enter a blank line ├"_cp});
    // A blank title is an answer here, not a way out. Any other becomes a comment line, marked by
    // '#'.
    std::string text = title.empty() ? "" : Concat("# ", title, "\n\n");
    for (const std::string_view block : {"INPUT", "OUTPUT"}) {
        const auto declarations = AskVariableBlock(desktop, block);
        if (!declarations) return std::nullopt;
        text += *declarations;
    }
    for (;;) {
        const std::string line = AskLine(
            desktop, {"┤ Enter a Circuit Description line ├"_cp, "┤ A blank line ends input ├"_cp});
        text += line + '\n';
        if (line.empty()) return text;
    }
}

AfterItem RunCreateDialog(Desktop& desktop) {
    auto name = AskFileName(desktop);
    if (!name) return AfterItem::kFreshMenu;
    // Checked before the questions, so that a name that cannot be written ends the program before
    // a circuit has been typed in.
    if (CheckCanSave(*name)) {
        ClearScreenBios(desktop.pc);
        EndWithError(desktop.pc, Concat("Could not open file ", *name, '.'));
    }
    const auto text = AskDescription(desktop);
    if (!text) return AfterItem::kFreshMenu;
    // The first pass uses the name checked above. After a failed save the text is kept and another
    // name asked for; giving none leaves the loop and drops the text.
    for (; name; name = AskFileName(desktop)) {
        const FileError error = SaveTextFile(*name, *text);
        if (!error) return AfterItem::kSameMenu;
        ShowNotice(desktop,
                   Concat(Describe(*error), ".\n Your circuit is kept: name another file."));
    }
    return AfterItem::kFreshMenu;
}

}  // namespace

AfterItem CreateInputFile(Desktop& desktop) {
    OpenPrompt(desktop);
    const AfterItem after = RunCreateDialog(desktop);
    ClosePrompt(desktop);
    return after;
}

}  // namespace ohmwork::quorvel
