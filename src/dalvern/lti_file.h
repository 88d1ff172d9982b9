// Coefficient files and signal files: a header word, then one number to a line.
#pragma once

#include <string>
#include <string_view>

#include "dalvern/lti_system.h"
#include "platform/result.h"

namespace ohmwork::dalvern {

// CONSTC, N, a(1..N), L, b(0..L).
std::string LtiCoefficientFile(const LtiEquation& equation);

// SIGNAL, S, x(0..S-1).
std::string LtiSignalFile(const LtiSequence& x);

// Numbers that are missing at the end read as 0.
Result<LtiEquation> ParseLtiCoefficientFile(std::string_view text);
Result<LtiSequence> ParseLtiSignalFile(std::string_view text, const WholeField& samples);

}  // namespace ohmwork::dalvern
