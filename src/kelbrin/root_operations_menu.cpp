/*
 * Applies a series of root transformations to a copy of polynomial A held in R. The command loop
 * shows the menu, passes R to the chosen operation and lists the result, until the exit is chosen.
 * Operations accumulate: scaling by 2 and then decreasing by 1 takes a root of 3 to 5. One that
 * cannot be done reports why and leaves R as it was.
 */
#include "kelbrin/root_operations_menu.h"

#include "kelbrin/dialog_screen.h"
#include "kelbrin/register_screen.h"

namespace ohmwork::kelbrin {
namespace {

// The values are the menu's numbers, 1 to 7, because the prompt's answer is converted directly.
enum class RootOperation {
    kNegate = 1,
    kScale,
    kDecrease,
    kInvert,
    kNormaliseHighest,
    kNormaliseConstant,
    kExit
};

RootOperation RootOperationsMenu(Pc& pc) {
    pc.console.Clear();
    pc.console.WriteLine("               Root operations on polynomial A  ");
    WriteIn(pc, ColourScheme::kQ,
            "      A is copied to R and all operations are performed upon R \n");
    WriteIn(pc, ColourScheme::kB,
            "       1:    Change signs of all roots.              r  ->  -r  \n"
            "       2:    Scale all roots by k.                   r  ->  kr  \n"
            "       3:    Decrease all roots by (real) amount d.\n"
            "       4:    Invert all roots.                       r  ->  1/r \n"
            "       5:    Normalise (make highest-power coefficient unity)   \n"
            "       6:    Normalise (make constant term unity)               \n");
    WriteIn(pc, ColourScheme::kR,
            "       7:    EXIT with result in polynomial R, and A unchanged  \n");
    pc.console.SetTextColour(ColourScheme::kA);
    return RootOperation{PromptIntegerInRange(pc, "     Which one ?  ", 1, 7)};
}

void Refuse(Pc& pc, std::string_view reason) {
    pc.console.WriteLine(reason);
    PressAnyKeyPause(pc);
}

// Changes the sign of the odd powers: x - 2 becomes -x - 2, with its root at -2. For an odd degree
// the leading coefficient changes sign too.
void NegateRoots(Polynomial& r) { r = Stretched(r, -1); }

void ScaleRoots(Pc& pc, Polynomial& r) {
    pc.console.Clear();
    pc.console.WriteLine("               Scaling all roots  \n Enter amount to scale roots by: ");
    r = WithRootsScaled(r, ReadRealEntry(pc));
}

void DecreaseRoots(Pc& pc, Polynomial& r) {
    pc.console.Clear();
    pc.console.WriteLine(
        "           Decreasing all roots    \n Enter amount to decrease roots by: ");
    r = Shifted(r, ReadRealEntry(pc));
}

void InvertRoots(Pc& pc, Polynomial& r) {
    // A zero constant term means a root at 0, which has no inverse; reversed, it would become a
    // zero leading coefficient.
    if (r.front() == 0) return Refuse(pc, " Cannot invert all roots: polynomial has a zero root");
    r = Reversed(r);
}

// Dividing by a constant leaves the roots alone: {4, 2} becomes {2, 1} by its highest power, or
// {1, 0.5} by its constant term.
void NormaliseR(Pc& pc, Polynomial& r, Real48 divisor, std::string_view its_name) {
    if (divisor == 0) return Refuse(pc, Concat(" Cannot normalise: ", its_name, " is zero"));
    r = Divided(r, divisor);
}

}  // namespace

void RootOperationsCommand(Pc& pc, Calculator& calculator) {
    using enum RootOperation;
    Polynomial& r = calculator.r;
    r = calculator.a;
    // The initial value is 0, which is no enumerator, so the menu appears at least once.
    for (RootOperation operation{}; operation != kExit;) {
        operation = RootOperationsMenu(pc);
        switch (operation) {
            case kNegate: NegateRoots(r); break;
            case kScale: ScaleRoots(pc, r); break;
            case kDecrease: DecreaseRoots(pc, r); break;
            case kInvert: InvertRoots(pc, r); break;
            case kNormaliseHighest: NormaliseR(pc, r, r.back(), "highest-power coefficient"); break;
            case kNormaliseConstant: NormaliseR(pc, r, r.front(), "constant term"); break;
            case kExit: break;
        }
        pc.console.Clear();
        // Also reached on exit, so the final R is listed before the command returns.
        ShowResultR(pc, calculator);
    }
}

}  // namespace ohmwork::kelbrin
