/*
 * Evaluates formulas by cutting the text, without building a tree. A sum is cut at signs outside
 * parentheses into terms, a term at the other operators into factors, and a factor in parentheses
 * starts again as a sum. A piece keeps its operator in front, and ApplyFactor applies it to the
 * term so far, which starts at 0. All levels share the value list: an assignment inside a formula
 * changes it at once and stays even if a later part is invalid.
 */
#include "praxen/formula.h"

#include <algorithm>

#include "platform/numbers/number_text.h"

namespace ohmwork::praxen {
namespace {

using Value = std::optional<Real48>;

constexpr std::string_view kSigns = "+-";
constexpr std::string_view kFactorOperators = "*/^|";

struct Function {
    std::string_view name;
    Real48 (*apply)(Real48 radians);
};

constexpr std::array kFunctions{
    Function{"SIN", [](Real48 x) { return Sin(x); }},
    Function{"COS", [](Real48 x) { return Cos(x); }},
    Function{"TAN", [](Real48 x) { return Sin(x) / Cos(x); }},
};

bool IsOneOf(char character, std::string_view set) {
    return set.find(character) != std::string_view::npos;
}

// Stricter than a number in a file: no blank before it, and no point without a digit after it.
Value NumberIn(std::string_view text) {
    const std::string_view mantissa = text.substr(0, text.find_first_of("Ee"));
    // Both 3. and 1.E3 fail here.
    if (Trimmed(text) != text || mantissa.ends_with('.')) return std::nullopt;
    const auto number = ParseReal<Real48>(text);
    return number ? Value(*number) : std::nullopt;
}

ValueEntry* FindEntry(ValueList& values, std::string_view name) {
    const auto found = std::ranges::find(values, name, &ValueEntry::name);
    return found == values.end() ? nullptr : &*found;
}

// A new name is worth 0 inside its own expression, and so is any name after an invalid one.
Value EvaluateAssignment(std::string_view text, ValueList& values) {
    const std::size_t equals = text.find('=');
    // Without an equals sign the position is npos, which exceeds the limit, so an unknown name
    // ends here as invalid.
    if (equals == 0 || equals > kLongestValueName) return std::nullopt;
    if (std::ssize(values) >= kMostValues) return std::nullopt;
    const std::string_view name = text.substr(0, equals);
    if (FindEntry(values, name) == nullptr) values.push_back({std::string(name), 0});
    const Value value = EvaluateSum(text.substr(equals + 1), values);
    // Looked up again, since a nested assignment may have grown the vector and moved its entries.
    // With X at 5, X=(X+1) stores 6.
    FindEntry(values, name)->value = value.value_or(0);
    return value;
}

Value EvaluateFactor(std::string_view text, ValueList& values) {
    if (const auto sum = InsideParentheses(text)) return EvaluateSum(*sum, values);
    if (const Value number = NumberIn(text)) return number;
    // The order matters: a listed name wins over a function, and what nothing else takes must be
    // an assignment.
    if (const ValueEntry* entry = FindEntry(values, text)) return entry->value;
    for (const auto& [name, apply] : kFunctions) {
        if (!text.starts_with(name)) continue;
        const Value argument = EvaluateSum(text.substr(name.size()), values);
        return argument ? Value(apply(*argument)) : std::nullopt;
    }
    return EvaluateAssignment(text, values);
}

// The text is a factor with the operator before it; a factor without one is added.
Value ApplyFactor(Real48 left, std::string_view text, ValueList& values) {
    char operation = '+';
    if (!text.empty() && (IsOneOf(text[0], kSigns) || IsOneOf(text[0], kFactorOperators))) {
        operation = text[0];
        text.remove_prefix(1);
    }
    const Value factor = EvaluateFactor(text, values);
    if (!factor) return std::nullopt;
    const Real48 right = *factor;
    switch (operation) {
        case '-': return left - right;
        case '*': return left * right;
        case '/': return left / right;
        // The sign has already been applied to the base, so -2^2 is invalid.
        case '^': return left > 0 ? Value(std::pow(ToDouble(left), ToDouble(right))) : std::nullopt;
        case '|': return 1 / (1 / right + 1 / left);  // resistances in parallel
        default: return left + right;
    }
}

Value EvaluateTerm(std::string_view text, ValueList& values) {
    Value term = 0;
    do {
        // Factor operators share one rank and work from left to right: 2*3^2 is 36. A=2*3 stores 2
        // in A and yields 6, while A=(2*3) stores 6.
        term = ApplyFactor(*term, NextToken(text, kFactorOperators), values);
    } while (term && !text.empty());
    return term;
}

}  // namespace

std::string_view NextToken(std::string_view& text, std::string_view split_set) {
    // Leading operators stay in the token, so a text that is not empty gives up at least one
    // character and the callers' loops end.
    std::size_t end = std::min(text.find_first_not_of(split_set), text.size());
    char previous = ' ';
    for (int depth = 0; end < text.size(); ++end) {
        const char character = text[end];
        // Keeps the sign of 1E-3 and A=-5 inside the token.
        const bool is_own_sign = IsOneOf(character, kSigns) && IsOneOf(previous, "=Ee");
        if (depth == 0 && IsOneOf(character, split_set) && !is_own_sign) break;
        if (character == '(') ++depth;
        if (character == ')' && depth > 0) --depth;
        previous = character;
    }
    const std::string_view token = text.substr(0, end);
    text.remove_prefix(end);
    return token;
}

std::optional<std::string_view> InsideParentheses(std::string_view text) {
    if (!text.starts_with('(') || !text.ends_with(')')) return std::nullopt;
    return text.substr(1, text.size() - 2);
}

std::optional<Real48> EvaluateSum(std::string_view text, ValueList& values) {
    try {
        Real48 sum = 0;
        // Runs once even for an empty text, which is thus judged as a factor and does not simply
        // sum to 0.
        do {
            const Value term = EvaluateTerm(NextToken(text, kSigns), values);
            if (!term) return std::nullopt;
            sum += *term;
        } while (!text.empty());
        return sum;
    } catch (const RunError&) {
        return std::nullopt;
    }
}

}  // namespace ohmwork::praxen
