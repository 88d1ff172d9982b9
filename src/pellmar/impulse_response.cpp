#include "pellmar/impulse_response.h"

#include <algorithm>
#include <utility>

namespace ohmwork::pellmar {
namespace {

// The residue of H(S) e^(St) at a group of poles: envelope(t) e^(centre t). For a simple pole p the
// envelope is the constant N(p) / D'(p), and for a k-fold one it has degree k - 1.
struct Mode {
    ComplexNumber centre;
    Polynomial envelope;
};

// The divided differences f[p0], f[p0,p1], ... of a function over a group of poles. They become
// Taylor coefficients where the poles coincide, and these rules never divide by their distance.
class DividedDifferences {
public:
    DividedDifferences(const Polynomial& f, const Roots& poles)
        : poles_(poles), differences_(poles.size()) {
        for (int k = Degree(f); k >= 0; --k) {
            MultiplyByFactor(0);
            differences_[0] += f[k];
        }
    }

    // The factor is S - root.
    void MultiplyByFactor(ComplexNumber root) {
        ComplexNumber lower;
        for (std::size_t j = 0; j < poles_.size(); ++j) {
            lower = std::exchange(differences_[j], (poles_[j] - root) * differences_[j] + lower);
        }
    }
    void DivideByFactor(ComplexNumber root) {
        ComplexNumber lower;
        for (std::size_t j = 0; j < poles_.size(); ++j) {
            lower = differences_[j] = (differences_[j] - lower) / (poles_[j] - root);
        }
    }

    // The sum of the residues of f(S) / ((S - p0)(S - p1)...).
    ComplexNumber Highest() const { return differences_.back(); }

private:
    Roots poles_;
    std::vector<ComplexNumber> differences_;
};

// H(S) = numerator / ((S - p0)(S - p1)...)
struct FactoredEquation {
    Polynomial numerator;
    Roots poles;
};

// The residue at a pole that a zero cancels is rounding noise, which grows if the pole is unstable.
FactoredEquation InLowestTerms(const NetworkEquation& equation, const Roots& poles) {
    FactoredEquation h{Widened(equation.numerator), {}};
    for (ComplexNumber& coefficient : h.numerator)
        coefficient /= ToDouble(equation.denominator.back());
    for (const ComplexNumber pole : poles) {
        if (Degree(h.numerator) > 0 && IsRoot(h.numerator, pole, kCoefficientRounding)) {
            h.numerator = Deflated(h.numerator, pole);
        } else {
            h.poles.push_back(pole);
        }
    }
    return h;
}

// Poles within reach of one another, directly or through others, share a group.
std::vector<Roots> GroupPoles(Roots poles, Wide reach) {
    std::vector<Roots> groups;
    while (!poles.empty()) {
        Roots group{poles.back()};
        poles.pop_back();
        for (std::size_t i = 0; i < group.size(); ++i) {
            const auto near = std::partition(poles.begin(), poles.end(), [&](ComplexNumber pole) {
                return std::abs(pole - group[i]) > reach;
            });
            group.insert(group.end(), near, poles.end());
            poles.erase(near, poles.end());
        }
        groups.push_back(group);
    }
    return groups;
}

// From the series e^(St) = e^(ct) sum (S - c)^n t^n / n! about the group's centre c.
Mode ModeOf(const FactoredEquation& h, const Roots& group) {
    constexpr int kSeriesTerms = 50;  // |S - c| t stays below 5, even with ten poles in a row.
    DividedDifferences term(h.numerator, group);
    for (const ComplexNumber pole : h.poles) {
        if (std::ranges::find(group, pole) == group.end()) term.DivideByFactor(pole);
    }
    Mode mode{Mean(group), {}};
    Wide factorial = 1;
    for (int n = 0; n < kSeriesTerms; factorial *= ++n) {
        mode.envelope.push_back(term.Highest() / factorial);
        term.MultiplyByFactor(mode.centre);
    }
    while (!mode.envelope.empty() && Size(mode.envelope.back()) == 0) mode.envelope.pop_back();
    return mode;
}

// Poles that have no time to drift a radian apart have large residues that all but cancel, so
// they are taken together.
std::vector<Mode> Residues(const FactoredEquation& h, Wide stop_time) {
    std::vector<Mode> modes;
    for (const Roots& group : GroupPoles(h.poles, 1 / stop_time)) {
        const Mode mode = ModeOf(h, group);
        if (!mode.envelope.empty()) modes.push_back(mode);
    }
    return modes;
}

ComplexNumber EnvelopeAt(const Mode& mode, Wide t) {
    ComplexNumber value;
    for (int n = Degree(mode.envelope); n >= 0; --n) value = value * t + mode.envelope[n];
    return value;
}

}  // namespace

std::optional<Response> TimeResponse(const NetworkEquation& equation, const Roots& poles,
                                     Sampling sampling) {
    const Wide stop_time = ToDouble(sampling.stop_time);
    const Wide dt = stop_time / sampling.samples;
    std::vector<Wide> sums(sampling.samples + 1);
    std::vector<Wide> sizes(sums.size());
    for (const Mode& mode : Residues(InLowestTerms(equation, poles), stop_time)) {
        const ComplexNumber growth = std::exp(mode.centre * dt);
        ComplexNumber exponential = 1;
        for (int k = 0; k <= sampling.samples; ++k, exponential *= growth) {
            const ComplexNumber term = EnvelopeAt(mode, k * dt) * exponential;
            sums[k] += term.real();
            sizes[k] += Size(term);
        }
    }

    // The plot would magnify mere noise to the full height of the screen.
    Response response;
    for (int k = 0; k <= sampling.samples; ++k) {
        const auto sum = static_cast<double>(sums[k]);
        if (!Real48::Fits(sum)) return std::nullopt;
        response.emplace_back(std::abs(sum) <= kRoundingNoise * sizes[k] ? 0 : sum);
    }
    return response;
}

}  // namespace ohmwork::pellmar
