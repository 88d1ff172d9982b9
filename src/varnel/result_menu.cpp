/*
 * Text menus lead from the analysis in hand to one polynomial, print its terms and offer its roots
 * and response plots. ResultMenu repeats until the user continues, and both of its branches lead
 * to ShowPolynomial. That works with two forms: the polynomial as stored, for the roots, and a
 * copy in phase steps, for the list and the plots.
 */
#include "varnel/result_menu.h"

#include "varnel/report_text.h"
#include "varnel/response_plot.h"
#include "varnel/root_menu.h"

namespace ohmwork::varnel {
namespace {

constexpr int kTermsPerPage = 20;
constexpr int kNameWidth = 12;

// The argument is a copy, so the stored polynomial stays in z when this one is spread.
NamedPolynomial InPhaseSteps(NamedPolynomial named, const AnalysisSettings& settings) {
    if (IsInZ(named.kind)) {
        named.polynomial = Spread(named.polynomial, settings.phases);
        CleanCoefficients(named.polynomial, settings.dispersion);
    }
    return named;
}

void ListTerms(Analyser& analyser, const NamedPolynomial& shown) {
    dialog::ColourTextDevice& screen = analyser.screen;
    const NetworkPolynomial& p = shown.polynomial;
    screen.Write("\n[", shown.name,
                 "]:", Repeated(' ', std::max(kNameWidth - Length(shown.name), 1)));
    // Must come before the divisions by the leading coefficient.
    if (p.IsZero()) {
        screen.WriteLine("[Zero]");
        return;
    }
    // The terms below are divided by the leading coefficient, so this constant carries the scale:
    // 2z + 6 gives 2 here, then 3 and 1.
    if (shown.kind != PolynomialKind::kDenominator) {
        screen.Write("[Cst]:", FormatFixed(p.Leading(), 25, 9));
    }
    screen.WriteLine();
    int lines = 0;
    for (int k = 0; k <= p.Degree(); ++k) {
        if (p.coefficients[k] == 0 && shown.kind != PolynomialKind::kGlobal) continue;
        screen.WriteLine(Repeated(' ', kNameWidth + 1), "z^([",
                         ExponentText(k, analyser.settings.phases),
                         "]): ", FixedRealText(p.coefficients[k] / p.Leading()));
        // Skipped terms do not count towards the page, and no pause follows the last term.
        if (k < p.Degree()) PauseAfterPage(analyser.pc, ++lines, kTermsPerPage);
    }
}

void ShowPolynomial(Analyser& analyser, const NamedPolynomial& named) {
    const NamedPolynomial shown = InPhaseSteps(named, analyser.settings);
    const bool is_numerator = named.kind != PolynomialKind::kDenominator;
    ListTerms(analyser, shown);
    for (;;) {
        analyser.screen.WriteLine("\n[R]oots ",
                                  is_numerator ? "[F]requency response, [T]ransient esponse, " : "",
                                  "[C]ontinue");
        switch (analyser.pc.keyboard.ReadChoice(is_numerator ? "RFTC" : "RC")) {
            // Roots start from the stored form, because ComputeRoots itself maps those in z to
            // z^(1/P); the spread copy keeps its kind and would be mapped twice.
            case 'R': ShowRoots(analyser, named); break;
            case 'F': PlotFrequencyResponse(analyser, shown); break;
            case 'T': PlotTransientResponse(analyser, shown); break;
            default: return;
        }
    }
}

void NumeratorMenu(Analyser& analyser) {
    const Numerators& numerators = analyser.analysis.numerators;
    const auto show = [&analyser](const NamedPolynomial& named) {
        ShowPolynomial(analyser, named);
    };
    analyser.screen.WriteLine("\n[P]artial p[H]ase [G]lobal [C]ontinue");
    switch (analyser.pc.keyboard.ReadChoice("PHGC")) {
        // Continue in ShowPolynomial moves on to the next numerator here.
        case 'P': std::ranges::for_each(numerators.partial, show); break;
        case 'H': std::ranges::for_each(numerators.phase, show); break;
        case 'G': show(numerators.global); break;
        default: break;
    }
}

}  // namespace

void ResultMenu(Analyser& analyser) {
    for (;;) {
        analyser.screen.WriteLine("\n[D]enominator [N]umerator [C]ontinue");
        switch (analyser.pc.keyboard.ReadChoice("DNC")) {
            case 'D': ShowPolynomial(analyser, analyser.analysis.denominator.monic); break;
            case 'N': NumeratorMenu(analyser); break;
            default: return;
        }
    }
}

}  // namespace ohmwork::varnel
