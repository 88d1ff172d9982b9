/*
 * Checks the first word of a line as a whole number or a real; later words on the line are
 * ignored.
 */
#include "corvish/field_text.h"

#include "platform/text.h"

namespace ohmwork::corvish {
namespace {

std::string_view FirstWord(std::string_view line) { return TextScanner(line).Word(); }

}  // namespace

Result<int> ParseField(std::string_view line, const WholeField& field) {
    return ParseWholeField(FirstWord(line), field);
}

Result<Real48> ParseField(std::string_view line, RealField field) {
    auto value = ParseRealField(FirstWord(line));
    // The result is tested first, because a failed parse has no number to compare and keeps its
    // own message.
    if (value && *value == 0 && field == RealField::kHighestCoefficient) {
        return Failure{"The highest coefficient must not be 0"};
    }
    return value;
}

}  // namespace ohmwork::corvish
