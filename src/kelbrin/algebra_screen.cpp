/*
 * Carries out the commands that compute polynomials from A and B, or from a chosen degree, and
 * leave them in R and Q. As a rule a command works out its result first and passes it whole to
 * PutInR or PutInQ, which store it and then show it. If the computation throws, the register
 * therefore keeps its old value. A and B are only read, so further commands can work on the same
 * sources.
 */
#include "kelbrin/algebra_screen.h"

#include "kelbrin/dialog_screen.h"
#include "kelbrin/register_screen.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::kelbrin {
namespace {

struct BilinearType {
    std::string_view row;
    BilinearMap map;
};

// The three numbers p, q, r of a map fit its row when read as (p x + q)/(x + r). Row 3 gives (-x -
// 1)/(x - 1), which equals (1 + x)/(1 - x). A row's position must match the number in its text.
constexpr std::array kBilinearTypeTable{
    BilinearType{"       1:    (x + 1)/(x - 1)                                     ", {1, 1, -1}},
    BilinearType{"       2:    (1 - x)/(1 + x)    e.g. for digital filter design   ", {-1, 1, 1}},
    BilinearType{"       3:    (1 + x)/(1 - x)    e.g. for stability testing       ", {-1, -1, -1}},
    BilinearType{"       4:    (x - 1)/(x + 1)                                     ", {1, -1, 1}},
};

struct FilterFamily {
    std::string_view prompt;
    std::string_view heading;
    // The limit that is enforced. The prompt states it only as text, so the two must be changed
    // together: "< 21" goes with 20.
    int highest_degree;
    Polynomial (*of_degree)(int);
};

constexpr FilterFamily kBessel{" Bessel Polynomial; enter degree ( < 21) ",
                               " Bessel Polynomial, degree ", 20, Bessel};
constexpr FilterFamily kChebychev{" Chebychev Polynomial; enter degree ( < 28) ",
                                  " Chebychev Polynomial Type I, degree ", 27, Chebychev};

void PutInR(Pc& pc, Calculator& calculator, Polynomial result, std::string_view heading = "") {
    calculator.r = std::move(result);
    pc.console.Clear();
    pc.console.Write(heading);
    ShowResultR(pc, calculator);
}

void PutInQ(Pc& pc, Calculator& calculator, Polynomial result) {
    calculator.q = std::move(result);
    pc.console.Clear();
    ShowQuotientQ(pc, calculator);
}

void RunFilterCommand(Pc& pc, Calculator& calculator, const FilterFamily& family) {
    pc.console.Clear();
    pc.console.SetTextColour(ColourScheme::kHeading);
    const int degree = PromptIntegerInRange(pc, family.prompt, 2, family.highest_degree);
    pc.console.Clear();
    pc.console.WriteLine(family.heading, FormatInteger(degree, 2));
    PutInR(pc, calculator, family.of_degree(degree));
}

int ChooseBilinearType(Pc& pc) {
    pc.console.Clear();
    pc.console.WriteLine(" Bilinear Transformation:  \n");
    for (const BilinearType& type : kBilinearTypeTable)
        WriteIn(pc, ColourScheme::kHighlight, type.row, '\n');
    WriteIn(pc, ColourScheme::kA, '\n');
    return PromptIntegerInRange(pc, "     Which one ?  ", 1, kBilinearTypeTable.size());
}

}  // namespace

void AddABCommand(Pc& pc, Calculator& calculator) {
    PutInR(pc, calculator, Sum(calculator.a, calculator.b));
}

void SubtractABCommand(Pc& pc, Calculator& calculator) {
    PutInR(pc, calculator, Sum(calculator.a, Scaled(calculator.b, -1)));
}

void MultiplyABCommand(Pc& pc, Calculator& calculator) {
    // The degree of a product is the sum of the degrees of its factors, so one that is too large
    // is refused before any work is done, and R stays as it was.
    if (Degree(calculator.a) + Degree(calculator.b) > kHighestDegree) {
        pc.console.WriteLine(" Multiplication of A and B NOT POSSIBLE !! ");
        pc.console.WriteLine(" degree of product polynomial exceeds",
                             FormatInteger(kHighestDegree, 3));
        return PressAnyKeyPause(pc);
    }
    PutInR(pc, calculator, Product(calculator.a, calculator.b));
}

void DivideABCommand(Pc& pc, Calculator& calculator) {
    const auto division = LongDivision(calculator.a, calculator.b);
    // There is no result when the coefficient of B at its highest power is 0, because long
    // division divides by it. R then takes A, and Q keeps its old contents.
    if (!division) {
        calculator.r = calculator.a;
        WriteIn(pc, ColourScheme::kWarning, " FAIL - due to zero coefficient of X^",
                FormatInteger(Degree(calculator.b), 2), " in B\n");
        pc.console.SetTextColour(ColourScheme::kA);
        return PressAnyKeyPause(pc);
    }
    calculator.r = division->remainder;
    // The quotient has to be shown first: PutInQ clears the console and would wipe out a remainder
    // already on it.
    PutInQ(pc, calculator, division->quotient);
    pc.console.WriteLine();
    ShowResultR(pc, calculator);
}

void ScaleACommand(Pc& pc, Calculator& calculator) {
    pc.console.WriteLine(" Enter scale factor ");
    // The factor is kept in the calculator, so the next scaling hands it to ReadRealEntry. It is
    // stored before the product is computed and stays even if that throws.
    calculator.scale_factor = ReadRealEntry(pc, calculator.scale_factor);
    PutInR(pc, calculator, Scaled(calculator.a, *calculator.scale_factor));
}

void EvenOddCommand(Pc& pc, Calculator& calculator) {
    pc.console.WriteLine("  Even and Odd parts of Polynomial A  ");
    WriteIn(pc, ColourScheme::kHeading,
            "      R ← even part of A  \n      Q ← odd  part of A \n"_cp);
    pc.console.SetTextColour(ColourScheme::kA);
    // Both result registers are about to be overwritten, so without a yes R and Q are left alone.
    // For A = 1 + 2x + 3x^2, R becomes 1 + 3x^2 and Q becomes 2x.
    if (!ReadYesNoKey(pc, " Are you sure you want this (Y/N) ? ")) return;
    PutInR(pc, calculator, EvenPart(calculator.a));
    PutInQ(pc, calculator, OddPart(calculator.a));
}

void BilinearCommand(Pc& pc, Calculator& calculator) {
    const int type = ChooseBilinearType(pc);
    // Types count from 1 and the table from 0, so type 3 uses the entry at index 2. The range
    // given to the prompt keeps the index inside the table.
    PutInR(pc, calculator, Bilinear(calculator.a, kBilinearTypeTable[type - 1].map),
           Concat("            Type ", type, " bilinear transformation\n"));
}

void ReverseACommand(Pc& pc, Calculator& calculator) {
    // The coefficients change places end for end: 1 + 2x + 3x^2 becomes 3 + 2x + x^2.
    PutInR(pc, calculator, Reversed(calculator.a),
           " Reciprocal polynomial of A written to R and displayed\n");
}

void BesselCommand(Pc& pc, Calculator& calculator) { RunFilterCommand(pc, calculator, kBessel); }

void ChebychevCommand(Pc& pc, Calculator& calculator) {
    RunFilterCommand(pc, calculator, kChebychev);
}

}  // namespace ohmwork::kelbrin
