// A discrete-time system, at rest before n = 0:
//
//     y(n) = a(1) y(n-1) + ... + a(N) y(n-N) + b(0) x(n) + ... + b(L) x(n-L)
#pragma once

#include <optional>
#include <vector>

#include "platform/numbers/real.h"

namespace ohmwork::dalvern {

inline constexpr int kMostOutputDelays = 10;  // N
inline constexpr int kMostInputDelays = 100;  // L
inline constexpr int kMostPoints = 100;       // S + R, the length of a system response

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
    int MostSamples() const { return kMostPoints - R(); }
    int MostIterations() const { return kMostPoints - (signal_present ? Count(x) : 0); }
};

// h(0..iterations), by the recursion; nothing when a value overflows.
std::optional<LtiSequence> ResponseToUnitImpulse(const LtiEquation& equation, int iterations);

// y(0..S+R-1) from h(0..R) and x(0..S-1); nothing when a value overflows.
std::optional<LtiSequence> Convolution(const LtiSequence& h, const LtiSequence& x);

}  // namespace ohmwork::dalvern
