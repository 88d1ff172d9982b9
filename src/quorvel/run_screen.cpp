/*
 * Takes one circuit through parsing, the checks on table size, simulation and the report. Warnings
 * arrive through a callback while the parser is still at work, and parsing goes on if the callback
 * returns. Failures do not come back to the caller: on the command line they throw ProgramEnd, and
 * from the menu they lead to the line editor or a reload. The run mode therefore decides most of
 * the branches.
 */
#include "quorvel/run_screen.h"

#include "platform/system/files.h"
#include "quorvel/chip_text.h"
#include "quorvel/circuit_file.h"
#include "quorvel/exit_screen.h"
#include "quorvel/report_text.h"

namespace ohmwork::quorvel {
namespace {

using Kind = Diagnostic::Kind;

// Five inputs make 32 rows; from six on, with 64 rows, the user is asked first.
constexpr int kMostInputsWithoutQuestion = 5;
constexpr int kLinesOnPage = 23;

// For a failure that the error-line editor cannot mend. Its message is on the screen.
[[noreturn]] void AbandonRun(Pc& pc, RunMode mode) {
    if (mode == RunMode::kCommandLine) throw ProgramEnd{kErrorExitCode};
    pc.console.WriteError("\nPress any key to continue . . . ");
    pc.keyboard.ReadKey();
    Reload(pc, kReloadingAfterError);
}

// Serves failures that the line editor is not used for: any from Simulate, which gives a gate but
// no line, and those from the parser on the command line.
[[noreturn]] void GateInputFailure(Pc& pc, RunMode mode, PinReference gate) {
    ClearScreenBios(pc);
    ShowError(pc, GateInputFailureText(gate));
    if (mode == RunMode::kMenu) {
        pc.console.WriteError(
            "To find and correct this error, your own editor must be used.\n"
            "To do this, use the \"DOS Shell\" option from the Main Menu.\n");
    }
    AbandonRun(pc, mode);
}

[[noreturn]] void CircuitErrorStop(Desktop& desktop, const Run& run, const Diagnostic& error) {
    Pc& pc = desktop.pc;
    if (error.kind == Kind::kGateInput) {
        // In the menu the parser's error carries a line, so this case goes on to the editor below.
        if (run.mode == RunMode::kCommandLine) GateInputFailure(pc, run.mode, error.gate);
        ClearScreenBios(pc);
    }
    if (error.kind == Kind::kDuplicateName) {
        pc.console.WriteLine("\a\n", error.message);
    } else {
        ShowError(pc, error.message);
    }
    // The message has to be out before this, since the command line offers no editor.
    if (run.mode == RunMode::kCommandLine) throw ProgramEnd{kErrorExitCode};
    if (error.kind == Kind::kBadReference) {
        pc.console.Write("Hit any key to continue...");
        pc.keyboard.ReadKey();
    }
    ErrorLineEditor(desktop, run.circuit, error.line);
}

// The questions go with the warning to the error stream, and so stay out of a redirected report.
void WarningStop(Desktop& desktop, const Run& run, const Diagnostic& warning) {
    Pc& pc = desktop.pc;
    const bool in_menu = run.mode == RunMode::kMenu;
    ShowError(pc, warning.message);
    if (warning.kind == Kind::kIllegalVariable) {
        // On the command line an illegal variable is reported without a question.
        if (in_menu) ErrorLineEditor(desktop, run.circuit, warning.line);
        return;
    }
    pc.console.WriteError(in_menu ? "Hit any key to Edit the file, 'Q' to exit the program: "
                                  : "Hit any key to continue, 'Q' to exit program: ");
    const Key key = pc.keyboard.ReadKey();
    if (in_menu && IsPrintable(key)) pc.console.Write(static_cast<char>(key));
    // Tested before the editor opens, so that 'Q' also works from the menu.
    if (UpperCase(key) == 'Q') ExitScreen(pc);
    if (in_menu) ErrorLineEditor(desktop, run.circuit, warning.line);
    pc.console.WriteError("\nContinuing...\n");
    pc.keyboard.Pause(Milliseconds(1000));
    ClearScreenBios(pc);
}

[[noreturn]] void RefuseHugeTable(Pc& pc) {
    pc.console.WriteError(
        "\n\t\t\t\tQuorvel:\n"
        "\t\t\t\t────────\n"
        "\n"
        "\tThe number of input variables to be generated is 16 or greater.\n"
        "\tSince this will produce a truth table with 65,536 lines, no \n"
        "\toutput is given.  If you would like Quorvel to automatically \n"
        "\tgenerate input values, specify less than 16 of these input variables.\n"_cp);
    // Ends the program from the menu as well, and with exit code 0 rather than the error code.
    throw ProgramEnd{0};
}

void ConfirmLongTable(Pc& pc, RunMode mode, int inputs) {
    pc.console.Write("\a\n\t\t\t\tWarning\n\t\t\t\t───────\n\n"_cp);
    pc.console.WriteLine("\tThe number of input variables to be generated is ", inputs, '.');
    // With 6 inputs this is 1 << 6 = 64 rows, one for each combination.
    pc.console.WriteLine("\tThis will produce ", 1 << inputs, " different combinations.");
    pc.console.WriteLine("\tDo you want to continue?");
    pc.console.Write("\tHit any key to continue, 'N' to exit program: ");
    if (UpperCase(pc.keyboard.ReadKey()) == 'N') {
        // Reload does not return, so the exit screen below is reached only from the command line.
        if (mode == RunMode::kMenu) Reload(pc, kReloadingAfterRun);
        QuickExitScreen(pc);
    }
    ClearScreenBios(pc);
}

void ShowReport(Pc& pc, Report& report) {
    // Counts across pieces, since a piece may end in the middle of a page.
    int lines = 0;
    for (std::string piece; !(piece = report.NextPiece()).empty();) {
        if (pc.console.OutputIsRedirected()) {
            // Redirected output gets the pieces as they are, with no pauses for a key.
            pc.console.WriteRedirected(piece);
            continue;
        }
        for (const std::string& line : SplitLines(piece)) {
            pc.console.WriteLine(line);
            if (++lines % kLinesOnPage == 0) PauseOnStatusRow(pc, 34, "Hit any key");
        }
    }
}

void SaveReport(Pc& pc, const Run& run, Report& report) {
    const std::string& name = run.report.name;
    pc.keyboard.KeyWaiting();  // The last chance for Ctrl-Break.
    // Appending gathers the whole report in memory first, while a new file takes it piece by
    // piece.
    const FileError error = run.report.append
                                ? AppendTextFile(name, report.Rest())
                                : SaveTextInPieces(name, [&] { return report.NextPiece(); });
    if (!error) return;
    ShowError(pc, Concat("Quorvel: Could not write file '", name, "'. ", Describe(*error), '.'));
    AbandonRun(pc, run.mode);
}

}  // namespace

void RunSimulation(Desktop& desktop, const Run& run) {
    Pc& pc = desktop.pc;
    const auto circuit =
        ParseCircuitFile(run.circuit.name, run.circuit.bytes,
                         [&](const Diagnostic& warning) { WarningStop(desktop, run, warning); });
    if (!circuit) CircuitErrorStop(desktop, run, circuit.error());

    // Long tables need a confirmation only if someone has to page through them, not when they go
    // to a file or a redirected output.
    const bool on_screen = run.report.name.empty() && !pc.console.OutputIsRedirected();
    const auto inputs = static_cast<int>(GeneratedInputs(*circuit).size());
    // Both checks come before Simulate, because each further input doubles the number of rows.
    if (inputs > kMostGeneratedInputs) RefuseHugeTable(pc);
    if (inputs > kMostInputsWithoutQuestion && on_screen) ConfirmLongTable(pc, run.mode, inputs);

    auto simulation = Simulate(*circuit);
    if (!simulation) GateInputFailure(pc, run.mode, simulation.error());
    Report report(*circuit, std::move(*simulation), run.circuit.name, run.report.name);
    if (run.report.name.empty()) {
        ShowReport(pc, report);
    } else {
        SaveReport(pc, run, report);
    }
}

}  // namespace ohmwork::quorvel
