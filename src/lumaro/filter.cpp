#include "lumaro/filter.h"

#include <algorithm>
#include <numeric>

namespace ohmwork::lumaro {
namespace {

// A delay line holds the latest values of a signal, the newest first.
void ShiftDelayLine(std::vector<double>& line, double newest) {
    if (line.empty()) return;
    std::shift_right(line.begin(), line.end(), 1);
    line.front() = newest;
}

double DotProduct(const std::vector<double>& a, const std::vector<double>& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

}  // namespace

Samples Filter(const Samples& x, const DifferenceEquation& equation, int length) {
    std::vector<double> inputs(equation.b.size());
    std::vector<double> outputs(equation.a.size());
    Samples y;
    for (int j = 0; j < length; ++j) {
        ShiftDelayLine(inputs, j < std::ssize(x) ? x[j] : 0);
        const float non_recursive = ToSingle(DotProduct(equation.b, inputs));
        // The feedback is not rounded, so that errors do not build up in a narrow filter.
        const double sum = non_recursive + DotProduct(equation.a, outputs);
        ShiftDelayLine(outputs, sum);
        y.push_back(ToSingle(sum));
    }
    return y;
}

}  // namespace ohmwork::lumaro
