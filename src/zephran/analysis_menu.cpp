/*
 * Evaluates the circuit for one typed set of inputs or for a whole truth table, shows the result
 * as text and offers it to the printer or a file. AnalyzeMenu picks one of two writers with the
 * same signature and runs it while the drawing is set aside. Each writer shows its result first,
 * then hands OfferReport a function that builds the report, so a user who declines never causes
 * one to be made.
 */
#include "zephran/analysis_menu.h"

#include "platform/console/line_input.h"
#include "platform/system/files.h"
#include "zephran/report_text.h"

namespace ohmwork::zephran {
namespace {

// The combinations double with each signal: 7 signals give 128, and an eighth would give 256.
constexpr int kMostSignalsInTable = 7;

char ReadEchoedChoice(Pc& pc, std::string_view choices) {
    const char choice = pc.keyboard.ReadChoice(choices);
    pc.console.WriteLine(choice);
    return choice;
}

std::string AskLine(Pc& pc, std::string_view prompt) {
    pc.console.WriteLine('\n', prompt);
    return ReadLine(pc);
}

// The report is made only once it has somewhere to go, because making it may ask for a caption.
Warning OfferReport(Pc& pc, const std::function<std::string()>& make_report) {
    pc.console.Write("\n1 - Output to printer       2 - Output to file       3 - Continue ");
    const char choice = ReadEchoedChoice(pc, "123");
    if (choice == '1') return picture::SendToPrinter(make_report());
    if (choice == '3') return std::nullopt;

    const std::string name = AskLine(pc, "Enter filename to write to (ENTER to cancel): ");
    // CheckCanSave gets only a name that is not empty, and both refusals end here before any
    // report is made.
    if (name.empty() || CheckCanSave(name)) {
        AskLine(pc, "Illegal filename, press ENTER to continue");
    } else if (const auto error = AppendTextFile(name, make_report())) {
        return picture::FailureText("written", Describe(*error));
    }
    return std::nullopt;
}

bool ReadBitKey(Pc& pc) { return ReadEchoedChoice(pc, "10") == '1'; }

// The values are stored in the circuit itself, so the outputs on the screen and the report made
// later start from the same ones, and GateCircuitFile writes them too.
void AskSignalValues(Pc& pc, SignalNameTable& signals) {
    pc.console.WriteLine("Enter values (1 or 0) for each signal input:");
    for (SignalEntry& signal : signals) {
        pc.console.Write(signal.name, " = ");
        signal.value = ReadBitKey(pc);
    }
}

Warning WriteInputSetReport(Pc& pc, Circuit& circuit) {
    AskSignalValues(pc, circuit.signals);
    pc.console.Write("\nOutputs:\n", OutputValues(circuit));
    return OfferReport(pc, [&] { return InputSetReport(circuit); });
}

Warning WriteTruthTable(Pc& pc, Circuit& circuit) {
    pc.console.Write(TruthTable(circuit));
    return OfferReport(pc, [&] {
        return GateTruthTableReport(
            circuit, AskLine(pc, "Type in a caption for the data or ENTER for no caption: "));
    });
}

}  // namespace

Warning AnalyzeMenu(GateEditor& editor) {
    const auto choice =
        AskNumber(editor, 2, "1 - One set of input values      2 - Generate truth table");
    if (!choice) return std::nullopt;
    const bool whole_table = choice == 2;
    if (whole_table && std::ssize(editor.circuit.signals) > kMostSignalsInTable) {
        return "Too many input variables!";
    }
    const auto analyze = whole_table ? WriteTruthTable : WriteInputSetReport;
    Warning warning;
    // The callback's result leaves through the captured variable.
    SetDrawingAside(editor.screen, [&] { warning = analyze(editor.screen.pc, editor.circuit); });
    return warning;
}

}  // namespace ohmwork::zephran
