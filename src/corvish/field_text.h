// The numbers of an equation, typed or in a file. Each is the first word of its line, and a
// failure is a sentence that says what is allowed.
#pragma once

#include <cstdint>

#include "corvish/equation.h"
#include "platform/result.h"

namespace ohmwork::corvish {

struct WholeField {
    std::string_view name;
    int lowest;
    int highest;
};

inline constexpr WholeField kOrderField{"order", 1, INT16_MAX};
inline constexpr WholeField kKindField{"number of the driving function",
                                       static_cast<int>(DrivingKind::kConstant),
                                       static_cast<int>(DrivingKind::kExponential)};
inline constexpr WholeField kDegreeField{"degree", 0, kHighestDegree};
inline constexpr WholeField kIterationsField{"number of iterations", 1, INT16_MAX};
inline constexpr WholeField kPointsField{"number of points", 0, kMostPoints};

enum class RealField { kAny, kHighestCoefficient };

Result<int> ParseField(std::string_view line, const WholeField& field);
Result<Real48> ParseField(std::string_view line, RealField field);

// For an answer whose range the dialog judges for itself.
Result<int> ParseWholeNumber(std::string_view line);

}  // namespace ohmwork::corvish
