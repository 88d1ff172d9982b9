// NAME.DAT holds one number on each line: the sample period, the last index, the samples and the
// domain flag.
#pragma once

#include <string>
#include <string_view>

#include "lumaro/waveform.h"
#include "platform/numbers/run_error.h"

namespace ohmwork::lumaro {

std::string WaveformDataFile(const Waveform& waveform);

// The waveform has no name yet.
Result<Waveform, ErrorCode> ParseWaveformDataFile(std::string_view text);

}  // namespace ohmwork::lumaro
