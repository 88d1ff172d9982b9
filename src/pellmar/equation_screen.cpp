/*
 * Holds the windows in which a network equation is typed in, loaded, listed and solved for its
 * poles and zeros. Typed and loaded equations both arrive as a Result and pass through Adopt,
 * which alone replaces the caller's equation, so a failed entry leaves the old one in place. While
 * typing, the first failure is carried outward and the later questions are skipped. The view,
 * poles and zeros windows take the equation as const and do not change it.
 */
#include "pellmar/equation_screen.h"

#include "pellmar/equation_text.h"
#include "pellmar/roots.h"
#include "platform/console/line_input.h"
#include "platform/numbers/number_text.h"
#include "platform/system/files.h"

namespace ohmwork::pellmar {
namespace {

constexpr int kLongestFileName = 79;

// Clears the window first, so a degree asked for again does not pile up below the earlier answer.
Result<int> AskDegree(Pc& pc, Side side, int highest) {
    pc.console.Clear();
    const std::string prompt = Concat(" Enter the degree of the ", NameOf(side), ": ");
    return ParseDegree(side, AskWord(pc, prompt), highest);
}

// Asks again for as long as the degree is valid but too low. After a numerator of degree 2, an
// answer of 2 brings the error window and the question once more, and 3 is accepted.
Result<int> AskDenominatorDegree(Desktop& desktop, int numerator_degree) {
    for (;;) {
        auto degree = AskDegree(desktop.pc, Side::kDenominator, kHighestDegree);
        // A failed parse leaves the loop at once and reaches the user through Adopt, unlike a
        // degree that is too low.
        if (!degree || *degree > numerator_degree) return degree;
        ErrorWindow(desktop, "Degree of denominator must be greater than that of numerator");
    }
}

// Takes the degree as a Result so that a failure passes straight through, before any coefficient
// is asked for.
Result<Coefficients> AskCoefficients(Pc& pc, Side side, const Result<int>& degree) {
    if (!degree) return Failure{degree.error()};
    pc.console.WriteLine();
    // The parser decides which powers to ask for and in what order; the callback just puts the
    // question for the power it is given.
    return ParseCoefficients(side, *degree,
                             [&pc](int power) { return AskWord(pc, Concat(" S^", power, ": ")); });
}

Result<NetworkEquation> AskEquation(Desktop& desktop) {
    Pc& pc = desktop.pc;
    // The denominator must be left a higher degree.
    const auto numerator =
        AskCoefficients(pc, Side::kNumerator, AskDegree(pc, Side::kNumerator, kHighestDegree - 1));
    // The denominator's questions need the numerator's degree, so nothing more is asked without a
    // numerator.
    if (!numerator) return Failure{numerator.error()};
    const auto denominator =
        AskCoefficients(pc, Side::kDenominator, AskDenominatorDegree(desktop, Degree(*numerator)));
    if (!denominator) return Failure{denominator.error()};
    return NetworkEquation{*numerator, *denominator};
}

// Assigns numerator and denominator together, so the equation is never a mixture of old and new
// parts.
void Adopt(Desktop& desktop, const Result<NetworkEquation>& offered, NetworkEquation& equation) {
    if (offered) {
        equation = *offered;
    } else {
        ErrorWindow(desktop, offered.error());
    }
}

void LoadNamedFile(Desktop& desktop, const std::string& name, NetworkEquation& equation) {
    if (const auto text = ReadTextFile(name)) {
        // The file was read, but its contents may still fail to parse; Adopt then shows that error
        // and keeps the old equation.
        Adopt(desktop, ParseNetworkEquationFile(*text), equation);
    } else if (FileExists(name) || DirectoryExists(name)) {
        ErrorWindow(desktop, "That is not a file that can be read");
    } else {
        desktop.pc.console.Write("\nFile ", name, " does not exist.");
        // The message is in the file window, which the caller closes on return, so the key wait
        // gives time to read it.
        desktop.pc.keyboard.ReadKey();
    }
}

std::string Listing(std::string_view heading, const Coefficients& coefficients) {
    std::string lines = Concat(heading, '\n');
    // The index is the power of S, so the constant term comes first. Degree 2 gives three lines,
    // S^0 to S^2.
    for (int k = 0; k <= Degree(coefficients); ++k) {
        lines += Concat("  S^", k, '=', FormatScientific(coefficients[k]), '\n');
    }
    return lines;
}

// A root may lie beyond the range of the coefficients.
std::string RootPart(Wide value) {
    return FormatScientific(static_cast<double>(value), Format48::kDecimals,
                            Format48::kExponentDigits);
}

// Serves both poles and zeros; they differ in the polynomial, the wording and the frame colour.
void RootsWindow(Desktop& desktop, const Coefficients& coefficients, std::string_view kind,
                 Colour frame_colour) {
    Console& console = desktop.pc.console;
    // The window grows by a row for each degree, to leave room for one more root: degree 2 ends at
    // row 15, degree 3 at row 16.
    OpenNetworkWindow(desktop, {20, 8, 60, Degree(coefficients) + 13},
                      Concat(' ', kind, " of Equation "), frame_colour);
    console.WriteLine(" The ", LowerCase(kind), " of the equation are: \n");
    // The search for roots can fail, and then one line says so in place of the list.
    if (const auto roots = RootProcedure(coefficients)) {
        for (const ComplexNumber root : *roots) {
            console.WriteLine('(', RootPart(root.real()), ',', RootPart(root.imag()), ')');
        }
    } else {
        console.WriteLine(' ', kNoConvergence);
    }
    CloseAfterKey(desktop);
}

}  // namespace

void EnterNetworkEquation(Desktop& desktop, NetworkEquation& equation, int plotting_number) {
    OpenNetworkWindow(desktop, {20, 7, 64, 21}, Concat(" Equation ", plotting_number, ' '), kBlue);
    // Any error is reported while the entry window is still open, and the window closes whether or
    // not an equation was adopted.
    Adopt(desktop, AskEquation(desktop), equation);
    CloseNetworkWindow(desktop);
}

void LoadNetworkEquationFile(Desktop& desktop, NetworkEquation& equation) {
    OpenNetworkWindow(desktop, {15, 8, 70, 15}, " File Window ", kRed);
    desktop.pc.console.Write("\nEnter name of file to load: ");
    const std::string name = ReadLine(desktop.pc, kLongestFileName);
    // An empty name cancels the loading: the window closes and the equation stays as it was.
    if (!name.empty()) LoadNamedFile(desktop, name, equation);
    CloseNetworkWindow(desktop);
}

void ViewNetworkEquation(Desktop& desktop, const NetworkEquation& equation) {
    Console& console = desktop.pc.console;
    // The row at which the window would end if both lists were shown together: degrees 2 and 3
    // give 2 + 3 + 10 = 15.
    const int bottom = Degree(equation.numerator) + Degree(equation.denominator) + 10;
    OpenNetworkWindow(desktop, {20, 3, 60, std::min(bottom, kTextRows)}, " Current Equation ",
                      kRed);
    console.WriteLine(Listing(" The Numerator is: ", equation.numerator));
    // Tests the height wanted, not the clipped one. When the window had to be cut to the screen,
    // the lists take turns: the numerator waits for a key and is cleared to make room for the
    // denominator.
    if (bottom > kTextRows) {
        console.Write(" (press any key for the denominator)");
        desktop.pc.keyboard.ReadKey();
        console.Clear();
    }
    console.Write(Listing(" The Denominator is: ", equation.denominator));
    CloseAfterKey(desktop);
}

// The poles are the roots of the denominator.
void PolesWindow(Desktop& desktop, const NetworkEquation& equation) {
    RootsWindow(desktop, equation.denominator, "Poles", kBlue);
}

// The zeros are the roots of the numerator, which may have a lower degree and so a shorter window.
void ZerosWindow(Desktop& desktop, const NetworkEquation& equation) {
    RootsWindow(desktop, equation.numerator, "Zeros", kRed);
}

}  // namespace ohmwork::pellmar
