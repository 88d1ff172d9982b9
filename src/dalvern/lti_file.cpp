/*
 * Turns equations and signals into text and back. Each count is written ahead of its values and
 * tells the parser how many lines to take, so writer and parser must keep the same order. A parser
 * stops at the first bad field and hands its message on as a Failure, so a half-read equation or
 * signal does not get out.
 */
#include "dalvern/lti_file.h"

#include "platform/numbers/number_text.h"

namespace ohmwork::dalvern {
namespace {

constexpr std::string_view kCoefficientHeader = "CONSTC";
constexpr std::string_view kSignalHeader = "SIGNAL";

std::string Lines(const LtiSequence& values) {
    std::string lines;
    for (const Real48 value : values) lines += FormatScientific(value) + '\n';
    return lines;
}

Failure<std::string> WrongHeader(std::string_view header) {
    return {Concat("Its first line must be ", header)};
}

// Takes one word and drops the rest of its line, so text after a number is ignored. Once the text
// runs out, the word is empty and counts as 0: the lines SIGNAL, 3, 1, 2 give x = 1, 2, 0.
std::string_view NextNumber(TextScanner& file) {
    const std::string_view word = file.Word();
    file.RestOfLine();
    return word.empty() ? "0" : word;
}

Result<LtiSequence> ReadValues(TextScanner& file, char name, int first, int last) {
    LtiSequence values;
    // With last below first, as for N = 0 or S = 0, nothing is read and the sequence stays empty.
    for (int k = first; k <= last; ++k) {
        const auto value = ParseRealField(NextNumber(file));
        if (!value) return Failure{Concat(name, '(', k, "): ", value.error())};
        values.push_back(*value);
    }
    return values;
}

}  // namespace

std::string LtiCoefficientFile(const LtiEquation& equation) {
    return Concat(kCoefficientHeader, '\n', equation.N(), '\n', Lines(equation.a), equation.L(),
                  '\n', Lines(equation.b));
}

std::string LtiSignalFile(const LtiSequence& x) {
    return Concat(kSignalHeader, '\n', Count(x), '\n', Lines(x));
}

Result<LtiEquation> ParseLtiCoefficientFile(std::string_view text) {
    TextScanner file(text);
    if (file.RestOfLine() != kCoefficientHeader) return WrongHeader(kCoefficientHeader);
    const auto n = ParseWholeField(NextNumber(file), kOutputDelays);
    if (!n) return Failure{n.error()};
    const auto a = ReadValues(file, 'a', 1, *n);
    if (!a) return Failure{a.error()};
    const auto l = ParseWholeField(NextNumber(file), kInputDelays);
    if (!l) return Failure{l.error()};
    const auto b = ReadValues(file, 'b', 0, *l);
    if (!b) return Failure{b.error()};
    return LtiEquation{*a, *b};
}

Result<LtiSequence> ParseLtiSignalFile(std::string_view text, const WholeField& samples) {
    TextScanner file(text);
    if (file.RestOfLine() != kSignalHeader) return WrongHeader(kSignalHeader);
    const auto s = ParseWholeField(NextNumber(file), samples);
    if (!s) return Failure{s.error()};
    return ReadValues(file, 'x', 0, *s - 1);
}

}  // namespace ohmwork::dalvern
