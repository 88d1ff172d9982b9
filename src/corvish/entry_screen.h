// Adding an equation, and changing how one is solved.
#pragma once

#include "corvish/equation.h"
#include "platform/pc.h"

namespace ohmwork::corvish {

void EnterEquationSpecifications(Pc& pc, EquationStore& store);
void ChangeEquationData(Pc& pc, EquationStore& store);

}  // namespace ohmwork::corvish
