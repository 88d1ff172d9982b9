/*
 * Composes the data report and the solution table as strings and prints nothing, so the screen and
 * a report file get the same text. The table is built from SolutionHeading and SolutionRow, which
 * the paged view also calls directly, so a change in either shows in both places. Line sets the
 * common indent and ends each line; a wider indent would need the column titles moved to match.
 */
#include "corvish/report_text.h"

#include "platform/numbers/number_text.h"

namespace ohmwork::corvish {
namespace {

template <typename... Pieces>
std::string Line(const Pieces&... pieces) {
    return Concat("     ", pieces..., '\n');
}

// Numbers start at 1, so the initial values read Yi[1] for y itself and Yi[2] for the value that
// the entry dialog calls Y[1](0).
std::string NumberedValues(std::string_view name, const RealList& values) {
    std::string lines;
    int k = 0;
    for (const Real48 value : values) {
        lines += Line("     ", name, '[', ++k, "] = ", FormatScientific(value));
    }
    return lines;
}

std::string TableEntry(Real48 value) { return "    " + FormatFixed(value, 6, 5); }

}  // namespace

std::string Quoted(std::string_view label) { return Concat('"', label, '"'); }

std::string EquationDataReport(const EquationRecord& equation) {
    // A copy, so that the highest coefficient can be listed last without altering the record. An
    // equation of order 2 shows C[1] to C[3], while the order line still says 2.
    RealList coefficients = equation.coefficients;
    coefficients.push_back(equation.highest);

    std::string text = Concat("\nData of equation with label ", Quoted(equation.label), "\n\n");
    text += Line("Order              : ", equation.Order());
    text += Line("Starting time      : ", FormatScientific(equation.t0));
    text += Line("Iteration #        : ", equation.iterations);
    text += Line("Step size          : ", FormatScientific(equation.step));
    text += Line("Driving function # : ", static_cast<int>(equation.kind)) + '\n';
    text += Line("Coefficients       : ") + NumberedValues("C", coefficients) + '\n';
    text += Line("Initial values     : ") + NumberedValues("Yi", equation.initial_values) + '\n';
    text += Line("Number of points to be ploted : ", equation.points);
    return text + Line(equation.Solved() ? "The equation has been solved."
                                         : "The equation does not have a solution yet.");
}

std::string SolutionHeading(const EquationRecord& equation) {
    return Concat("Solution of equation ", Quoted(equation.label), ".\n\n", kSolutionColumns);
}

std::string SolutionRow(int number, SolutionPoint point) {
    return Line(FormatInteger(number, 3), TableEntry(point.t), TableEntry(point.y));
}

std::string EquationSolutionTable(const EquationRecord& equation) {
    std::string text = SolutionHeading(equation);
    // Row 0 is the starting point at t0, so ten evaluation points make eleven rows.
    int number = 0;
    for (const SolutionPoint point : ShownPoints(equation)) text += SolutionRow(number++, point);
    return text;
}

}  // namespace ohmwork::corvish
