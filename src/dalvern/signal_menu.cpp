/*
 * Gets an input signal from the keyboard, from a formula or from a file, and puts it in the
 * workspace. GetLtiInputSignal first fixes how many samples are allowed, then calls the chosen
 * way, and replaces the old signal only if a new one came back. For a formula, the menu key is
 * looked up in a table, whose row then steers the questions, the Generator and the offer to plot.
 */
#include "dalvern/signal_menu.h"

#include "dalvern/box_menu.h"
#include "dalvern/file_screen.h"
#include "dalvern/generators.h"
#include "dalvern/stem_plot.h"

namespace ohmwork::dalvern {
namespace {

constexpr Rect kSignalWindow{20, 1, 75, 24};
constexpr std::string_view kPlotOffer = " (P)  PLOT       (C)  CONTINUE ";

constexpr Menu kLtiInputSignalMenu{
    .title = "INPUT TO THE LTI SYSTEM",
    .lines =
        "(K)  KEYBOARD GENERATED\n\n"
        "(C)  COMPUTER GENERATED\n\n"
        "(F)  FROM FILE\n\n\n"
        "(E)  EXIT\n\n",
    .width = 46,
    .indent = 7,
    .key_column = 26,
    .keys = "KCFE",
    .rule = KeyRule::kSecondChance,
};

// E stands for the exponential here and Q leaves, whereas in the menu above E leaves.
constexpr Menu kLtiGeneratedSignalMenu{
    .title = "COMPUTER GENERATED SIGNAL",
    .lines =
        "(S)  ASIN(2*PI*ft)\n\n"
        "(C)  ACOS(2*PI*ft)\n\n"
        "(E)  EXP(X)\n\n"
        "(L)  LN(X)\n\n"
        "(Q)  EXIT\n\n",
    .keys = "SCELQ",
    .window = kSignalWindow,
};

struct FormulaForm {
    Key key;
    Formula formula;
    std::string_view heading;
    // True for sine and cosine, which need a frequency and a sampling frequency; the others need
    // only the time between samples.
    bool periodic;
    std::string_view plot_offer = kPlotOffer;
};

constexpr std::array kFormulaForms{
    FormulaForm{'S', Formula::kSine, "ASIN(2*PI*f*t)", true, " (P)  PLOT       (C) CONTINUE "},
    FormulaForm{'C', Formula::kCosine, "ACOS(2*PI*f*t)", true},
    FormulaForm{'E', Formula::kExponential, "A*EXP(X)", false},
    FormulaForm{'L', Formula::kLogarithm, "A*LN(X)", false},
};

LtiSequence TypeSignal(Dialog& dialog, const WholeField& samples) {
    Pc& pc = dialog.pc;
    NewPage(pc, kSignalWindow);
    constexpr Box kBox{1, 36};
    pc.console.Write(kBox.Top(), kBox.Line("KEYBOARD GENERATED SIGNAL", 6), kBox.Bottom());
    const int s = AskCount(dialog, {1, 5, "NUMBER OF POINTS:  "}, samples);
    // Drops what is left of the input after the count, so that it is not taken for x(0).
    dialog.line.DiscardPending();
    LtiSequence x = AskSequence(dialog, 'x', 0, s - 1, {1, 15, 22});
    if (AskKey(pc, {10, 23, kPlotOffer}) == 'P') PlotInputSignal(pc, x);
    return x;
}

// Returns the reciprocal of the sampling frequency: 8000 gives 0.000125. The lower limit keeps
// that reciprocal in range, as 1 / 1E-38 = 1E38 is still below 1.7E38.
Real48 AskSamplingPeriod(Dialog& dialog) {
    const auto judge = [](const std::string& word) -> Objection {
        const auto frequency = ParseRealField(word);
        if (frequency && *frequency >= 1e-38) return std::nullopt;
        return "THE SAMPLING FREQUENCY MUST BE A NUMBER ABOVE 0, FROM 1E-38 TO 1.7E38";
    };
    // The word is parsed a second time without a check, which relies on judge having accepted it.
    return 1 / *ParseRealField(AskWord(dialog, {1, 21, "SAMPLING FREQ = "}, judge));
}

Generator AskGenerator(Dialog& dialog, const FormulaForm& form, const WholeField& samples) {
    Show(dialog.pc, {25, 18, form.heading});
    Show(dialog.pc, {25, 19, "A = GAIN"});
    if (form.periodic) {
        Show(dialog.pc, {25, 20, "F = FREQUENCY IN Hz "});
        Show(dialog.pc, {25, 21, "T = TIME "});
    }
    Generator generator{.formula = form.formula, .gain = AskReal(dialog, {1, 19, "A = "})};
    if (form.periodic) {
        generator.frequency = AskReal(dialog, {1, 20, "f = "});
        // Here step comes from a rate, while the other branch asks for the step itself. Both end
        // up as the time between samples.
        generator.step = AskSamplingPeriod(dialog);
        generator.samples = AskCount(dialog, {25, 23, "NUMBER OF SAMPLES = "}, samples);
    } else {
        generator.step = AskReal(dialog, {1, 21, "TIME BETWEEN SAMPLES = "});
        generator.samples = AskCount(dialog, {1, 22, "NUMBER OF SAMPLES = "}, samples);
    }
    return generator;
}

std::optional<LtiSequence> ComputeSignal(Dialog& dialog, const WholeField& samples) {
    Pc& pc = dialog.pc;
    NewPage(pc);
    const auto* form =
        std::ranges::find(kFormulaForms, Choose(pc, kLtiGeneratedSignalMenu), &FormulaForm::key);
    // Q has no row in the table, so a failed search means that the user chose to leave.
    if (form == kFormulaForms.end()) return std::nullopt;
    const auto x = Generate(AskGenerator(dialog, *form, samples));
    // Overflow has its own message; any other error is reported as an X outside the range of the
    // logarithm.
    if (!x) {
        ReportFailure(pc, x.error() == ErrorCode::kOverflow
                              ? "NO SIGNAL WAS MADE: A VALUE GROWS BEYOND 1.7E38"
                              : "NO SIGNAL WAS MADE: X MUST STAY ABOVE 0 FOR LN(X)");
        return std::nullopt;
    }
    if (AskKey(pc, {10, 24, form->plot_offer}) == 'P') PlotInputSignal(pc, *x);
    return *x;
}

}  // namespace

void GetLtiInputSignal(Dialog& dialog, LtiWorkspace& workspace) {
    // S + R may not pass 100. With h(0..30) in the workspace R is 30, so up to 70 samples are
    // allowed.
    const WholeField samples = workspace.AllowedSamples();
    std::optional<LtiSequence> x;
    switch (Choose(dialog.pc, kLtiInputSignalMenu)) {
        case 'K': x = TypeSignal(dialog, samples); break;
        case 'C': x = ComputeSignal(dialog, samples); break;
        case 'F':
            x = ReadLtiSignal(dialog, samples);
            // A signal from a file is plotted without asking, while the other two ways offer the
            // plot themselves.
            if (x) PlotInputSignal(dialog.pc, *x);
            break;
        default: break;
    }
    if (!x) return;
    // The signal and its flag change together, because S() counts x only while signal_present is
    // true.
    workspace.x = *x;
    workspace.signal_present = true;
}

}  // namespace ohmwork::dalvern
