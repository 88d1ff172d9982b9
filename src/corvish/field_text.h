// The numbers of an equation, typed or in a file. Each is the first word of its line.
#pragma once

#include <cstdint>

#include "corvish/equation.h"
#include "platform/numbers/number_field.h"

namespace ohmwork::corvish {

inline constexpr WholeField kOrderField{"The order", 1, INT16_MAX};
inline constexpr WholeField kKindField{"The number of the driving function",
                                       static_cast<int>(DrivingKind::kConstant),
                                       static_cast<int>(DrivingKind::kExponential)};
inline constexpr WholeField kDegreeField{"The degree", 0, kHighestDegree};
inline constexpr WholeField kIterationsField{"The number of iterations", 1, INT16_MAX};
inline constexpr WholeField kPointsField{"The number of points", 0, kMostPoints};

// For an answer whose range the dialog judges for itself.
inline constexpr WholeField kAnyWholeField{"The answer", INT16_MIN, INT16_MAX};

enum class RealField { kAny, kHighestCoefficient };

Result<int> ParseField(std::string_view line, const WholeField& field);
Result<Real48> ParseField(std::string_view line, RealField field);

}  // namespace ohmwork::corvish
