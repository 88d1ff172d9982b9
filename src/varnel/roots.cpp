#include "varnel/roots.h"

#include <algorithm>
#include <complex>

namespace ohmwork::varnel {
namespace {

// The poles of a filter crowd together, and among them a polynomial's value is mostly rounding
// error. The iteration carries guard digits, so that it can still meet its tolerance there.
using Wide = long double;
using WideComplex = std::complex<Wide>;
using WidePolynomial = std::vector<WideComplex>;

constexpr int kMostFailedSteps = 50;

// Beyond any root, and within the range of both reals.
constexpr Wide kFarAway = 1e37;

Wide Widened(Real x) { return ToDouble(x); }
WideComplex Widened(Complex x) { return {Widened(x.re), Widened(x.im)}; }

Real Narrowed(Wide x) {
    return static_cast<double>(std::isnan(x) ? kFarAway : std::clamp(x, -kFarAway, kFarAway));
}
Complex Narrowed(WideComplex x) { return {Narrowed(x.real()), Narrowed(x.imag())}; }

Wide Magnitude(WideComplex x) { return std::abs(x.real()) + std::abs(x.imag()); }

struct Evaluation {
    WideComplex value;
    WideComplex slope;
    Wide noise = 0;  // how much of the value may be due to rounding in the coefficients

    bool VanishesToRounding() const { return std::abs(value) <= noise; }
};

// Interpolation leaves every coefficient with an error in proportion to the largest of them.
Evaluation Horner(const WidePolynomial& a, WideComplex x) {
    const Wide modulus = std::abs(x);
    Evaluation at;
    Wide largest = 0;
    Wide powers = 0;
    for (auto k = std::ssize(a) - 1; k >= 0; --k) {
        at.slope = at.slope * x + at.value;
        at.value = at.value * x + a[k];
        largest = std::max(largest, Magnitude(a[k]));
        powers = powers * modulus + 1;
    }
    at.noise = kPrecision.coefficient_noise * largest * powers;
    return at;
}

// Divided by the degree, so that a monic polynomial stays monic.
WidePolynomial Derivative(const WidePolynomial& a) {
    const std::size_t degree = a.size() - 1;
    WidePolynomial derivative(degree);
    for (std::size_t k = 1; k <= degree; ++k) derivative[k - 1] = a[k] * Wide(k) / Wide(degree);
    return derivative;
}

// Synthetic division by (z - root).
void Deflate(WidePolynomial& a, WideComplex root) {
    for (std::size_t k = a.size() - 2; k >= 1; --k) a[k] += root * a[k + 1];
    a.erase(a.begin());
}

struct Iteration {
    const WidePolynomial whole;  // before any deflation
    RootSettings settings;
    const RootObserver& observer;
    WideComplex x = Widened(settings.estimate);
    Wide error = 0;

    // A root of multiplicity m is a simple root of the derivative of order m - 1, which `a` is.
    // Moves x there and gives m, or a higher m; gives 0 when there is no such root after all.
    int Converge(const WidePolynomial& a, int multiplicity) {
        if (a.size() == 2) {
            x = -a[0] / a[1];
            return Confirms(multiplicity) ? multiplicity : 0;
        }
        for (;;) {
            Evaluation at;
            bool may_be_higher = true;
            for (int failed_steps = 0; failed_steps <= kMostFailedSteps; ++failed_steps) {
                at = Horner(a, x);
                if (may_be_higher && LooksMultiple(at)) {
                    const WideComplex here = x;
                    if (const int higher = Converge(Derivative(a), multiplicity + 1)) return higher;
                    x = here;
                    may_be_higher = false;
                }
                if (StepConverges(at)) return Confirms(multiplicity) ? multiplicity : 0;
            }
            if (!Confirms(multiplicity)) return 0;
            AskForHelp(at, multiplicity);
        }
    }

    bool LooksMultiple(const Evaluation& at) const {
        return std::max(Magnitude(at.value), Magnitude(at.slope)) <
                   Widened(settings.magnitude_tolerance) &&
               at.VanishesToRounding();
    }

    // A polynomial is just as flat among distinct roots that lie close together, but only at a
    // multiple root do it and its derivatives all vanish.
    bool Confirms(int multiplicity) const {
        if (multiplicity == 1) return true;
        WidePolynomial a = whole;
        for (int order = 0; order < multiplicity; ++order, a = Derivative(a)) {
            if (!Horner(a, x).VanishesToRounding()) return false;
        }
        return true;
    }

    // No step is taken where the tangent is level, or nearly so.
    bool StepConverges(const Evaluation& at) {
        if (!(Magnitude(at.value) < kFarAway * Magnitude(at.slope))) return false;
        const WideComplex correction = at.value / at.slope;
        x -= correction;
        error = Magnitude(correction);
        return error < Widened(settings.error_tolerance);
    }

    void AskForHelp(const Evaluation& at, int multiplicity) {
        settings.estimate = Narrowed(x);
        observer.stalled({multiplicity, Narrowed(error), Narrowed(Magnitude(at.value)),
                          Narrowed(Magnitude(at.slope))},
                         settings);
        x = Widened(settings.estimate);
    }
};

// A complex root has its conjugate; in z^(1/P), a real one often has its mirror image.
WideComplex NextEstimate(WideComplex root) {
    return std::abs(root.imag()) <= 0.01 ? WideComplex(-root.real(), 0.1) : std::conj(root);
}

}  // namespace

RootList NewtonRoots(const NetworkPolynomial& polynomial, const RootSettings& settings,
                     const RootObserver& observer) {
    WidePolynomial a;
    for (const Real coefficient : polynomial.coefficients) {
        a.emplace_back(Widened(coefficient) / Widened(polynomial.Leading()));
    }
    RootList roots(polynomial.Degree());
    const auto take_out = [&](WideComplex root, int multiplicity) {
        observer.found(static_cast<int>(a.size()) - 1, multiplicity);
        for (int k = 0; k < multiplicity; ++k) {
            Deflate(a, root);
            roots[a.size() - 1] = Narrowed(root);
        }
    };

    while (a.size() > 1 && a[0] == WideComplex()) take_out(0, 1);
    Iteration iteration{a, settings, observer};
    while (a.size() > 1) {
        const int multiplicity = iteration.Converge(a, 1);
        take_out(iteration.x, multiplicity);
        iteration.x = NextEstimate(iteration.x);
    }
    return roots;
}

RootList MapRootsToPhasePlane(const RootList& in_z, int phase_offset, int phases) {
    RootList in_w(phase_offset);
    for (const Complex root : in_z) {
        const Real modulus = root == Complex{} ? 0 : RealPower(Modulus(root), Real(1) / phases);
        for (int m = 0; m < phases; ++m) {
            in_w.push_back(Polar(modulus, (Argument(root) + 2 * kPi * m) / phases));
        }
    }
    return in_w;
}

}  // namespace ohmwork::varnel
