// A sum of products for a switching function, by the Quine-McCluskey method with a greedy cover.
#pragma once

#include <bitset>
#include <string>

namespace ohmwork::tavrin {

inline constexpr int kMinterms = 16;
using minterm_set = std::bitset<kMinterms>;

// From the most significant bit of a minterm down: X Y1 Y0, or X Y2 Y1 Y0.
enum class variables { kThree = 3, kFour = 4 };

constexpr int minterm_count(variables names) { return 1 << static_cast<int>(names); }

variables variables_needed(minterm_set minterms);

// Such as "^XY0 + Y1", where "^" negates the variable after it; the constants are "0 " and "1".
// `x` holds the don't-cares. A minterm that is in both sets is a one.
std::string qm_method(minterm_set ones, minterm_set x, variables names);

}  // namespace ohmwork::tavrin
