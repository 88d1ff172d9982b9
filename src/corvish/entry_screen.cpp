/*
 * Takes new equations from the keyboard or from an input file, and changes the run parameters of a
 * stored one. Either way in, a separate record is filled first and joins the store only when it is
 * complete and its label is free, so a failed entry leaves the store as it was. The keyboard
 * questions follow the line order of an input file, so a change to one order needs the same change
 * in the other. Appending may move the stored records, so no pointer from FindEquationLabel may be
 * kept across it.
 */
#include "corvish/entry_screen.h"

#include "corvish/dialog_screen.h"
#include "corvish/equation_file.h"
#include "corvish/report_text.h"
#include "platform/numbers/number_text.h"
#include "platform/system/files.h"

namespace ohmwork::corvish {
namespace {

constexpr std::string_view kEquationSourceMenuText =
    "                  ╔═════════════════════════════════════╗\n"
    "                  ║ 1 - Read data from input file.      ║\n"
    "                  ║                                     ║\n"
    "                  ║ 2 - Read data from standard input.  ║\n"
    "                  ╚═════════════════════════════════════╝\n"_cp;

constexpr std::string_view kChangeDataMenuText =
    "     ╔═══════════════════════════════════════════╗\n"
    "     ║                                           ║\n"
    "     ║  Enter one number (the one to be changed) ║\n"
    "     ║                                           ║\n"
    "     ║       1 - Initial time                    ║\n"
    "     ║       2 - Step size                       ║\n"
    "     ║       3 - Number of points to be ploted   ║\n"
    "     ║       4 - Number of iteration             ║\n"
    "     ║                                           ║\n"
    "     ╚═══════════════════════════════════════════╝\n"_cp;

// Appends to the record, so the list must be empty at the start. Its length then is the order:
// order 2 asks for C[1] and C[2], and the highest coefficient, C(3), goes into its own field.
void AskCoefficients(Pc& pc, EquationRecord& equation) {
    const int order = AskWhole(pc, "   Enter the order of the equation ->  ", kOrderField);
    pc.console.Write(
        "   Enter the coefficients of the variables starting with\n"
        "   the coefficient of the lowest degree (derivative) term\n");
    for (int i = 1; i <= order; ++i) {
        equation.coefficients.push_back(AskReal(pc, Concat("          C[", i, "] ->  ")));
    }
    // Zero is refused here because the solver divides the other coefficients by this one.
    equation.highest =
        AskReal(pc, "          Highest coefficient ->  ", RealField::kHighestCoefficient);
}

// An equation of order n needs n values. The order is at least 1, so Y(0) is asked for
// unconditionally and the loop adds the n-1 derivatives: order 3 asks for Y(0), Y[1](0) and
// Y[2](0).
RealList AskInitialValues(Pc& pc, int order) {
    RealList values{AskReal(pc, "   Enter the initial value of the function : Y(0) -> ")};
    pc.console.WriteLine("   Enter the initial values of its and its n-1 derivatives :");
    for (int i = 1; i < order; ++i) {
        values.push_back(AskReal(pc, Concat("          Y[", i, "](0) ->  ")));
    }
    return values;
}

DrivingKind AskDrivingKind(Pc& pc) {
    OdeListTextFile(pc, "fctn.dat");
    pc.console.WriteLine();
    // kKindField allows just the numbers from kConstant to kExponential, so the cast gives a named
    // kind.
    return static_cast<DrivingKind>(
        AskWhole(pc, "                       Number of the Driving_function ->  ", kKindField));
}

RealList AskPolynomial(Pc& pc) {
    const int degree =
        AskWhole(pc, "   Enter the degree of the polynomial (up to 10) -> ", kDegreeField);
    pc.console.Write(
        "   Enter the coefficients of the polynomial starting with\n"
        "   the coefficient of the lowest degree term (e.g x^0) :\n");
    // Degree 2 needs three coefficients, p[0] to p[2], hence the extra one. They are stored lowest
    // first, as Horner expects.
    RealList p(degree + 1);
    for (Real48& coefficient : p) coefficient = AskReal(pc, "           -> ");
    return p;
}

// The length of the list must suit the kind, because DrivingFunction reads it by position without
// a check: one value for a constant, degree + 1 for a polynomial, and A then W for the other
// three.
RealList AskDrivingParameters(Pc& pc, DrivingKind kind) {
    if (kind == DrivingKind::kConstant) return {AskReal(pc, "   Enter constant value -> ")};
    if (kind == DrivingKind::kPolynomial) return AskPolynomial(pc);
    const Real48 a = AskReal(pc, "         Enter the constant A -> ");
    const Real48 w = AskReal(pc, "         Enter the constant W -> ");
    return {a, w};
}

void AskRunParameters(Pc& pc, EquationRecord& equation) {
    pc.console.WriteLine();
    // At least 1, since RungeKuttaStep divides the distance between two points by this number.
    equation.iterations =
        AskWhole(pc, "   Enter the number of iteration to be used ->  ", kIterationsField);
    equation.t0 = AskReal(pc, "   Enter the starting time ->  ");
    equation.step = AskReal(pc, "   Enter the step size ->  ");
    // Zero points is a valid answer: the solution then holds just the starting value at t0.
    equation.points = AskWhole(
        pc, "   Enter the number of evaluation_points (between 0 and 100) : ", kPointsField);
}

void ReadEquationFromKeyboard(Pc& pc, EquationStore& store) {
    pc.console.Clear();
    pc.console.WriteLine("   Creating equation #  ", store.size() + 1);
    pc.console.WriteLine("   ══════════════════════ \n"_cp);
    EquationRecord equation;
    equation.label = AskText(pc, "   Enter a label for the equation -> ");
    // Asked before the numbers, so that a label already in use costs the user no further typing.
    // Labels must be unique because the lookup returns the first match, and a second record of the
    // same name could not be reached.
    if (FindEquationLabel(store, equation.label)) {
        pc.console.WriteLine("   An equation with this label already exists.");
        return;
    }
    AskCoefficients(pc, equation);
    // Order() counts the coefficients, so they must be in the record before this call.
    equation.initial_values = AskInitialValues(pc, equation.Order());
    equation.kind = AskDrivingKind(pc);
    // The kind decides which parameters are asked for, so it has to be known first.
    equation.params = AskDrivingParameters(pc, equation.kind);
    AskRunParameters(pc, equation);
    store.push_back(std::move(equation));
}

// A file that cannot be read and a file that cannot be parsed both come back as message text, so
// the caller needs just one way to report them.
Result<EquationRecord> LoadEquation(std::string_view name) {
    const auto text = ReadTextFile(name);
    if (!text) return Failure{Describe(text.error())};
    return ParseEquationInputFile(*text);
}

void ReadEquationInputFile(Pc& pc, EquationStore& store) {
    pc.console.Clear();
    const std::string name = AskText(pc, "\n   Enter file name -> ");
    // A missing file gets a message of its own; one that exists but cannot be read is reported
    // through LoadEquation below.
    if (!FileExists(name)) {
        pc.console.WriteLine("   The file ", name, " does not exist.");
        return;
    }
    const auto equation = LoadEquation(name);
    if (!equation) {
        pc.console.WriteLine("   No equation was read from ", name, ".\n   ", equation.error(),
                             '.');
    } else if (FindEquationLabel(store, equation->label)) {
        pc.console.WriteLine("   An equation with label ", Quoted(equation->label),
                             " already exists.");
    } else {
        store.push_back(*equation);
    }
}

// The stored solution is left alone, so new values take effect at the next solve. A choice outside
// 1 to 4 changes nothing.
void ChangeRunParameter(Pc& pc, EquationRecord& equation, int choice) {
    switch (choice) {
        case 1:
            pc.console.WriteLine("   Current initial time : ", FormatScientific(equation.t0));
            equation.t0 = AskReal(pc, "   Enter new initial time -> ");
            break;
        case 2:
            pc.console.WriteLine("   Current step size : ", FormatScientific(equation.step));
            equation.step = AskReal(pc, "   Enter the new step size -> ");
            break;
        case 3:
            pc.console.WriteLine("   Current number of points : ", equation.points);
            // This also changes how much of an existing solution is shown. After a solve with 10
            // points, 5 shows six rows, while 20 still shows the eleven that were computed.
            equation.points = AskWhole(pc, "   Enter new number of points -> ", kPointsField);
            break;
        case 4:
            pc.console.WriteLine("   Current number of iterations : ", equation.iterations);
            equation.iterations =
                AskWhole(pc, "   Enter new number of iterations -> ", kIterationsField);
            break;
        default: break;
    }
}

}  // namespace

void EnterEquationSpecifications(Pc& pc, EquationStore& store) {
    // Tested before the menu, so it covers both ways in. Equality is enough because one visit adds
    // at most one equation.
    if (std::ssize(store) == kMostEquations) {
        pc.console.WriteLine("   No more equations can be entered.");
        return;
    }
    pc.console.Clear();
    pc.console.WriteLine('\n', kEquationSourceMenuText);
    // Without a field, a whole number outside the menu is accepted and reaches the default case,
    // which returns to the main menu instead of asking again.
    switch (AskWhole(pc, "                   Select the number of your choice -> ")) {
        case 1: ReadEquationInputFile(pc, store); break;
        case 2: ReadEquationFromKeyboard(pc, store); break;
        default:
            pc.console.Write(
                "\n\n"
                "    INVALID RESPONSE.\n"
                "    ═════════════════ \n"_cp);
    }
}

void ChangeEquationData(Pc& pc, EquationStore& store) {
    pc.console.Clear();
    const std::string label = AskText(pc, "   Enter the label of the equation to be changed -> ");
    // The pointer goes into the store, so the change is made in place; nothing is appended while
    // it is in use.
    EquationRecord* equation = FindEquationLabel(store, label);
    if (!equation) {
        pc.console.WriteLine("   The equation with label ", Quoted(label), "  does not exist.");
        return;
    }
    pc.console.Write(kChangeDataMenuText, "\n\n");
    ChangeRunParameter(pc, *equation, AskWhole(pc, "                      YOUR CHOICE -> "));
}

}  // namespace ohmwork::corvish
