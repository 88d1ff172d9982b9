/*
 * Shows the data or the solution of an equation on the screen, or writes either to a file. The
 * text itself comes from the report functions; the questions, the paging and the choice between
 * appending and overwriting are handled here. The screen and file paths share AskDataReport and
 * AskEquationForTable, which tell the user themselves when there is nothing to report, so their
 * callers just stop on an empty result.
 */
#include "corvish/report_screen.h"

#include <optional>

#include "corvish/dialog_screen.h"
#include "corvish/report_text.h"
#include "platform/system/files.h"

namespace ohmwork::corvish {
namespace {

constexpr int kRowsPerPage = 20;

constexpr std::string_view kReportKindMenuText =
    "                  ╔═════════════════════════════════════╗\n"
    "                  ║  1 - Write the data of an equation. ║\n"
    "                  ║                                     ║\n"
    "                  ║  2 - Write the solution of equation.║\n"
    "                  ╚═════════════════════════════════════╝\n"_cp;

std::optional<std::string> AskDataReport(Pc& pc, EquationStore& store) {
    pc.console.Clear();
    const std::string label = AskText(pc, "   Enter the label of the equation -> ");
    if (const auto* equation = FindEquationLabel(store, label))
        return EquationDataReport(*equation);
    pc.console.WriteLine("   There is no equation with label ", Quoted(label), '.');
    return std::nullopt;
}

const EquationRecord* AskEquationForTable(Pc& pc, EquationStore& store) {
    pc.console.Clear();
    return AskSolvedEquation(pc, store, "    Enter the equation label -> ", "    ");
}

// Empty when the user gives up or when the chosen equation has nothing to report. Only an invalid
// menu choice leads to another round; an unknown label ends the dialog.
std::optional<std::string> AskReport(Pc& pc, EquationStore& store) {
    pc.console.WriteLine();
    do {
        pc.console.WriteLine('\n', kReportKindMenuText);
        const char choice =
            AskCharacter(pc, "                      Select the number of your choice -> ");
        pc.console.Write("\n\n");
        if (choice == '1') return AskDataReport(pc, store);
        if (choice == '2') {
            const EquationRecord* equation = AskEquationForTable(pc, store);
            return equation ? std::optional(EquationSolutionTable(*equation)) : std::nullopt;
        }
    } while (OdeInvalidChoice(pc));
    return std::nullopt;
}

// Repeats until the answer is A or O. Lower case works too, because AskCharacter converts it, and
// an empty line arrives as a blank and is asked again.
bool AskWhetherToAppend(Pc& pc) {
    for (;;) {
        const char answer = AskCharacter(pc, "   Append or Overwrite the file ?, [O or A] -> ");
        if (answer == 'A' || answer == 'O') return answer == 'A';
    }
}

// The file is touched only once there is a report to put in it.
FileError AskReportFile(Pc& pc, EquationStore& store, std::string_view name) {
    // Checked first, so that a name that cannot be written is refused before the user answers any
    // more questions.
    if (const auto error = CheckCanSave(name)) return error;
    // The question is put only for a file that exists; a new one takes the SaveTextFile path.
    const bool append = FileExists(name) && AskWhetherToAppend(pc);
    const auto report = AskReport(pc, store);
    // No report is not a file error, so the caller prints no failure message for it.
    if (!report) return std::nullopt;
    return append ? AppendTextFile(name, *report) : SaveTextFile(name, *report);
}

}  // namespace

void ReportEquationData(Pc& pc, EquationStore& store) {
    if (const auto report = AskDataReport(pc, store)) pc.console.Write(*report);
}

void ReportEquationSolution(Pc& pc, EquationStore& store) {
    const EquationRecord* equation = AskEquationForTable(pc, store);
    if (!equation) return;
    pc.console.Write(SolutionHeading(*equation));
    const auto points = ShownPoints(*equation);
    // Converted to int before subtracting, so that an empty span gives -1 and the loop does not
    // run.
    const int last = static_cast<int>(points.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        pc.console.Write(SolutionRow(i, points[i]));
        // Pauses after rows 20, 40 and so on, but not after the last row. Row 0 is the starting
        // point, so the first page has 21 rows; a table that ends at row 40 pauses just once.
        if (i % kRowsPerPage != 0 || i == 0 || i == last) continue;
        pc.console.WriteLine("   Press any key to continue..");
        pc.keyboard.ReadKey();
        pc.console.Clear();
        // The screen has been cleared, so the column titles are written again for the next page.
        pc.console.Write(kSolutionColumns);
    }
}

void WriteReportFile(Pc& pc, EquationStore& store) {
    pc.console.Clear();
    const std::string name = AskText(pc, "\n   Enter the name of output file -> ");
    // An empty name is stopped here, before it reaches the file functions.
    if (name.empty()) {
        pc.console.WriteLine("   A report needs a file name.");
    } else if (const auto error = AskReportFile(pc, store, name)) {
        pc.console.WriteLine("   Nothing was written to ", name, ".\n   ", Describe(*error), '.');
    }
}

}  // namespace ohmwork::corvish
