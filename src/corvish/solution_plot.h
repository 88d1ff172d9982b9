// Up to five solutions in one plot, against the number of the point.
#pragma once

#include "corvish/equation.h"
#include "platform/pc.h"

namespace ohmwork::corvish {

// The key that ends the plot is left to be read.
void AskPlotCurves(Pc& pc, EquationStore& store);

}  // namespace ohmwork::corvish
