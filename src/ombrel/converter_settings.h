/*
 * Holds the choices that decide what the converter writes, with a usable default for each.
 */
#pragma once

#include "platform/numbers/real.h"

namespace ohmwork::ombrel {

struct ConverterSettings {
    int output_node = 1;
    int phases = 2;
    Real48 amplifier_gain = 1e6;
    // The clock period and the pulse times are divided by it, so it must not be 0.
    Real48 switching_frequency = 1;  // Hz

    bool frequency_response = true;
    bool sample_and_hold = true;
    bool logarithmic = false;
    Real48 initial_frequency = 0;
    Real48 final_frequency = 0.5;
    int points = 24;

    bool time_response = false;
    int periods = 24;
};

}  // namespace ohmwork::ombrel
