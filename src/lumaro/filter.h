// y(j) = b(0) x(j) + ... + b(NR) x(j - NR) + a(1) y(j - 1) + ... + a(R) y(j - R)
#pragma once

#include <vector>

#include "lumaro/waveform.h"

namespace ohmwork::lumaro {

struct DifferenceEquation {
    std::vector<double> b;  // from b(0)
    std::vector<double> a;  // from a(1); empty for a filter that is not recursive
};

// The first `length` samples of y, starting from rest; x is 0 after its end.
Samples Filter(const Samples& x, const DifferenceEquation& equation, int length);

}  // namespace ohmwork::lumaro
