#include "kelbrin/hurwitz.h"

#include <algorithm>
#include <utility>

namespace ohmwork::kelbrin {
namespace {

// The product of two coefficients may be beyond the range of the registers.
using Wide = long double;
using RouthRow = std::array<Wide, kHighestDegree / 2 + 2>;

// A difference within the rounding of the coefficients has no sign that could be trusted.
Wide Difference(Wide a, Wide b) {
    return std::abs(a - b) <= 4 * Real48::kEpsilon * std::abs(a) ? 0 : a - b;
}

RouthRow NextRow(const RouthRow& upper, const RouthRow& lower) {
    RouthRow next{};
    for (std::size_t i = 0; i + 1 < next.size(); ++i) {
        next[i] = Difference(upper[i + 1], upper[0] * lower[i + 1] / lower[0]);
    }
    return next;
}

}  // namespace

bool HasCoefficientsOfOneSign(const Polynomial& a) {
    return std::ranges::all_of(a, [&a](Real48 c) { return ToDouble(c) * ToDouble(a[0]) > 0; });
}

// The rows start from the constant term. That is the array of the reversed polynomial, whose zeros
// 1/r lie in the same half-planes.
HurwitzVerdict CountRhpZeros(const Polynomial& a) {
    RouthRow upper{};
    RouthRow lower{};
    for (int k = 0; k <= Degree(a); ++k) (k % 2 == 0 ? upper : lower)[k / 2] = ToDouble(a[k]);

    HurwitzVerdict verdict;
    for (int m = Degree(a); m >= 2; --m) {
        if (lower[0] == 0) {
            ++verdict.zero_elements;  // The row that cannot be formed counts as one more.
            break;
        }
        upper = std::exchange(lower, NextRow(upper, lower));
        if (lower[0] == 0) {
            ++verdict.zero_elements;
        } else if ((lower[0] < 0) != (upper[0] < 0)) {
            ++verdict.rhp_zeros;
        }
    }
    return verdict;
}

}  // namespace ohmwork::kelbrin
