/*
 * Turns the text of an input file into an equation record in one pass. The reader holds the
 * position, the line number and the first fault, and ParseEquationInputFile looks at the fault
 * only after the last read. The order of its statements is the file format, and values read early
 * decide how many lines later reads take.
 */
#include "corvish/equation_file.h"

#include <optional>

#include "corvish/field_text.h"
#include "platform/text.h"

namespace ohmwork::corvish {
namespace {

constexpr int kLongestLabel = 255;

// Reads the lines in turn. After the first fault it gives only zeros, so that a reader need ask
// just once, at the end.
class EquationInputFile {
public:
    explicit EquationInputFile(std::string_view text) : lines_(text) {}

    // A longer label is cut, not refused.
    std::string Label() { return std::string(NextLine().substr(0, kLongestLabel)); }
    int Whole(const WholeField& field) { return Read<int>(field); }
    Real48 Real(RealField field = RealField::kAny) { return Read<Real48>(field); }

    RealList Reals(int count) {
        RealList values(count);
        for (Real48& value : values) value = Real();
        return values;
    }

    const std::optional<std::string>& Fault() const { return fault_; }

private:
    std::string_view NextLine() {
        ++line_number_;
        return lines_.RestOfLine();
    }

    template <typename Value, typename Field>
    Value Read(const Field& field) {
        // Leaving here keeps the first fault from being replaced by later ones.
        if (fault_) return 0;
        // Tested on a copy, so that the check does not move lines_.
        if (TextScanner(lines_).AtEnd()) {
            fault_ = "The file ends before the equation is complete";
            return 0;
        }
        while (lines_.AtLineEnd()) NextLine();
        const Result<Value> value = ParseField(NextLine(), field);
        if (value) return *value;
        fault_ = Concat("Line ", line_number_, ": ", value.error());
        return 0;
    }

    TextScanner lines_;
    int line_number_ = 0;
    std::optional<std::string> fault_;
};

// A polynomial has its degree on a line of its own, so degree 2 takes four lines in all. After a
// fault the kind is 0 and the count is 2; those zeros are dropped with the record.
int ReadParameterCount(EquationInputFile& file, DrivingKind kind) {
    if (kind == DrivingKind::kPolynomial) return file.Whole(kDegreeField) + 1;
    return kind == DrivingKind::kConstant ? 1 : 2;
}

}  // namespace

Result<EquationRecord> ParseEquationInputFile(std::string_view text) {
    EquationInputFile file(text);
    EquationRecord equation;
    equation.label = file.Label();
    // The order must be read first, since it sets the number of lines taken here and, through
    // Order(), for the initial values.
    equation.coefficients = file.Reals(file.Whole(kOrderField));
    equation.highest = file.Real(RealField::kHighestCoefficient);
    equation.initial_values = file.Reals(equation.Order());
    equation.kind = static_cast<DrivingKind>(file.Whole(kKindField));
    equation.params = file.Reals(ReadParameterCount(file, equation.kind));
    equation.iterations = file.Whole(kIterationsField);
    equation.t0 = file.Real();
    equation.step = file.Real();
    equation.points = file.Whole(kPointsField);
    if (const auto& fault = file.Fault()) return Failure{*fault};
    return equation;
}

}  // namespace ohmwork::corvish
