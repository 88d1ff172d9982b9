// Signals made from a few parameters. A failure says which values are allowed.
#pragma once

#include "lumaro/waveform.h"

namespace ohmwork::lumaro {

struct GeneratorSettings {
    float length = 0;
    float amplitude = 0;
    float sample_period = 0;  // seconds
    float frequency = 0;      // hertz; of a sine or a sinc
    float wave_period = 0;    // seconds; of a square wave
    int seed = 0;             // of noise
};

Result<Samples> Sine(const GeneratorSettings& settings);

// A sin(u)/u, symmetric about the middle of the record, without the sample at u = 0.
Result<Samples> Sinc(const GeneratorSettings& settings);

// The amplitude of these two is from peak to peak.
Result<Samples> Noise(const GeneratorSettings& settings);
Result<Samples> SquareWave(const GeneratorSettings& settings);

}  // namespace ohmwork::lumaro
