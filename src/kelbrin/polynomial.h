// The algebra of real polynomials. A leading coefficient of zero is kept, and counts for the
// degree.
#pragma once

#include <optional>
#include <vector>

#include "platform/numbers/real.h"

namespace ohmwork::kelbrin {

inline constexpr int kHighestDegree = 30;

// Element k is the coefficient of x^k. Division by a constant leaves a remainder with no
// coefficients at all, which must pass through OrZero before it is computed with.
using Polynomial = std::vector<Real48>;

inline int Degree(const Polynomial& p) { return static_cast<int>(p.size()) - 1; }
inline Polynomial OrZero(const Polynomial& p) { return p.empty() ? Polynomial{0} : p; }

Real48 Evaluate(const Polynomial& p, Real48 x);

Polynomial Sum(Polynomial a, const Polynomial& b);
Polynomial Product(const Polynomial& a, const Polynomial& b);
Polynomial Scaled(Polynomial p, Real48 k);
Polynomial Divided(Polynomial p, Real48 k);

struct Division {
    Polynomial quotient;
    Polynomial remainder;
};

// Nothing when it would have to divide by a leading coefficient of zero.
std::optional<Division> LongDivision(const Polynomial& a, const Polynomial& b);

// The powers stay in place; these two drop leading zeros.
Polynomial EvenPart(const Polynomial& p);
Polynomial OddPart(const Polynomial& p);

Polynomial Reversed(const Polynomial& p);                   // x^n p(1/x): the roots become 1/r
Polynomial Stretched(Polynomial p, Real48 k);               // p(kx): the roots become r/k
Polynomial WithRootsScaled(const Polynomial& p, Real48 k);  // k^n p(x/k): the roots become kr
Polynomial Shifted(Polynomial p, Real48 d);                 // p(x + d): the roots become r - d

// The substitution of a + 2b/(x + c) for x.
struct BilinearMap {
    double a, b, c;
};

// (x + c)^n p(a + 2b/(x + c))
Polynomial Bilinear(const Polynomial& p, BilinearMap map);

// The degree is at least 1.
Polynomial Chebychev(int degree);
Polynomial Bessel(int degree);

}  // namespace ohmwork::kelbrin
