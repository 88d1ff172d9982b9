// A discrete-time system, at rest before n = 0:
//
//     y(n) = a(1) y(n-1) + ... + a(N) y(n-N) + b(0) x(n) + ... + b(L) x(n-L)
#pragma once

#include <optional>
#include <vector>

#include "platform/numbers/number_field.h"
#include "platform/numbers/real.h"

namespace ohmwork::dalvern {

inline constexpr WholeField kOutputDelays{"N", 0, 10};
inline constexpr WholeField kInputDelays{"L", 0, 100};
inline constexpr int kMostPoints = 100;  // S + R, the length of a system response

using LtiSequence = std::vector<Real48>;

inline int Count(const LtiSequence& values) { return static_cast<int>(values.size()); }

struct LtiEquation {
    LtiSequence a;                   // a(1..N), so a(k) is a[k - 1]
    LtiSequence b = LtiSequence(1);  // b(0..L)

    int N() const { return Count(a); }
    int L() const { return Count(b) - 1; }
};

struct LtiWorkspace {
    LtiEquation equation;
    LtiSequence h = LtiSequence(1);  // h(0..R)
    LtiSequence x = LtiSequence(1);  // x(0..S-1)
    bool signal_present = false;

    int R() const { return Count(h) - 1; }
    int S() const { return signal_present ? Count(x) : 0; }

    WholeField AllowedSamples() const { return {"S (at most 100 - R)", 0, kMostPoints - R()}; }
    WholeField AllowedIterations() const { return {"R (at most 100 - S)", 0, kMostPoints - S()}; }
};

// h(0..iterations), by the recursion; nothing when a value overflows.
std::optional<LtiSequence> ResponseToUnitImpulse(const LtiEquation& equation, int iterations);

// y(0..S+R-1) from h(0..R) and x(0..S-1); nothing when a value overflows.
std::optional<LtiSequence> Convolution(const LtiSequence& h, const LtiSequence& x);

}  // namespace ohmwork::dalvern
