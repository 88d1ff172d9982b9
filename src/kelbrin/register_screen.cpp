/*
 * Runs the dialogues that enter, list, evaluate, clear, alter and copy the calculator's
 * polynomials, and the one that sets their display format. Most commands first have the user
 * choose a register, then work on it through the reference inside ChosenRegister, so an assignment
 * there changes the register at once. A polynomial may arrive with no coefficients after a
 * constant division, and the commands that list, copy or alter one turn it into {0} first.
 * Listings share ListTerms, and the two save commands share SaveResult.
 */
#include "kelbrin/register_screen.h"

#include "kelbrin/dialog_screen.h"
#include "kelbrin/listing_text.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::kelbrin {
namespace {

// From this degree a listing needs the blank line under its heading for its terms.
constexpr int kCrowdedDegree = 25;

// The row is the menu line, and the name is what follows "present setting is:".
struct FormatChoice {
    std::string_view row;
    DisplayFormat format;
    std::string_view name;
};

// The order must match the numbers in the rows, since choice n picks element n - 1. The widths 12,
// 15, 9 and 5 must stay distinct, because the present setting is recognised by its width alone.
constexpr std::array kDisplayFormatTable{
    FormatChoice{
        "    1:  default:  3 coefficients per line, 6 decimal digits", {3, 6, 12}, " default"},
    FormatChoice{
        "    2:  long:     3 coefficients per line, 9 decimal digits", {3, 9, 15}, " long"},
    FormatChoice{
        "    3:  short:    4 coefficients per line, 2 decimal digits", {4, 2, 9}, " short"},
    FormatChoice{
        "    4:  integer:  5 coefficients per line, decimal digits hidden", {5, 0, 5}, " integer"},
};

// What tells the saving of R from that of Q.
struct SavedRegister {
    char letter;
    // A pointer to member, so that one routine can read either register out of whichever
    // calculator it is given.
    Polynomial Calculator::*polynomial;
    Colour report_colour;
    std::string_view report_indent;
};

// The values are the numbers of the menu in AskAlteration, whose answer is converted directly; a
// new entry needs the same number there and a wider prompt range.
enum class Alteration { kChangeSign = 1, kAdd, kReplace };

// The terms appear in whatever colour the caller left, and the colour is reset only after them,
// before the wait for a key.
void ListTerms(Pc& pc, const Polynomial& p, DisplayFormat format) {
    if (Degree(p) < kCrowdedDegree) pc.console.WriteLine();
    pc.console.Write(TermsText(p, format));
    pc.console.SetTextColour(ColourScheme::kA);
    PressAnyKeyPause(pc);
}

// The blanks rub out the question that stands on the next line.
void Abandon(Pc& pc, std::string_view message) {
    pc.console.WriteLine('\n', message, Repeated(' ', 29));
    PressAnyKeyPause(pc);
}

Alteration AskAlteration(Pc& pc, char letter, int power, Real48 value) {
    pc.console.Clear();
    pc.console.WriteLine("  Polynomial  ", letter);
    pc.console.WriteLine("   present value of power", FormatInteger(power, 3),
                         " is  :  ", FormatFixed(value, 13, 9));
    pc.console.Write(
        "        1:    change sign of this coefficient  \n"
        "        2:    add to present value             \n"
        "        3:    enter new value                  \n");
    return Alteration{PromptIntegerInRange(pc, " Enter choice ", 1, 3)};
}

// Works on its own copy of the value, so the register changes only when the caller stores the
// result. A "no" does not go back to the start: 5 with 2 added gives 7, and if that is refused the
// next pass begins from 7.
Real48 AskNewCoefficient(Pc& pc, char letter, int power, Real48 value,
                         std::optional<Real48>& addend) {
    do {
        switch (AskAlteration(pc, letter, power, value)) {
            case Alteration::kChangeSign: value = -value; break;
            case Alteration::kAdd:
                pc.console.WriteLine(" Enter value to add:  ");
                // The addend belongs to the caller and outlives this coefficient, so the last
                // amount added is handed to the next entry, even for another power.
                addend = ReadRealEntry(pc, addend);
                value += *addend;
                break;
            case Alteration::kReplace:
                pc.console.WriteLine("   new value required:  ");
                value = ReadRealEntry(pc, value);
                break;
        }
        pc.console.WriteLine("   new value of power", FormatInteger(power, 3),
                             " is :", FormatFixed(value, 13, 9));
    } while (!ReadYesNoKey(pc, " Is this correct (Y/N) ? "));
    return value;
}

// Copies R or Q into a register of the user's choice. R is refused as a target for both sources,
// and the test for it comes first, so no question about overwriting is asked in that case.
void SaveResult(Pc& pc, Calculator& calculator, const SavedRegister& source) {
    const ChosenRegister target = ChooseSourceRegister(pc, calculator);
    if (target.letter == 'R') pc.console.Write("\n ", source.letter, " cannot be copied to R  ");
    if (target.letter == 'R' || !ConfirmOverwrite(pc, target))
        return Abandon(pc, " Command abandoned");
    // The target is const but its polynomial is a reference, so this writes to the register
    // itself. OrZero keeps an empty remainder from being stored as a polynomial without
    // coefficients.
    target.polynomial = OrZero(calculator.*source.polynomial);
    pc.console.WriteLine(" polynomial ", target.letter, " overwritten ! ");
    WriteIn(pc, source.report_colour, source.report_indent, "polynomial ", source.letter,
            " copied into polynomial ", target.letter, '\n');
    PressAnyKeyPause(pc);
}

}  // namespace

void ShowResultR(Pc& pc, const Calculator& calculator) {
    WriteIn(pc, ColourScheme::kR, "  Polynomial R : ");
    ListTerms(pc, calculator.r, calculator.format);
}

