// The numbers of an equation, typed or in a file. A failure is a message for the error window.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "pellmar/network_equation.h"
#include "platform/result.h"

namespace ohmwork::pellmar {

enum class Side { kNumerator, kDenominator };

std::string_view NameOf(Side side);

Result<int> ParseDegree(Side side, std::string_view text, int highest = kHighestDegree);

// Asks for the text of each coefficient in turn, from that of S^0, and stops at the first fault.
Result<Coefficients> ParseCoefficients(Side side, int degree,
                                       const std::function<std::string(int power)>& text_of);

// The degree and then the coefficients, of the numerator and then of the denominator; each is the
// first word of its line.
Result<NetworkEquation> ParseNetworkEquationFile(std::string_view text);

}  // namespace ohmwork::pellmar
