/*
 * Computes an impulse response by recursion and a system response by convolution. A RunError from
 * the arithmetic becomes an empty optional, and the values found so far are dropped.
 */
#include "dalvern/lti_system.h"

#include <algorithm>

namespace ohmwork::dalvern {

std::optional<LtiSequence> ResponseToUnitImpulse(const LtiEquation& equation, int iterations) {
    LtiSequence h(iterations + 1);
    try {
        for (int n = 0; n <= iterations; ++n) {
            // Stopping at n keeps the index at h[0] or above. With a = {0.5} and b = {1}, h is 1,
            // 0.5, 0.25 and so on.
            for (int k = 1; k <= std::min(n, equation.N()); ++k)
                h[n] += equation.a[k - 1] * h[n - k];
            // Of the terms b(k) d(n-k), the impulse leaves only the one with k = n.
            if (n <= equation.L()) h[n] += equation.b[n];
        }
    } catch (const RunError&) {
        return std::nullopt;
    }
    return h;
}

std::optional<LtiSequence> Convolution(const LtiSequence& h, const LtiSequence& x) {
    const int r = Count(h) - 1;
    const int s = Count(x);
    LtiSequence y(s + r);
    try {
        for (int n = 0; n < s + r; ++n) {
            // The bounds keep h[n - j] and x[j] inside their sequences: for r = 1, s = 3 and n = 3
            // only j = 2 remains, so y[3] = h[1] * x[2].
            for (int j = std::max(0, n - r); j <= std::min(n, s - 1); ++j) y[n] += h[n - j] * x[j];
        }
    } catch (const RunError&) {
        return std::nullopt;
    }
    return y;
}

}  // namespace ohmwork::dalvern
