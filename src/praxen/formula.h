// The formulas in parameters, and the named values that they read and assign.
//
//     sum      terms, each after the first beginning with + or -
//     term     factors joined by * / ^ |, which all bind alike and apply from the left
//     factor   (sum), a number, a name, SIN COS or TAN before a factor, or name=factor
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/numbers/real.h"

namespace ohmwork::praxen {

inline constexpr int kMostValues = 200;
inline constexpr int kLongestValueName = 5;

struct ValueEntry {
    std::string name;
    Real48 value;
};
using ValueList = std::vector<ValueEntry>;

// Takes from the text the splitting characters at its front, and what follows them up to the next
// one. Nothing splits inside parentheses, nor does the sign in 1E-3 or X=-2.
std::string_view NextToken(std::string_view& text, std::string_view split_set);

// What stands between a leading "(" and a final ")", if the text has both.
std::optional<std::string_view> InsideParentheses(std::string_view text);

// Nothing for an invalid formula, such as one that divides by zero or overflows.
std::optional<Real48> EvaluateSum(std::string_view text, ValueList& values);

}  // namespace ohmwork::praxen
