#include "corvish/curve_scale.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers/real.h"

namespace ohmwork::corvish {
namespace {

constexpr double kUsedUnits = 80;

// A variation below this part of the values' size is rounding noise.
constexpr double kNoise = 1e-9;

// Where the lowest value may stand for every label to fit in four columns.
constexpr double kLowestStart = -990;
constexpr double kHighestStart = 9900;

struct Range {
    double min = HUGE_VAL;
    double max = -HUGE_VAL;
};

// A constant has no range of its own, so it goes midway between zero and twice its value.
Range RangeToShow(const SolutionCurveRows& curves) {
    Range range;
    for (const Curve& curve : curves) {
        const auto [min, max] = std::ranges::minmax(curve);
        range = {std::min(range.min, min), std::max(range.max, max)};
    }
    if (range.max - range.min > kNoise * std::abs(range.max)) return range;
    if (range.max == 0) return {-1, 1};
    return {std::min(2 * range.min, 0.0), std::max(2 * range.max, 0.0)};
}

// A round number near the middle of the range.
double BaseOf(Range range) {
    const double unit = std::pow(10, std::ceil(std::log10(range.max - range.min)));
    return std::round((range.min + range.max) / 2 / unit) * unit;
}

// In Real48, so that an error in the last binary place of a double does not cost a whole ten.
int UpToTens(Real48 units) {
    const auto rounded = [](Real48 x) { return static_cast<int>(std::lround(ToDouble(x))); };
    const int above = rounded(units + (10 - rounded(units) % 10));
    return above - units >= 10 ? above - 10 : above;
}

}  // namespace

CurveScale AutomaticScale(const SolutionCurveRows& curves) {
    const Range range = RangeToShow(curves);
    const double factor = kUsedUnits / (range.max - range.min);
    const double start = range.min * factor;
    const double base = start < kLowestStart || start > kHighestStart ? BaseOf(range) : 0;
    const int units_below_zero = UpToTens((base - range.min) * factor);
    return {kAxisUnits - units_below_zero, factor, base};
}

}  // namespace ohmwork::corvish
