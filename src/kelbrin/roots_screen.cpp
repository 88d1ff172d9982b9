/*
 * Finds the roots of A, lists them in a window, and offers their second-order factors and a
 * printout. RootsOfACommand opens the box and redraws the command diagram afterwards, while
 * RunRootsDialog leads through the questions between. Factors the user selects are multiplied one
 * by one into Q. Much of the code keeps track of the cursor, because several windows overlap and
 * the listing must resume where it stopped.
 */
#include "kelbrin/roots_screen.h"

#include "kelbrin/dialog_screen.h"
#include "kelbrin/listing_text.h"
#include "kelbrin/mimic_screen.h"
#include "kelbrin/printer_screen.h"
#include "kelbrin/roots.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::kelbrin {
namespace {

constexpr Rect kRootsBox{10, 4, 70, 23};
constexpr Rect kFactorsWindow{10, 7, 70, 23};
constexpr Rect kOfferWindow{13, 3, 67, 7};
constexpr Rect kRowsUnderOffer{10, 6, 70, 7};  // their ends would stick out
constexpr Rect kInversionWindow{9, 7, 71, 7};

void WarnOfPoorConvergence(Console& console) { console.Write(kPoorConvergenceWarning); }

// The line of a large root wraps.
int RowsTaken(const std::vector<Root>& roots) {
    // Rounds up by whole rows; a line exactly as wide as the window counts as two.
    int rows = 0;
    for (const Root root : roots) rows += 1 + Length(RootLine(root)) / kRootsBox.Width();
    return rows;
}

// A long list would scroll the warning out of the window, so there it follows the roots.
void ListRootsWithRadius(Console& console, const RootEstimates& found) {
    constexpr int kRowsUnderWarning = 13;
    const bool long_list = RowsTaken(found.roots) > kRowsUnderWarning;
    // Completes the "step " that RunRootsDialog has just written, so the cursor must not move in
    // between. No number appears if no sweep moved the estimates.
    if (found.steps > 0) console.Write(FormatInteger(found.steps, 3));
    if (!found.converged && !long_list) {
        console.MoveTo(1, 3);
        WarnOfPoorConvergence(console);
    }
    console.WriteLine("\n  Roots: ");
    for (const Root root : found.roots) console.WriteLine(RootLine(root));
    if (!found.converged && long_list) WarnOfPoorConvergence(console);
}

// The factors window starts one row lower, so the cursor comes back onto the last question.
bool OfferFactorSelection(Pc& pc) {
    // Taken before the other windows are cleared, and limited to the height of the factors window
    // so that the later move stays inside it.
    const int row = std::min(pc.console.Row(), kFactorsWindow.Height());
    ClearWindow(pc, kRowsUnderOffer, ColourScheme::kQ);
    ClearWindow(pc, kOfferWindow, ColourScheme::kB);
    pc.console.Write(
        "\n"
        "       Second-order factors may be selected and\n"
        "        multiplied together into polynomial Q \n");
    const bool selecting = ReadYesNoKey(pc, "   Do you wish to select any (Y/N) ? ");
    pc.console.Write("\n        ************************************** ");
    SelectWindow(pc, kFactorsWindow, ColourScheme::kQ);
    pc.console.MoveTo(1, row);
    pc.console.ClearToEndOfLine();
    return selecting;
}

// "RHP" is black: the grey of a secondary warning would vanish in this window.
void ShowConjugateFactor(Pc& pc, ConjugatePairFactor factor) {
    pc.console.Write(FactorLine(factor));
    if (IsInRightHalfPlane(factor)) {
        pc.console.Write("  RHP ");
    } else {
        WriteIn(pc, ColourScheme::kHeading, "  LHP ");
    }
    WriteIn(pc, kBlack, '\n');
}

void SelectConjugateFactor(Pc& pc, Polynomial& q, ConjugatePairFactor factor) {
    // The question and the inversion window both move the cursor and may change the window, so the
    // state is saved here and restored on either answer, ready for the next factor.
    const ConsoleState listing = pc.console.State();
    pc.console.MoveTo(10, 16);
    if (ReadYesNoKey(pc, "      Select this one (Y/N) ?")) {
        ClearWindow(pc, kInversionWindow, ColourScheme::kA);
        if (ReadYesNoKey(pc, "    Invert root-pair with respect to unit circle (Y/N) ?")) {
            // The pair is replaced by its reciprocals: c0 = 4 and c1 = 2 become 0.25 and 0.5.
            factor = Inverted(factor);
        }
        pc.console.Clear();
        // The factor is given constant term first with a leading 1, so each selection raises the
        // degree of Q by two.
        q = Product(q, {factor.c0, factor.c1, 1});
    }
    pc.console.Restore(listing);
}

void ListConjugateFactors(Pc& pc, Polynomial& q, const std::vector<Root>& roots) {
    const bool selecting = OfferFactorSelection(pc);
    // The product starts from 1. Declining the offer keeps the old Q, but accepting it and then
    // selecting nothing leaves Q as the constant 1.
    if (selecting) q = {1};
    pc.console.WriteLine("Second-order factors from complex-conjugate pairs :");
    for (const ConjugatePairFactor factor : ConjugateFactors(roots)) {
        ShowConjugateFactor(pc, factor);
        if (selecting) SelectConjugateFactor(pc, q, factor);
    }
    pc.console.Write("               no more conjugate pairs found              ");
}

void RunRootsDialog(Pc& pc, Calculator& calculator) {
    pc.console.WriteAt(21, 1, "step ");
    // Must come before RootFinder, which divides all the coefficients by this one.
    if (calculator.a.back() == 0) {
        return pc.console.WriteAt(10, 10, " Highest power of A must not be zero !!\n");
    }
    const RootEstimates found = RootFinder(calculator.a);
    ListRootsWithRadius(pc.console, found);
    if (ReadYesNoKey(pc, "Show second-order factors from conjugate pairs (Y/N)?")) {
        ListConjugateFactors(pc, calculator.q, found.roots);
    }
    PauseInBox(pc);
    pc.console.Clear();

    const bool printing = ReadYesNoKey(pc, "     Do you wish to print the roots (Y/N) ?          ");
    pc.console.Write('\n', Repeated(' ', 57));
    if (printing) PrintRoots(pc, calculator, found);
}

}  // namespace

void RootsOfACommand(Pc& pc, Calculator& calculator) {
    OpenTitledBox(pc, " roots window ", ColourScheme::kQ, kRootsBox);
    RunRootsDialog(pc, calculator);
    PauseInBox(pc);
    // Reached after the early return for a zero leading coefficient as well, so the command
    // diagram comes back in that case too.
    pc.console.SetBackground(ColourScheme::kA);
    pc.console.Clear();
    DrawMimicMenu(pc);
}

}  // namespace ohmwork::kelbrin
