#include "varnel/response.h"

namespace ohmwork::varnel {
namespace {

// Stands in for a gain of 0, which has no logarithm: -220 dB.
constexpr Complex kNoTransmission{0, 1e-11};

// The spectrum of a unit pulse that lasts for `width` clock periods, (1 - e^(-jxw)) / jx, where x
// is the angle of one period. Written as a delayed sinc, it stays accurate at low frequencies.
Complex HoldFactor(Real period_angle, Real width) {
    const Real y = period_angle * width / 2;
    return y == 0 ? Complex{width} : Polar(width * Sin(y) / y, -y);
}

Real ExcitationValue(const TransientSettings& settings, Real time) {
    switch (settings.excitation) {
        case Excitation::kImpulse: return time == 0 ? 1 : 0;
        case Excitation::kStep: return 1;
        case Excitation::kSinusoid: break;
    }
    return Sin(2 * kPi * settings.frequency * time + kPi * settings.phase / 180);
}

// Both sides are delayed by the denominator's degree, which leaves the present output alone on one.
ResponseValue NextOutput(const std::vector<TransientPoint>& earlier,
                         const DifferenceEquation& equation, Real time_step,
                         const TransientSettings& settings) {
    const int now = static_cast<int>(earlier.size());
    const int phases = static_cast<int>(equation.numerators.size());
    const NetworkPolynomial& n = equation.numerators[now % phases];
    const NetworkPolynomial& d = equation.denominator;
    const int oldest = now - d.Degree() * phases;
    Real sum = 0;
    for (int i = 0; i <= n.Degree(); ++i) {
        const int then = oldest + i;
        if (then >= 0) sum += n.coefficients[i] * ExcitationValue(settings, then * time_step);
    }
    for (int i = 0; i < d.Degree(); ++i) {
        const int then = oldest + i * phases;
        if (then < 0) continue;
        if (!earlier[then].output) return std::nullopt;
        sum -= d.coefficients[i] * *earlier[then].output;
    }
    return sum;
}

}  // namespace

FrequencyPoint FrequencyResponseAt(Real frequency, const NetworkPolynomial& numerator,
                                   const NetworkPolynomial& denominator,
                                   const AnalysisSettings& analysis,
                                   const FrequencySettings& settings) {
    const Real phases = analysis.phases;
    try {
        const Real angle =
            frequency / analysis.switching_frequency * (settings.in_radians ? 1 : 2 * kPi);
        Complex h = EvaluateOnUnitCircle(numerator, angle / phases) /
                    EvaluateOnUnitCircle(denominator, angle);
        h = analysis.sample_and_hold ? h * HoldFactor(angle, settings.hold_time / phases)
                                     : h / phases;
        if (h == Complex{}) h = kNoTransmission;
        return {frequency, 20 * Ln(Modulus(h)) / std::numbers::ln10, Argument(h) / kPi * 180};
    } catch (const RunError&) {
        return {frequency};
    }
}

TransientPoint NextTransientPoint(const std::vector<TransientPoint>& earlier,
                                  const DifferenceEquation& equation,
                                  const AnalysisSettings& analysis,
                                  const TransientSettings& settings) {
    const Real time_step = PhaseDuration(analysis);
    TransientPoint point{static_cast<int>(earlier.size()) * time_step};
    try {
        point.input = ExcitationValue(settings, point.time);
        point.output = NextOutput(earlier, equation, time_step, settings);
    } catch (const RunError&) {
        // What has overflowed stays without a value.
    }
    return point;
}

}  // namespace ohmwork::varnel
