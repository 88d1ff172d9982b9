/*
 * Does polynomial algebra on coefficient vectors: each function takes its operands and returns a
 * new vector, with no state between calls. The changes of roots are built from a few small steps,
 * namely reversal, stretching and repeated synthetic division. Results keep the length the
 * arithmetic gives them, even where leading coefficients cancel to zero; the even and odd parts
 * are the ones trimmed.
 */
#include "kelbrin/polynomial.h"

#include <algorithm>
#include <utility>

namespace ohmwork::kelbrin {
namespace {

// The skipped powers stay zero in a vector of p's size, and trimming stops at one coefficient: {1,
// 2, 3, 4} from power 0 gives {1, 0, 3}.
Polynomial EveryOtherPower(const Polynomial& p, int lowest) {
    Polynomial part(p.size());
    for (int k = lowest; k <= Degree(p); k += 2) part[k] = p[k];
    while (Degree(part) > 0 && part.back() == 0) part.pop_back();
    return part;
}

}  // namespace

Real48 Evaluate(const Polynomial& p, Real48 x) {
    Real48 value = 0;
    for (int k = Degree(p); k >= 0; --k) value = value * x + p[k];
    return value;
}

Polynomial Sum(Polynomial a, const Polynomial& b) {
    a.resize(std::max(a.size(), b.size()));
    for (int k = 0; k <= Degree(b); ++k) a[k] += b[k];
    return a;
}

Polynomial Product(const Polynomial& a, const Polynomial& b) {
    Polynomial product(Degree(a) + Degree(b) + 1);
    for (int i = 0; i <= Degree(b); ++i) {
        for (int j = 0; j <= Degree(a); ++j) product[i + j] += a[j] * b[i];
    }
    return product;
}

Polynomial Scaled(Polynomial p, Real48 k) {
    for (Real48& coefficient : p) coefficient *= k;
    return p;
}

Polynomial Divided(Polynomial p, Real48 k) {
    for (Real48& coefficient : p) coefficient /= k;
    return p;
}

std::optional<Division> LongDivision(const Polynomial& a, const Polynomial& b) {
    if (Degree(a) < Degree(b)) return Division{{0}, a};
    if (b.back() == 0) return std::nullopt;
    Polynomial quotient(Degree(a) - Degree(b) + 1);
    Polynomial remainder = a;
    for (int k = Degree(quotient); k >= 0; --k) {
        // x^2 - 1 over x - 1 takes the quotient terms 1 and 1, and leaves {0}. The leading term is
        // popped, not subtracted, so rounding cannot leave a trace of it.
        quotient[k] = remainder.back() / b.back();
        remainder.pop_back();
        for (int i = 0; i < Degree(b); ++i) remainder[k + i] -= quotient[k] * b[i];
    }
    return Division{quotient, remainder};
}

Polynomial EvenPart(const Polynomial& p) { return EveryOtherPower(p, 0); }

Polynomial OddPart(const Polynomial& p) { return EveryOtherPower(p, 1); }

Polynomial Reversed(const Polynomial& p) { return {p.rbegin(), p.rend()}; }

Polynomial Stretched(Polynomial p, Real48 k) {
    Real48 power = 1;
    for (int j = 1; j <= Degree(p); ++j) {
        power *= k;
        p[j] *= power;
    }
    return p;
}

Polynomial WithRootsScaled(const Polynomial& p, Real48 k) {
    // Reversal puts the leading coefficient where Stretched leaves it alone, and nothing is
    // divided by k: for x - 2 and k = 3 the steps are {-2, 1}, {1, -2}, {1, -6}, {-6, 1}.
    return Reversed(Stretched(Reversed(p), k));
}

// Each synthetic division by x - d leaves the next Taylor coefficient about d as its remainder.
Polynomial Shifted(Polynomial p, Real48 d) {
    for (int i = 0; i < Degree(p); ++i) {
        // j must fall, for each step builds on the p[j + 1] of the same pass: x^2 with d = 1 goes
        // {0, 0, 1}, {1, 1, 1}, {1, 2, 1}.
        for (int j = Degree(p) - 1; j >= i; --j) p[j] += d * p[j + 1];
    }
    return p;
}

// x^k becomes (ax + ac + 2b)^k (x + c)^(n-k), whose whole coefficients are exact. Shifting p there
// and back would pass through sums near 3^n, and lose every digit at the highest degrees.
Polynomial Bilinear(const Polynomial& p, BilinearMap map) {
    const Polynomial numerator{map.a * map.c + 2 * map.b, map.a};
    const Polynomial denominator{map.c, 1};
    Polynomial result;
    for (int k = 0; k <= Degree(p); ++k) {
        Polynomial image{1};
        for (int i = 0; i < Degree(p); ++i) image = Product(image, i < k ? numerator : denominator);
        result = Sum(result, Scaled(image, p[k]));
    }
    return result;
}

// T(i) = 2x T(i-1) - T(i-2)
Polynomial Chebychev(int degree) {
    Polynomial earlier{1};
    Polynomial latest{0, 1};
    for (int i = 2; i <= degree; ++i) {
        // The new term is computed before the exchange, while earlier still holds T(i-2); T(2)
        // comes out as {-1, 0, 2}.
        earlier = std::exchange(latest, Sum(Product({0, 2}, latest), Scaled(earlier, -1)));
    }
    return latest;
}

// B(i) = (2i - 1) B(i-1) + x^2 B(i-2)
Polynomial Bessel(int degree) {
    Polynomial earlier{1};
    Polynomial latest{1, 1};
    for (int i = 2; i <= degree; ++i) {
        earlier =
            std::exchange(latest, Sum(Scaled(latest, 2 * i - 1), Product({0, 0, 1}, earlier)));
    }
    return latest;
}

}  // namespace ohmwork::kelbrin
