/*
 * Turns text into the numbers of an equation, or into a message that names the side and the rule
 * it broke. ParseNetworkEquationFile takes the numerator and then the denominator through
 * ReadSide, which feeds words from one shared scanner to ParseDegree and ParseCoefficients, so the
 * second side starts where the first one stopped.
 */
#include "pellmar/equation_text.h"

#include <algorithm>

#include "platform/numbers/number_field.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::pellmar {
namespace {

Result<Coefficients> ReadSide(TextScanner& file, Side side) {
    // Set anew at each read, so it tells of the last word asked for. Parsing stops at its first
    // fault, so a word missing past the end is that last one, and the message below replaces the
    // complaint about an empty number.
    bool ran_short = false;
    const auto next_number = [&](int /*power*/ = 0) {
        ran_short = file.AtEnd();
        std::string word(file.Word());
        file.RestOfLine();
        return word;
    };
    const auto degree = ParseDegree(side, next_number());
    auto coefficients =
        degree ? ParseCoefficients(side, *degree, next_number) : Failure{degree.error()};
    if (ran_short)
        return Failure{Concat("The file ends before the ", NameOf(side), " is complete")};
    return coefficients;
}

}  // namespace

std::string_view NameOf(Side side) {
    return side == Side::kNumerator ? "numerator" : "denominator";
}

Result<int> ParseDegree(Side side, std::string_view text, int highest) {
    return ParseWholeField(text, {Concat("Degree of ", NameOf(side)), 0, highest});
}

Result<Coefficients> ParseCoefficients(Side side, int degree,
                                       const std::function<std::string(int power)>& text_of) {
    const auto refuse = [side](int power, std::string_view rule) {
        return Failure{Concat("S^", power, " of the ", NameOf(side), ' ', rule)};
    };
    Coefficients coefficients;
    for (int k = 0; k <= degree; ++k) {
        const auto value = ParseReal<Real48>(text_of(k));
        if (!value) return refuse(k, "needs a number from -1.7E38 to 1.7E38");
        coefficients.push_back(*value);
    }
    // A numerator may be all zeros: degree 2 with 0, 0, 0 counts three zeros, equal to degree + 1,
    // and passes, while 1, 0, 0 is refused at S^2.
    const bool is_zero_numerator =
        side == Side::kNumerator && std::ranges::count(coefficients, Real48(0)) == degree + 1;
    if (coefficients.back() == 0 && !is_zero_numerator) {
        return refuse(degree, "is its leading term and must not be 0");
    }
    return coefficients;
}

Result<NetworkEquation> ParseNetworkEquationFile(std::string_view text) {
    TextScanner file(text);
    const auto numerator = ReadSide(file, Side::kNumerator);
    if (!numerator) return Failure{numerator.error()};
    const auto denominator = ReadSide(file, Side::kDenominator);
    if (!denominator) return Failure{denominator.error()};
    return NetworkEquation{*numerator, *denominator};
}

}  // namespace ohmwork::pellmar
