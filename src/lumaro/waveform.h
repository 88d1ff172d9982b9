// Sampled waveforms, and the table that keeps them by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace ohmwork::lumaro {

inline constexpr int kMostSamples = 1024;
inline constexpr int kFewestSamplesToDraw = 3;
inline constexpr int kMostWaveforms = 11;

using Samples = std::vector<float>;

// A real, because a waveform file may hold any value here and it is kept as read.
using DomainFlag = float;
inline constexpr DomainFlag kFrequencyDomain = 0, kTimeDomain = 1;

struct Waveform {
    std::string name;
    Samples samples;
    float period = 1;  // in seconds; a spectrum has that of the signal that was transformed
    DomainFlag domain = kTimeDomain;

    int Length() const { return static_cast<int>(samples.size()); }
    int LastIndex() const { return Length() - 1; }
};

// A waveform with the period and the domain of another.
Waveform DerivedFrom(const Waveform& source, std::string name, Samples samples);

bool FitsSingle(double value);

// Raises a run-time error for a value that single precision does not have.
float ToSingle(double value);

bool IsWholeBetween(double value, int lowest, int highest);

// The points from `first` to `last`, counted from 1.
Result<Samples> CopyPoints(const Samples& samples, float first, float last);

// No two entries share a name, and they stand in the order in which they were first stored.
class WaveformTable {
public:
    const std::vector<Waveform>& Entries() const { return entries_; }
    const Waveform* Find(std::string_view name) const;

    // Replaces the entry of that name, or adds one; false when there is no room to add it.
    [[nodiscard]] bool Store(const Waveform& waveform);

    // False when no entry has the name.
    [[nodiscard]] bool Remove(std::string_view name);

private:
    std::vector<Waveform> entries_;
};

}  // namespace ohmwork::lumaro
