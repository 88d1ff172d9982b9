// The counts N, L, R and S as they are typed or stored, and the range of each in words.
#pragma once

#include <string>
#include <string_view>

#include "dalvern/lti_system.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::dalvern {

struct CountLimit {
    char name;
    int most;
};

inline constexpr CountLimit kOutputDelays{'N', kMostOutputDelays};
inline constexpr CountLimit kInputDelays{'L', kMostInputDelays};

inline Result<int> ParseCount(std::string_view word, CountLimit limit) {
    if (const auto count = ParseInteger(word, 0, limit.most)) return *count;
    std::string rule = Concat(limit.name, " MUST BE A WHOLE NUMBER FROM 0 TO ", limit.most);
    if ((limit.name == 'S' || limit.name == 'R') && limit.most < kMostPoints) {
        rule += Concat(" (S + R IS AT MOST ", kMostPoints, ')');
    }
    return Failure{rule};
}

}  // namespace ohmwork::dalvern
