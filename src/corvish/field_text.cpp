#include "corvish/field_text.h"

#include "platform/numbers/number_text.h"

namespace ohmwork::corvish {
namespace {

std::string_view FirstWord(std::string_view line) { return TextScanner(line).Word(); }

}  // namespace

Result<int> ParseField(std::string_view line, const WholeField& field) {
    if (const auto value = ParseInteger(FirstWord(line), field.lowest, field.highest)) {
        return *value;
    }
    return Failure{Concat("The ", field.name, " must be a whole number from ", field.lowest, " to ",
                          field.highest, '.')};
}

Result<Real48> ParseField(std::string_view line, RealField field) {
    const auto value = ParseReal<Real48>(FirstWord(line));
    if (!value) {
        return Failure{value.error().out_of_range
                           ? "A number must lie between -1.7E+38 and 1.7E+38."
                           : "A number is needed, such as 2, -0.5 or 1.5E-3."};
    }
    if (field == RealField::kHighestCoefficient && *value == 0) {
        return Failure{"The highest coefficient must not be 0."};
    }
    return *value;
}

Result<int> ParseWholeNumber(std::string_view line) {
    const auto value = ParseInteger(FirstWord(line));
    if (value) return *value;
    return Failure{value.error().out_of_range ? "That number is out of range."
                                              : "A whole number is needed."};
}

}  // namespace ohmwork::corvish
