/*
 * Carries coefficients and samples between the dialog and text files. Reading and saving happen
 * inside the judge of the file name question, so a name that fails is asked for again at once.
 * Contents that do not parse are treated otherwise: Accepted reports the error and the caller gets
 * nothing. The create dialogs type the data in first and then go through the same write functions
 * as data already held.
 */
#include "dalvern/file_screen.h"

#include "dalvern/box_menu.h"
#include "dalvern/lti_file.h"
#include "platform/system/files.h"

namespace ohmwork::dalvern {
namespace {

constexpr Box kCreationBox{0, 46};
constexpr std::string_view kSaveQuestion = "SAVE DATA? (Y/N) ";
constexpr int kNameRow = 18;

std::optional<std::string> OpenFile(Dialog& dialog, int row) {
    dialog.pc.console.SetWindow(1, 1, 80, 24);
    // Stays unset when the user gives up, which tells that case from a file that was read but is
    // empty.
    std::optional<std::string> text;
    AskFileName(dialog, {20, row, "FILE TO OPEN : "},
                [&text](const std::string& name) -> Objection {
                    const auto contents = ReadTextFile(name);
                    if (!contents) return Objection(Describe(contents.error()));
                    text = *contents;
                    return std::nullopt;
                });
    return text;
}

template <typename Value>
std::optional<Value> Accepted(Pc& pc, const Result<Value>& contents) {
    if (contents) return *contents;
    ReportFailure(pc, "FILE NOT READ: " + contents.error());
    return std::nullopt;
}

void Save(Dialog& dialog, const std::string& text) {
    Console& console = dialog.pc.console;
    const auto save = [&text](const std::string& name) {
        const FileError error = SaveTextFile(name, text);
        // Here a set FileError means failure and an unset one success.
        return error ? Objection(Describe(*error)) : Objection();
    };
    ClearRows(console, 1, kNameRow, kNameRow + 1);
    const Cells before = console.SaveWindowArea();
    const std::string name = AskFileName(dialog, {13, kNameRow, "ENTER FILE NAME: "}, save);
    if (name.empty()) return;
    // Removes the question and the typed name, so the confirmation does not mix with them.
    console.RestoreWindowArea(before);
    console.WriteAt(5, kNameRow, "THE DATA HAS BEEN SAVED IN ", name, "!\n");
    AskKey(dialog.pc, {5, console.Row(), "PRESS ENTER "});
}

void CreateSignalFile(Dialog& dialog) {
    Pc& pc = dialog.pc;
    pc.console.Write(kCreationBox.Heading("CREATING FILE FOR SIGNAL INPUT"));
    const int s = AskCount(dialog, {1, 5, "NUMBER OF POINTS = "}, {"S", 0, kMostPoints});
    // The samples are numbered from 0, so 5 points are asked for as 0 to 4, and 0 points ask for
    // nothing. Rows 7 to 17 of the window hold them, just above kNameRow.
    const LtiSequence x = AskSequence(dialog, 'a', 0, s - 1, {1, 15, 17});
    // The top stays at screen row 5, so row numbers keep their meaning; the left edge moves from
    // column 10 to 1.
    pc.console.SetWindow(1, 5, 80, 24);  // the name, too, is asked for below the samples
    if (AskKey(pc, {10, kNameRow, kSaveQuestion}) == 'Y') WriteLtiSignal(dialog, x);
}

void CreateCoefficientFile(Dialog& dialog) {
    const std::string sides =
        kCreationBox.Line("         █                          █         "_cp);
    // The frame takes six rows, with the counts on the fifth, and ends just above the first row of
    // entries.
    dialog.pc.console.Write(kCreationBox.Top(),
                            kCreationBox.Line("CREATING FILE FOR LTI COEFFICIENTS", 7),
                            kCreationBox.Bottom(), sides, sides,
                            kCreationBox.Line("▄▄▄▄▄▄▄▄▄█                          █▄▄▄▄▄▄▄▄▄"_cp));
    const int n = AskCount(dialog, {3, 5, "N = "}, kOutputDelays);
    const int l = AskCount(dialog, {40, 5, "L = "}, kInputDelays);
    // Initializers in braces are evaluated from left to right, so the a values are asked for
    // before the b values.
    const LtiEquation equation{.a = AskSequence(dialog, 'a', 1, n, {1, 15, 17}),
                               .b = AskSequence(dialog, 'b', 0, l, {35, 45, 17})};
    if (AskKey(dialog.pc, {10, 17, kSaveQuestion}) == 'Y') WriteLtiCoefficients(dialog, equation);
}

}  // namespace

std::optional<LtiEquation> ReadLtiCoefficients(Dialog& dialog) {
    const auto text = OpenFile(dialog, 18);
    if (!text) return std::nullopt;
    return Accepted(dialog.pc, ParseLtiCoefficientFile(*text));
}

std::optional<LtiSequence> ReadLtiSignal(Dialog& dialog, const WholeField& samples) {
    const auto text = OpenFile(dialog, 22);
    if (!text) return std::nullopt;
    return Accepted(dialog.pc, ParseLtiSignalFile(*text, samples));
}

void WriteLtiCoefficients(Dialog& dialog, const LtiEquation& equation) {
    Save(dialog, LtiCoefficientFile(equation));
}

void WriteLtiSignal(Dialog& dialog, const LtiSequence& x) {
    dialog.line.ReadRestOfLine();  // waits for Enter when no line is pending
    Save(dialog, LtiSignalFile(x));
}

void CreateLtiDataFile(Dialog& dialog, Key choice) {
    NewPage(dialog.pc, {10, 5, 80, 24});
    // A choice other than S or L leaves just the cleared page.
    if (choice == 'S') CreateSignalFile(dialog);
    if (choice == 'L') CreateCoefficientFile(dialog);
}

}  // namespace ohmwork::dalvern
