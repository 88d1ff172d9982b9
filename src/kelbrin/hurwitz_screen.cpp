/*
 * Tests register A and reports the verdict in words. The sign condition is checked first, and only
 * a polynomial that meets it goes on to the Routh count, whose result ShowVerdict prints.
 */
#include "kelbrin/hurwitz_screen.h"

#include "kelbrin/dialog_screen.h"
#include "kelbrin/hurwitz.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::kelbrin {
namespace {

void ShowVerdict(Console& console, const HurwitzVerdict& verdict) {
    for (int i = 0; i < verdict.zero_elements; ++i)
        console.WriteLine("         probable j-axis zero ");
    console.Write("\n\n");
    // Zero elements alone are enough for the second answer. For 1 + x + x^2 + x^3, with zeros at
    // -1 and on the j-axis, two j-axis lines appear and then NOT Hurwitz with 0 RHP zeros.
    if (verdict.IsHurwitz()) {
        console.WriteLine("                 Polynomial is Hurwitz (no RHP zeros) ");
    } else {
        console.WriteLine("              Polynomial is NOT Hurwitz ");
        console.WriteLine("                Estimated no. of RHP zeros = ",
                          FormatInteger(verdict.rhp_zeros, 2));
    }
}

}  // namespace

void HurwitzTest(Pc& pc, Calculator& calculator) {
    pc.console.Clear();
    pc.console.WriteLine("\n                           Hurwitz test of A   ");
    WriteIn(pc, ColourScheme::kQ,
            "        A Hurwitz polynomial has no right half plane zeros   \n"
            "           j-axis zeros can cause inconsistent messages      \n");
    pc.console.SetTextColour(ColourScheme::kA);
    // CountRhpZeros requires this condition, so it must not be called without the test.
    if (HasCoefficientsOfOneSign(calculator.a)) {
        ShowVerdict(pc.console, CountRhpZeros(calculator.a));
    } else {
        pc.console.WriteLine(" Not a Hurwitz polynomial:   ");
        pc.console.WriteLine("   there are missing coefficients or sign-changes");
    }
    PressAnyKeyPause(pc);
}

}  // namespace ohmwork::kelbrin
