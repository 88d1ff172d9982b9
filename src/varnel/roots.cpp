#include "varnel/roots.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace ohmwork::varnel {
namespace {

// The poles of a filter crowd together, and among them a polynomial's value is mostly rounding
// error. The iteration carries guard digits, so that it can still meet its tolerance there.
using WidePolynomial = std::vector<WideComplex>;

constexpr int kMostFailedSteps = 50;

// The error of an interpolated coefficient, over the largest coefficient.
constexpr Wide kNoise = 256 * Real::kEpsilon;

// How many times its own radius a cluster must lie from the other roots to count as one root.
constexpr Wide kIsolation = 4;

Wide Magnitude(WideComplex x) { return std::abs(x.real()) + std::abs(x.imag()); }

struct Evaluation {
    WideComplex value;
    WideComplex slope;
};

Evaluation Horner(const WidePolynomial& a, WideComplex x) {
    Evaluation at;
    for (auto k = std::ssize(a) - 1; k >= 0; --k) {
        at.slope = at.slope * x + at.value;
        at.value = at.value * x + a[k];
    }
    return at;
}

// Divided by the degree, so that a monic polynomial stays monic.
WidePolynomial Derivative(const WidePolynomial& a) {
    const std::size_t degree = a.size() - 1;
    WidePolynomial derivative(degree);
    for (std::size_t k = 1; k <= degree; ++k) derivative[k - 1] = a[k] * Wide(k) / Wide(degree);
    return derivative;
}

// Synthetic division by a monic polynomial, without the remainder.
WidePolynomial Quotient(WidePolynomial a, const WidePolynomial& divisor) {
    const auto m = std::ssize(divisor) - 1;
    for (auto k = std::ssize(a) - 1; k >= m; --k) {
        for (int j = 0; j < m; ++j) a[k - m + j] -= a[k] * divisor[j];
    }
    return {a.begin() + m, a.end()};
}

// The same polynomial in powers of (z - x).
WidePolynomial TaylorSeries(WidePolynomial a, WideComplex x) {
    for (int done = 0; done < std::ssize(a); ++done) {
        for (auto k = std::ssize(a) - 2; k >= done; --k) a[k] += x * a[k + 1];
    }
    return a;
}

// The monic factor that holds the m roots at x. Rounding has split them, so it is not quite
// (z - x)^m, and dividing by that would leave a remainder large enough to blur the other roots.
// In powers of (z - x), factor and quotient are each refined from the other.
WidePolynomial FactorAt(const WidePolynomial& a, WideComplex x, int m) {
    constexpr int kRounds = 16;
    if (m == 1) return {-x, 1};
    const WidePolynomial t = TaylorSeries(a, x);
    WidePolynomial factor(m + 1);
    factor[m] = 1;
    for (int round = 0; round < kRounds; ++round) {
        WidePolynomial q = Quotient(t, factor);
        q.resize(t.size());
        for (int k = 0; k < m; ++k) {
            WideComplex rest = t[k];
            for (int j = 0; j < k; ++j) rest -= factor[j] * q[k - j];
            factor[k] = rest / q[0];
        }
    }
    return TaylorSeries(factor, -x);
}

// A polynomial is just as flat among distinct roots that lie close together. At a root of
// multiplicity m, however, its first m Taylor coefficients are all rounding error, and the m roots
// into which that error splits it stay much nearer to each other than to the rest.
bool IsMultipleRoot(const WidePolynomial& a, WideComplex x, int m) {
    const Wide largest = Magnitude(std::ranges::max(a, {}, Magnitude));
    const auto noise = TaylorSeries(WidePolynomial(a.size(), kNoise * largest), std::abs(x));
    const auto t = TaylorSeries(a, x);

    // Roots lie at about the distances from x at which another term is as large as term m.
    const auto distance = [&](int k) { return std::pow(std::abs(t[k] / t[m]), Wide(1) / (m - k)); };
    Wide radius = 0;
    for (int k = 0; k < m; ++k) {
        if (!(std::abs(t[k]) <= noise[k].real())) return false;
        radius = std::max(radius, distance(k));
    }
    for (int k = m + 1; k < std::ssize(t); ++k) {
        if (!(distance(k) > kIsolation * radius)) return false;
    }
    return true;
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
            std::optional<WideComplex> flat_place;
            bool converged = false;
            for (int failed = 0; failed <= kMostFailedSteps && !converged; ++failed) {
                at = Horner(a, x);
                if (IsFlat(at)) flat_place = x;
                converged = StepConverges(at);
            }
            if (!flat_place && WholeIsFlat(multiplicity - 1)) flat_place = x;
            if (flat_place) {
                // If the derivative has no root here, the dialog shows this iteration's error.
                const WideComplex reached = std::exchange(x, *flat_place);
                const Wide reached_error = error;
                if (const int higher = Converge(Derivative(a), multiplicity + 1)) return higher;
                x = reached;
                error = reached_error;
            }
            if (!Confirms(multiplicity)) return 0;
            if (converged) return multiplicity;
            AskForHelp(at, multiplicity);
        }
    }

    bool IsFlat(const Evaluation& at) const {
        return std::max(Magnitude(at.value), Magnitude(at.slope)) <
               Widened(settings.magnitude_tolerance);
    }

    // Deflation can steepen a polynomial, so that the last of several multiple roots is not flat.
    bool WholeIsFlat(int order) const {
        WidePolynomial derivative = whole;
        for (int k = 0; k < order; ++k) derivative = Derivative(derivative);
        return IsFlat(Horner(derivative, x));
    }

    bool Confirms(int multiplicity) const {
        return multiplicity == 1 || IsMultipleRoot(whole, x, multiplicity);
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
        a = Quotient(a, FactorAt(a, root, multiplicity));
        std::fill_n(roots.begin() + std::ssize(a) - 1, multiplicity, Narrowed(root));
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
