// The user's answers, with their defaults. They carry over from one analysis to the next.
#pragma once

#include <string>

#include "varnel/complex.h"

namespace ohmwork::varnel {

inline constexpr int kMostPhases = 12;

struct AnalysisSettings {
    std::string title;
    int phases = 2;
    Real radius = 1.1;      // of the circle on which the network is sampled
    Real dispersion = 1e6;  // a coefficient this many times below the largest counts as 0
    bool generate_report = false;
    bool save_partial_numerators = false;
    bool save_phase_numerators = false;
    Real switching_frequency = 1;  // Hz
    bool sample_and_hold = true;
};

// The width follows from the shape of the screen.
struct PoleZeroWindow {
    Complex lower_left{-2, -2};
    Real height = 4;
};

struct RootSettings {
    Real error_tolerance = kPrecision.error_tolerance;
    Real magnitude_tolerance = kPrecision.magnitude_tolerance;
    Complex estimate{1.1, 0.1};
    PoleZeroWindow window;
};

struct Range {
    Real minimum;
    Real maximum;
};

struct FrequencySettings {
    bool in_radians = true;
    bool logarithmic = true;
    Range frequencies{0.2, 5};
    Range gains{-60, 10};  // dB
    Real hold_time = 1;    // phases
    int pixels_per_point = 4;
    bool phase_shown = true;
};

enum class Excitation { kImpulse, kStep, kSinusoid };

struct TransientSettings {
    Range voltages{-0.5, 1.5};
    int pixels_per_point = 4;
    Excitation excitation = Excitation::kStep;
    Real frequency = 0.2;  // of the sinusoid, Hz
    Real phase = 0;        // of the sinusoid, degrees
};

}  // namespace ohmwork::varnel
