/*
 * Parses a typed word and turns the parser's error into a sentence for the user.
 */
#include "platform/numbers/number_field.h"

#include "platform/numbers/number_text.h"

namespace ohmwork {

Result<int> ParseWholeField(std::string_view word, const WholeField& field) {
    // Malformed and out-of-range words share one message, since it states both demands.
    if (const auto value = ParseInteger(word, field.lowest, field.highest)) return *value;
    return Failure{
        Concat(field.name, " must be a whole number from ", field.lowest, " to ", field.highest)};
}

Result<Real48> ParseRealField(std::string_view word) {
    const auto value = ParseReal<Real48>(word);
    if (value) return *value;
    // 1E400 is well formed but too large, so it gets the range; "abc" gets the examples.
    return Failure{value.error().out_of_range ? "A number must lie between -1.7E38 and 1.7E38"
                                              : "A number is needed, such as 2, -0.5 or 1.5E-3"};
}

}  // namespace ohmwork
