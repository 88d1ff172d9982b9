// The named polynomials that are kept between runs.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "kelbrin/polynomial.h"

namespace ohmwork::kelbrin {

inline constexpr int kStoreSlots = 9;
inline constexpr int kLongestName = 15;

struct StoreSlot {
    std::array<Real48, 32> coefficients{};  // those above the degree are left from earlier contents
    int degree = -1;
    std::string name = "un-named";

    bool Empty() const { return degree < 0; }
    Polynomial Contents() const {
        return {coefficients.begin(), coefficients.begin() + (degree + 1)};
    }
    void Fill(const Polynomial& p) {
        std::ranges::copy(p, coefficients.begin());
        degree = Degree(p);
    }
};

using PolynomialStoreRecord = std::array<StoreSlot, kStoreSlots>;

}  // namespace ohmwork::kelbrin
