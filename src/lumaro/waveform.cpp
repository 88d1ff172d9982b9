/*
 * Keeps waveforms in a small table by name, and checks numbers before they are narrowed to single
 * precision or used as indexes. Looking up, replacing and removing all compare the exact name in a
 * linear search. What cannot be stored as a number raises a run-time error, while a bad choice of
 * points or a full table is reported through the return value.
 */
#include "lumaro/waveform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/numbers/run_error.h"

namespace ohmwork::lumaro {

Waveform DerivedFrom(const Waveform& source, std::string name, Samples samples) {
    return {std::move(name), std::move(samples), source.period, source.domain};
}

bool FitsSingle(double value) { return std::abs(value) <= std::numeric_limits<float>::max(); }

float ToSingle(double value) {
    // Not a number fails every comparison, so without this test FitsSingle would have it reported
    // as an overflow.
    if (std::isnan(value)) throw RunError{ErrorCode::kInvalidOperation};
    if (!FitsSingle(value)) throw RunError{ErrorCode::kOverflow};
    return static_cast<float>(value);
}

bool IsWholeBetween(double value, int lowest, int highest) {
    return value == std::floor(value) && value >= lowest && value <= highest;
}

Result<Samples> CopyPoints(const Samples& samples, float first, float last) {
    // The final point is tested first because it is the upper limit for the starting point. With
    // no samples every pair fails.
    if (!IsWholeBetween(last, 1, static_cast<int>(samples.size())) ||
        !IsWholeBetween(first, 1, static_cast<int>(last))) {
        return Failure{"The points must be whole numbers, with 1 <= starting point <= final point"};
    }
    // Points 3 to 5 become the indexes 2, 3 and 4.
    return Samples(samples.begin() + static_cast<int>(first) - 1,
                   samples.begin() + static_cast<int>(last));
}

const Waveform* WaveformTable::Find(std::string_view name) const {
    const auto entry = std::ranges::find(entries_, name, &Waveform::name);
    return entry == entries_.end() ? nullptr : &*entry;
}

bool WaveformTable::Store(const Waveform& waveform) {
    if (waveform.Length() > kMostSamples) throw RunError{ErrorCode::kOverflow};
    const auto entry = std::ranges::find(entries_, waveform.name, &Waveform::name);
    if (entry != entries_.end()) {
        *entry = waveform;
        return true;
    }
    // A full table still takes a name that it holds, because the replacement above has already
    // returned.
    if (entries_.size() == kMostWaveforms) return false;
    entries_.push_back(waveform);
    return true;
}

bool WaveformTable::Remove(std::string_view name) {
    return std::erase_if(entries_, [name](const Waveform& entry) { return entry.name == name; }) >
           0;
}

}  // namespace ohmwork::lumaro