void ShowQuotientQ(Pc& pc, const Calculator& calculator) {
    WriteIn(pc, ColourScheme::kQ, "  Polynomial Q : ");
    ListTerms(pc, calculator.q, calculator.format);
}

void GetPolynomialCommand(Pc& pc, Calculator& calculator) {
    const ChosenRegister target = ChooseSourceRegister(pc, calculator);
    pc.console.WriteLine(" Polynomial entry of polynomial ", target.letter);
    const bool confirmed = ConfirmOverwrite(pc, target);
    // Set before the answer is tested, so the cancelling message takes the register's colour as
    // well.
    pc.console.SetTextColour(target.colour);
    if (!confirmed) return Abandon(pc, " command cancelled");

    pc.console.Clear();
    pc.console.Write(" Polynomial ", target.letter);
    const int degree = PromptIntegerInRange(pc, ":    enter degree: ", 0, kHighestDegree);
    pc.console.WriteLine(" Enter coefficients (", FormatInteger(degree + 1, 2),
                         " of them) starting with the constant term ");
    // The entries are gathered here and stored after the last one, so the register keeps its old
    // contents until then. Degree 2 asks for 3 coefficients, and a leading zero is accepted and
    // still counts for the degree.
    Polynomial entered(degree + 1);
    for (int k = 0; k <= degree; ++k) {
        pc.console.Write("  ", target.letter, '[', FormatInteger(k, 2), "] = ");
        entered[k] = ReadRealEntry(pc, entered[k]);
    }
    target.polynomial = entered;
}

void ShowPolynomialCommand(Pc& pc, Calculator& calculator) {
    const ChosenRegister source = ChooseSourceRegister(pc, calculator);
    pc.console.Write(" Polynomial ", source.letter, " : ");
    ListTerms(pc, OrZero(source.polynomial), calculator.format);
}

void EvaluatePolynomialCommand(Pc& pc, Calculator& calculator) {
    pc.console.WriteLine(" Polynomial evaluation at a real point ");
    const ChosenRegister source = ChooseSourceRegister(pc, calculator);
    // Kept outside the loop, so that each entry after the first is offered the previous point.
    std::optional<Real48> x;
    for (bool again = true; again;) {
        pc.console.WriteLine("         Enter value of X :          ");
        x = ReadRealEntry(pc, x);
        // No OrZero is needed, as Evaluate returns 0 when there are no coefficients.
        pc.console.WriteLine(" Value of ", source.letter, " is ",
                             FormatFixed(Evaluate(source.polynomial, *x), 13, 9));
        again = ReadYesNoKey(pc, " Calculate another value (Y/N) ? ");
        pc.console.Clear();
    }
}

void ClearPolynomialCommand(Pc& pc, Calculator& calculator) {
    const ChosenRegister target = ChooseSourceRegister(pc, calculator);
    pc.console.WriteLine("Polynomial ", target.letter);
    // Clearing leaves the constant 0, not an empty vector, so the register still has degree 0.
    if (ReadYesNoKey(pc, " Really clear (Y/N) ? ")) target.polynomial = {0};
}

void ModifyCoefficientCommand(Pc& pc, Calculator& calculator) {
    const ChosenRegister target = ChooseSourceRegister(pc, calculator);
    Polynomial& p = target.polynomial;
    // Without this an empty register would have degree -1, and the prompt below would ask for a
    // power from 0 to -1.
    p = OrZero(p);
    pc.console.WriteLine(" Changing polynomial ", target.letter, " : ");
    std::optional<Real48> addend;
    for (bool again = true; again;) {
        pc.console.WriteLine(" Which coefficient do you wish to alter ? ");
        const int power = PromptIntegerInRange(pc, "    Power of : ", 0, Degree(p));
        // Each accepted value is stored at once. The powers offered end at the present degree, so
        // this command can neither raise the degree nor lower it, even when the leading
        // coefficient becomes 0.
        p[power] = AskNewCoefficient(pc, target.letter, power, p[power], addend);
        again = ReadYesNoKey(pc, " Do you wish to change any more coefficients (Y/N) ? ");
        pc.console.Clear();
    }
}

void SaveRCommand(Pc& pc, Calculator& calculator) {
    SaveResult(pc, calculator, {'R', &Calculator::r, ColourScheme::kA, "        "});
}

void SaveQCommand(Pc& pc, Calculator& calculator) {
    SaveResult(pc, calculator, {'Q', &Calculator::q, ColourScheme::kB, "            "});
}

void ScreenFormatCommand(Pc& pc, Calculator& calculator) {
    // One past the table, so 5 for its four formats; the printed exit row must carry the same
    // number.
    constexpr int kExit = kDisplayFormatTable.size() + 1;
    for (;;) {
        pc.console.Clear();
        pc.console.WriteLine(" Option to set screen display format for polynomials:");
        std::string_view present;
        for (const FormatChoice& choice : kDisplayFormatTable) {
            pc.console.WriteLine(choice.row);
            if (choice.format.width == calculator.format.width) present = choice.name;
        }
        WriteIn(pc, ColourScheme::kR, "    5:  exit with present setting\n");
        WriteIn(pc, ColourScheme::kB, " present setting is:", present, '\n');
        pc.console.SetTextColour(ColourScheme::kA);
        const int number = PromptIntegerInRange(pc, "  Enter choice:  ", 1, kExit);
        if (number == kExit) return;
        // The loop goes round again after a choice, so the menu shows the new setting by name
        // before the user leaves.
        calculator.format = kDisplayFormatTable[number - 1].format;
    }
}

}  // namespace ohmwork::kelbrin
