/*
 * Leads the user from the menu to a simulation: first where the report goes, then which circuit to
 * read, then the run itself. The report comes first so that the circuit's name can be checked
 * against it. Giving up at either question returns to a fresh menu, but once a simulation has
 * started the dialog is left only by an exception.
 */
#include "quorvel/simulate_screen.h"

#include "platform/system/files.h"
#include "quorvel/exit_screen.h"
#include "quorvel/prompt_screen.h"
#include "quorvel/run_screen.h"

namespace ohmwork::quorvel {
namespace {

// Each question gives nothing when the user abandons the dialog.
std::optional<ReportFile> AskReportFile(Desktop& desktop) {
    const char answer = AskLetter(desktop,
                                  {" Enter 'Y' or 'N' ", " 'Q' To Exit ", 1,
                                   "Do you want the simulation results to go to a file?  "},
                                  "ynq");
    if (answer == 'q') return std::nullopt;
    // An empty name sends the report to the screen.
    if (answer == 'n') return ReportFile{};
    const auto name = AskNameToWrite(
        desktop, {"", kPlainReturnToExit, 1, "Enter in the name of the output file: "}, 8);
    if (!name) return std::nullopt;
    // Tested now, so that a bad name shows up before the simulation and not after it. A failure
    // abandons the dialog instead of asking again.
    if (const FileError error = CheckCanSave(*name)) {
        ShowNotice(desktop,
                   Concat("Could not create file : ", *name, "\n ", Describe(*error), '.'));
        return std::nullopt;
    }
    return ReportFile{*name};
}

std::optional<CircuitFile> AskCircuitFile(Desktop& desktop, const ReportFile& report) {
    const bool to_file = !report.name.empty();
    const Prompt question{"", to_file ? kReturnToExit : kPlainReturnToExit, 1,
                          "Enter in the name of the input file: "};
    for (std::string name; !(name = AskLine(desktop, question)).empty();) {
        const auto bytes = ReadFile(name);
        // A wrong name asks again; only an empty answer gives up.
        if (!bytes) {
            ShowNotice(desktop,
                       (to_file ? "\tCould not find file : " : "\tFile does not exist : ") + name);
        } else if (to_file && IsSameFile(name, report.name)) {
            // Otherwise saving the report would replace the circuit it was made from.
            ShowNotice(desktop, "The input file and the output file must be different.");
        } else {
            return CircuitFile{name, *bytes};
        }
    }
    return std::nullopt;
}

}  // namespace

AfterItem SimulateCircuitDialog(Desktop& desktop) {
    Pc& pc = desktop.pc;
    OpenPrompt(desktop);
    const auto report = AskReportFile(desktop);
    // A circuit implies a report, so testing the circuit alone is enough below.
    const auto circuit = report ? AskCircuitFile(desktop, *report) : std::nullopt;
    // Closed on every path, before the screen is cleared for the run.
    ClosePrompt(desktop);
    if (!circuit) return AfterItem::kFreshMenu;

    ClearScreenBios(pc);
    RunSimulation(desktop, {RunMode::kMenu, *circuit, *report});
    // Only a report on the screen has to wait until it has been read.
    if (report->name.empty()) {
        pc.console.Write("Press any key to continue. . . ");
        pc.keyboard.ReadKey();
        ShowReloading(pc, kReloadingAfterRun);
    }
    throw Restart{};
}

}  // namespace ohmwork::quorvel
