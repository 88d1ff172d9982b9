/*
 * Leads the user through analyses: choose a net list, set the interpolation, read the circuit,
 * sample it, then examine output nodes one by one. The Analyser passed between the steps holds the
 * screen, the report, the settings and the current results. Settings last from one analysis to the
 * next, while EndAnalysis clears the results. The order of steps matters, as the node count and
 * number of phases size the Circuit, and the denominator must exist before numerators are
 * computed. A refusal on the way goes to AbortAnalysis.
 */
#include "varnel/main_screen.h"

#include "platform/system/files.h"
#include "varnel/report_text.h"
#include "varnel/result_menu.h"

namespace ohmwork::varnel {
namespace {

using dialog::AskInteger;
using dialog::AskReal;
using dialog::AskYesNo;
using dialog::NetListFile;

constexpr std::string_view kSolutionImpossible =
    "Solution impossible. Some possible causes:\n"
    "[-] Floating subcircuit in some phase (add switches).\n"
    "[-] Analysis in a natural frequency (change circle radius)";

template <typename Value>
Value ValueOrAbort(Analyser& analyser, const Result<Value, Refusal>& result) {
    // AbortAnalysis must not return, because the next statement reads a value that a failed result
    // does not have.
    if (!result) AbortAnalysis(analyser.pc, analyser.report, result.error());
    return *result;
}

Analyser InitAnalyser(Pc& pc) {
    // Graphics are started before any question is asked, so a missing driver or adapter shows up
    // at once and not after a long analysis.
    const auto graphics = GraphicsKernel::Start(pc, AdapterFromArguments(pc.arguments),
                                                EnvironmentVariable("VELDRIV"));
    if (!graphics) {
        // There is no Analyser yet to supply a report, so an unopened one is passed.
        VarnelReportFile no_report;
        AbortAnalysis(pc, no_report, {graphics.error()});
    }
    const PlotArea plot(*graphics);
    // PlotArea needed graphics mode to draw and capture its marker; the dialogue that follows is
    // in text.
    pc.console.EnterTextMode();
    // The first argument, if there is one, becomes the title from which AskNetListFile starts.
    return {pc, plot, {.title = pc.arguments.empty() ? "" : pc.arguments.front()}};
}

void ShowBanner(Analyser& analyser) {
    analyser.pc.console.Clear();
    analyser.screen.Write(
        "[╔══════════════════════════════════════════════════════════════════╗\n"
        "║    Varnel] - Switched capacitor filter analysis in z-transform    [║\n"
        "╚══════════════════════════════════════════════════════════════════╝]\n"_cp);
    analyser.screen.WriteLine("Version ", kVersion, " - ", kPrecision.name, " precision");
}

// Gives the file's text.
std::string AskNetListFile(Analyser& analyser) {
    for (;;) {
        analyser.screen.Write("\n]File with the circuit description (.net) or ?: ");
        const std::string answer = dialog::AskText(analyser.pc, analyser.settings.title);
        if (answer == "?") {
            dialog::ListDirectory(analyser.pc);
            // A directory listing is no answer: the title is left alone and the question is put
            // again.
            continue;
        }
        const std::string name = WithDefaultExtension(answer, ".net");
        // Set before the file is read, so after a failure the next question is passed the name
        // just tried. With "filter" as the answer, the file is filter.net and the title "filter".
        analyser.settings.title = WithoutExtension(name);
        if (const auto text = ReadTextFile(name)) {
            // Recorded only once the text has been read, so a failed attempt does not leave its
            // name in the analysis.
            analyser.analysis.net_list_name = name;
            return *text;
        }
        analyser.screen.WriteLine("\n[*] File [", name, "] inexist.");
    }
}

// Each question repeats until its value is in range. An answer is stored straight into the
// settings, even one that is then refused, so a loop may end only on a valid value. Later steps
// rely on this: AskInterpolationDegree divides by the number of phases, and Interpolate divides by
// powers of the radius.
void AskInterpolationSettings(Analyser& analyser) {
    AnalysisSettings& settings = analyser.settings;
    for (;;) {
        AskInteger(analyser.pc, "\nNumber of phases", settings.phases);
        if (settings.phases >= 1 && settings.phases <= kMostPhases) break;
        analyser.screen.WriteLine("[*] The number of phases must be from 1 to ", kMostPhases, '.');
    }
    for (;;) {
        AskReal(analyser.pc, "Radius of the interpolation circle", settings.radius);
        if (settings.radius > 0) break;
        analyser.screen.WriteLine("[*] The radius must be above 0.");
    }
    for (;;) {
        AskReal(analyser.pc, "Dispersion among polynomial coefficients", settings.dispersion);
        if (settings.dispersion >= 1) break;
        analyser.screen.WriteLine("[*] The dispersion must be at least 1.");
    }
}

void BeginAnalysis(Analyser& analyser, NetListFile& file) {
    Pc& pc = analyser.pc;
    AnalysisSettings& settings = analyser.settings;
    // The count stands ahead of the elements in the file, so it must be taken before ReadNetList
    // goes on from there.
    analyser.analysis.nodes = ValueOrAbort(analyser, ReadNodeCount(file));
    pc.console.WriteLine("\nNumber of nodes: ", analyser.analysis.nodes);
    AskInterpolationSettings(analyser);
    AskYesNo(pc, "Generate report", settings.generate_report);
    // The choices about saving matter only with a report. Other functions write to the report
    // without checking this setting, so opening it here is what decides whether there is one.
    if (settings.generate_report) {
        AskYesNo(pc, "Save partial numerators", settings.save_partial_numerators);
        AskYesNo(pc, "Save phase numerators", settings.save_phase_numerators);
        OpenReport(analyser);
    }
    pc.console.WriteLine();
}

Circuit ReadNetList(Analyser& analyser, NetListFile& file) {
    Circuit circuit(analyser.analysis.nodes, analyser.settings.phases);
    analyser.pc.console.Clear();
    analyser.screen.WriteLine("[Circuit description:]\n");
    analyser.report.Write("\nCircuit description:\n\n");
    // Ends when the file has no further name. An element is shown and reported after it has been
    // accepted; a refused one ends the analysis inside ValueOrAbort.
    while (const auto name = file.ReadName()) {
        const std::string sentence = ValueOrAbort(analyser, ReadElement(file, *name, circuit));
        analyser.pc.console.WriteLine(sentence);
        analyser.report.Write(sentence, '\n');
    }
    return circuit;
}

int AskInterpolationDegree(Analyser& analyser, const Circuit& circuit) {
    const int order = SystemOrder(circuit);
    analyser.screen.WriteLine("\nSystem order:[ ", order, ']');
    // Division rounded up: order 5 with 2 phases suggests (5 + 1) / 2 = 3. The user may replace
    // the estimate.
    int estimate = (order + circuit.phases - 1) / circuit.phases;
    AskInteger(analyser.pc, "\nEstimated degree for denominator", estimate);
    // This is the number of samples that RadixTwoFFT will transform, so it has to be a power of
    // two.
    const int points = InterpolationDegree(estimate);
    analyser.screen.WriteLine("\nInterpolation degree: [", points, ']');
    analyser.report.Write("\nSystem order: ", order, "; Interpolation degree: ", points, '\n');

    // Runs after the figures have been shown and reported, so that a refused analysis still leaves
    // them to read. A value equal to the limit passes.
    const auto check = [&analyser](std::string_view quantity, int value, int highest) {
        if (value <= highest) return;
        AbortAnalysis(analyser.pc, analyser.report,
                      {Concat("Excessive ", quantity, " (Max=[", highest, "])")});
    };
    check("system order", order, kPrecision.highest_order);
    check("interpolation degree", points, kHighestInterpolationDegree);
    return points;
}

NetworkSamples SampleCircuit(Analyser& analyser, const Circuit& circuit, int points) {
    Console& console = analyser.pc.console;
    analyser.screen.Write("\nAnalyzing...[");
    // The callback prints the number passed to it as the work goes on, which serves as a countdown
    // on one line.
    auto samples =
        SampleNetworkFunctions(BuildChargeEquations(circuit), points, analyser.settings.radius,
                               [&console](int left) { console.Write(left, ' '); });
    // The failure is explained with a list of likely causes, with no element sentence to quote.
    if (!samples) AbortAnalysis(analyser.pc, analyser.report, {Concat(kSolutionImpossible), ""});
    console.WriteLine();
    // Moved out because the sample tables can be large and the result is not used again.
    return std::move(*samples);
}

// Called when ComputeNumerators has finished. The three cases match its branches: ground and input
// need no interpolation, and other unknowns list one numerator for each input phase.
void ShowNumeratorProgress(Analyser& analyser, const Circuit& circuit, int node) {
    dialog::ColourTextDevice& screen = analyser.screen;
    screen.WriteLine("\nComputing partial numerators...");
    for (int i = 1; i <= circuit.phases; ++i) {
        screen.Write("Output in phase [", i, "]...[");
        switch (circuit.unknowns.Number(node, i)) {
            case kGround: screen.Write("connection to ground"); break;
            case kInput: screen.Write("connection to the input"); break;
            default:
                for (int q = 1; q <= circuit.phases; ++q) screen.Write("N(", i, ',', q, ") ");
        }
        screen.WriteLine(']');
    }
    screen.Write("Computing phase and global numerators...[");
    for (int i = 1; i <= circuit.phases; ++i) screen.Write("N(", i, ") ");
    screen.WriteLine(']');
}

void AnalyseOutputNode(Analyser& analyser, const Circuit& circuit, const NetworkSamples& samples,
                       int node) {
    const AnalysisSettings& settings = analyser.settings;
    Numerators& numerators = analyser.analysis.numerators;
    analyser.report.Write("\nOutput node: ", node, '\n');
    // Replaces the numerators of the previous node, so the result menu works on the current one.
    numerators = ComputeNumerators(circuit, samples, analyser.analysis.denominator, node,
                                   settings.dispersion);
    ShowNumeratorProgress(analyser, circuit, node);

    const auto save = [&analyser](const NamedPolynomial& numerator) {
        analyser.report.Write(ReportPolynomial(numerator, analyser.settings.phases));
    };
    if (settings.save_partial_numerators) std::ranges::for_each(numerators.partial, save);
    if (settings.save_phase_numerators) std::ranges::for_each(numerators.phase, save);
    // The global numerator is written whatever the two choices above.
    save(numerators.global);
    // Flushed before the menu, where the user may stay for long, so that the results are not left
    // waiting in a buffer.
    analyser.report.Flush();
    ResultMenu(analyser);
}

void AnalyseCircuit(Analyser& analyser, const Circuit& circuit) {
    // The samples cover the whole circuit and are taken once; a further output node needs just new
    // numerators.
    const NetworkSamples samples =
        SampleCircuit(analyser, circuit, AskInterpolationDegree(analyser, circuit));
    analyser.screen.WriteLine("\n]Computing denominator...");
    analyser.analysis.denominator = ComputeDenominator(samples, analyser.settings.dispersion);
    analyser.report.Write(ReportPolynomial(analyser.analysis.denominator.monic, circuit.phases));

    int node = 1;
    // The question is put after each pass, also after an invalid node, so a mistyped number does
    // not end the analysis. `node` keeps the last answer for the next prompt.
    for (bool another = true; another; AskYesNo(analyser.pc, "\nAnother output node", another)) {
        AskInteger(analyser.pc, "\nOutput node", node);
        if (node >= 1 && node <= circuit.nodes) {
            AnalyseOutputNode(analyser, circuit, samples, node);
        } else {
            analyser.screen.WriteLine("\n[*] Invalid node.");
        }
    }
}

// True when the user wants another one.
bool EndAnalysis(Analyser& analyser) {
    bool another = false;
    AskYesNo(analyser.pc, "\nAnother analysis", another);
    analyser.report.Write("\nEnd of analysis.\n");
    analyser.report.Close();
    // Drops the results and the net list name but not the settings, which the next analysis offers
    // again.
    analyser.analysis = {};
    return another;
}

int RunAnalyses(Pc& pc) {
    Analyser analyser = InitAnalyser(pc);
    do {
        ShowBanner(analyser);
        const std::string net_list = AskNetListFile(analyser);
        // The text is held in a variable of its own so that it outlives the reader built on it.
        NetListFile file(net_list);
        BeginAnalysis(analyser, file);
        // Must follow BeginAnalysis, which has moved the file past the node count and set the
        // sizes the Circuit needs.
        AnalyseCircuit(analyser, ReadNetList(analyser, file));
    } while (EndAnalysis(analyser));
    return 0;
}

}  // namespace

int VarnelMain(Pc& pc) { return dialog::ReportRunError(pc, ExitCodeOf(pc, RunAnalyses)); }

}  // namespace ohmwork::varnel
