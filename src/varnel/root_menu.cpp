/*
 * Computes the roots of one polynomial, plots them, then offers to list, replot or report them.
 * ShowRoots sorts out the polynomials that need no iteration; ComputeRoots runs NewtonRoots, whose
 * two callbacks print progress and ask for help when it stalls. RootMenu keeps to that one list of
 * roots: a change of parameters there does not compute them again, so a new estimate reaches the
 * iteration at the next ShowRoots.
 */
#include "varnel/root_menu.h"

#include "varnel/pole_zero_plot.h"
#include "varnel/report_text.h"

namespace ohmwork::varnel {
namespace {

using dialog::AskReal;

constexpr int kRootsPerPage = 15;

// The place is the degree still left, so the numbers count down to 1. Each root beyond the first
// of a multiple one adds a plus: place 7 with multiplicity 3 prints ++7 6 5.
void ShowProgress(Pc& pc, int place, int multiplicity) {
    pc.console.Write(Repeated('+', multiplicity - 1));
    for (int k = 0; k < multiplicity; ++k) pc.console.Write(place - k, ' ');
}

// The settings here are the iteration's own copy. Answers hold for the rest of this calculation,
// while analyser.roots keeps its values. The estimate comes in as the point reached so far, so
// leaving it alone goes on from there.
void ConvergenceDialog(Pc& pc, const Stall& stall, RootSettings& working) {
    constexpr int kWidth = 23;
    dialog::ColourTextDevice screen(pc);
    screen.WriteLine("\n[*] Convergence problems.");
    if (stall.multiplicity > 1) screen.WriteLine("[*] Root of multiplicity ", stall.multiplicity);
    screen.WriteLine("  Present error:         ", FormatScientific(stall.error, kWidth));
    screen.WriteLine("  Polynomial magnitude.: ",
                     FormatScientific(stall.polynomial_magnitude, kWidth));
    screen.WriteLine("  Derivative magnitude.: ",
                     FormatScientific(stall.derivative_magnitude, kWidth));
    AskReal(pc, "  Tolerance for error in root", working.error_tolerance);
    AskReal(pc, "  Tolerance for magnitudes", working.magnitude_tolerance);
    AskReal(pc, "  Real part approximation", working.estimate.re);
    AskReal(pc, "  Imag part appxoximation", working.estimate.im);
    screen.Write('[');
}

RootList ComputeRoots(Analyser& analyser, const NamedPolynomial& named) {
    analyser.screen.Write("\nComputing...[");
    // The std::ref matters: bind_front would otherwise store a copy of the Pc.
    const RootList roots = NewtonRoots(named.polynomial, analyser.roots,
                                       {std::bind_front(ShowProgress, std::ref(analyser.pc)),
                                        std::bind_front(ConvergenceDialog, std::ref(analyser.pc))});
    // Each root in z becomes P roots, after one at 0 per step of offset: with P = 2 and offset 1,
    // a root at 4 gives 0, 2 and -2.
    return IsInZ(named.kind) ? MapRootsToPhasePlane(roots, named.polynomial.phase_offset,
                                                    analyser.settings.phases)
                             : roots;
}

void AskRootParameters(Analyser& analyser) {
    Pc& pc = analyser.pc;
    RootSettings& settings = analyser.roots;
    AskReal(pc, "\nInitial tolerance for error in root", settings.error_tolerance);
    AskReal(pc, "Initial tolerance for magnitudes", settings.magnitude_tolerance);
    AskReal(pc, "Initial real part approximation for root", settings.estimate.re);
    AskReal(pc, "Initial imag part approximation for root", settings.estimate.im);
    // The window is the stored one, so a refused answer is already in the settings; the loop may
    // end only once CanBeDrawn accepts it.
    for (PoleZeroWindow& window = settings.window;;) {
        AskReal(pc, "Minimum imag value in the graph", window.lower_left.im);
        AskReal(pc, "Minimum real value in the graph", window.lower_left.re);
        AskReal(pc, "Graph height", window.height);
        if (CanBeDrawn(window)) break;
        analyser.screen.WriteLine(window.height > 0
                                      ? "[*] That window is too small or too large to be drawn."
                                      : "[*] The height must be above 0.");
    }
    pc.console.WriteLine();
}

void ListRoots(Analyser& analyser, std::string_view name, const RootList& roots) {
    dialog::ColourTextDevice& screen = analyser.screen;
    screen.WriteLine("\n[", name, ": Roots in z^(1/", analyser.settings.phases, "):]\n");
    int number = 0;
    for (const Complex root : roots) {
        screen.Write("z([", FormatInteger(++number, 2), "]):", FixedRealText(root.re));
        // An imaginary part within the error tolerance is taken as 0, and the root is listed as
        // real.
        if (Abs(root.im) > analyser.roots.error_tolerance) {
            screen.Write(FixedRealText(root.im), 'j');
        }
        screen.WriteLine();
        if (number < std::ssize(roots)) PauseAfterPage(analyser.pc, number, kRootsPerPage);
    }
    screen.WriteLine();
}

void RootMenu(Analyser& analyser, const NamedPolynomial& named, const RootList& roots) {
    const bool has_report = analyser.report.IsOpen();
    PlotPoleZero(analyser, named, roots);
    for (;;) {
        analyser.screen.Write("[Root calculation options:]\n\n- change [P]arameters\n",
                              has_report ? "- include roots in [R]eport\n" : "",
                              "- [L]ist roots\n- plot [G]raph\n- [C]ontinue analysis\n");
        switch (analyser.pc.keyboard.ReadChoice(has_report ? "PRLGC" : "PLGC")) {
            case 'P': AskRootParameters(analyser); break;
            case 'R':
                analyser.report.Write(ReportRoots(named.name, roots, analyser.settings.phases));
                analyser.report.Flush();
                analyser.screen.WriteLine("\n[*] Roots written\n");
                break;
            case 'L': ListRoots(analyser, named.name, roots); break;
            case 'G': PlotPoleZero(analyser, named, roots); break;
            default: return;
        }
    }
}

}  // namespace

void ShowRoots(Analyser& analyser, const NamedPolynomial& named) {
    const NetworkPolynomial& polynomial = named.polynomial;
    if (polynomial.Degree() >= 1) {
        const RootList roots = ComputeRoots(analyser, named);
        // Stored after any mapping, so the poles are in z^(1/P), and before RootMenu, which plots
        // at once.
        if (named.kind == PolynomialKind::kDenominator) analyser.analysis.poles = roots;
        RootMenu(analyser, named, roots);
    } else if (polynomial.phase_offset > 0 && !polynomial.IsZero()) {
        // A constant times a power of z^(1/P) has all its roots at 0, one per step of offset.
        analyser.screen.WriteLine("\n[", polynomial.phase_offset, "] roots at z^(1/",
                                  analyser.settings.phases, ")=0");
    } else {
        analyser.screen.WriteLine("\n[*] No roots to compute");
    }
}

}  // namespace ohmwork::varnel
