// All that differs between the two builds, Varnel and VarnelSingle.
#pragma once

#include <string_view>

#include "platform/numbers/real.h"

namespace ohmwork::varnel {

struct Precision {
    const char* program;  // and the title of its window
    std::string_view name;
    int most_nodes;
    int highest_order;
    double error_tolerance;      // the root finder's default
    double magnitude_tolerance;  // likewise
};

#ifdef VARNEL_SINGLE_PRECISION
using Real = Real48;
inline constexpr Precision kPrecision{"VarnelSingle", "Single", 80, 50, 1e-8, 1e-4};
#else
using Real = Real64;
inline constexpr Precision kPrecision{"Varnel", "Double", 60, 40, 1e-11, 1e-6};
#endif

}  // namespace ohmwork::varnel
