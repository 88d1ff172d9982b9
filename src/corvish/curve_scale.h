// Fitting curves to a value axis that is 90 units high.
#pragma once

#include <vector>

namespace ohmwork::corvish {

// In double precision, so that no scale factor can make them overflow.
using Curve = std::vector<double>;
using SolutionCurveRows = std::vector<Curve>;

inline constexpr int kAxisUnits = 90;

// A value v stands at (v - base) * factor on an axis that runs from top - 90 to top.
struct CurveScale {
    int top = 0;
    double factor = 1;
    double base = 0;
};

// Spreads the values over 80 units of an axis that ends on multiples of ten. The base is 0 unless
// they lie so far from zero that the axis could not be labelled.
CurveScale AutomaticScale(const SolutionCurveRows& curves);

}  // namespace ohmwork::corvish
