// The roots in the plane of z^(1/P), with an arrow that steps through them.
#pragma once

#include "varnel/analyser_screen.h"

namespace ohmwork::varnel {

bool CanBeDrawn(const PoleZeroWindow& window);

// Shows the roots of this polynomial, and the poles if they are known, until Esc.
void PlotPoleZero(Analyser& analyser, const NamedPolynomial& named, const RootList& roots);

}  // namespace ohmwork::varnel
