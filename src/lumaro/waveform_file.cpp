/*
 * Turns a waveform into lines of numbers and back. The reader takes the fields in the order in
 * which the writer puts them, and each ReadNumber call cuts one line off the front of the text, so
 * a change to one side needs the same change to the other.
 */
#include "lumaro/waveform_file.h"

#include "platform/numbers/number_text.h"

namespace ohmwork::lumaro {
namespace {

float ReadNumber(std::string_view& text) {
    if (text.empty()) throw RunError{ErrorCode::kDiskRead};
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack its line feed; the limit keeps the cut inside the text.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    const auto number = ParseDouble(Trimmed(line));
    if (!number) throw RunError{ErrorCode::kInvalidNumber};
    return ToSingle(*number);
}

// Every graph and transform divides by it.
float ReadPeriod(std::string_view& text) {
    const float period = ReadNumber(text);
    // The test sees the narrowed value, so 1e-50, which becomes 0 in single precision, is refused
    // too.
    if (!(period > 0)) throw RunError{ErrorCode::kInvalidNumber};
    return period;
}

int ReadLastIndex(std::string_view& text) {
    const float index = ReadNumber(text);
    // 1024 and above count as an overflow; a negative or broken index, such as 2.5, is an invalid
    // number.
    if (index >= kMostSamples) throw RunError{ErrorCode::kOverflow};
    if (!IsWholeBetween(index, 0, kMostSamples - 1)) throw RunError{ErrorCode::kInvalidNumber};
    return static_cast<int>(index);
}

}  // namespace

std::string WaveformDataFile(const Waveform& waveform) {
    std::string text;
    const auto add_line = [&text](double number) { text += FormatFree(number) + '\n'; };
    add_line(waveform.period);
    add_line(waveform.LastIndex());
    for (const float sample : waveform.samples) add_line(sample);
    add_line(waveform.domain);
    return text;
}

Result<Waveform, ErrorCode> ParseWaveformDataFile(std::string_view text) {
    try {
        Waveform waveform;
        waveform.period = ReadPeriod(text);
        waveform.samples.resize(ReadLastIndex(text) + 1);
        for (float& sample : waveform.samples) sample = ReadNumber(text);
        waveform.domain = ReadNumber(text);
        return waveform;
    } catch (const RunError& error) {
        return Failure{error.code};
    }
}

}  // namespace ohmwork::lumaro
