// The classical fourth-order Runge-Kutta method, at fixed steps.
#pragma once

#include <functional>

#include "corvish/equation.h"
#include "platform/result.h"

namespace ohmwork::corvish {

// The solution at t0 and at each point after it. `keep_alive` is called now and then, and may
// throw to abandon the work.
Result<Solution, ErrorCode> SolveByRungeKutta(
    const EquationRecord& equation, const std::function<void()>& keep_alive = [] {});

}  // namespace ohmwork::corvish
