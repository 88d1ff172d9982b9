#pragma once

#include "varnel/analyser_screen.h"

namespace ohmwork::varnel {

// Computes the roots, plots them and offers the root menu.
void ShowRoots(Analyser& analyser, const NamedPolynomial& named);

}  // namespace ohmwork::varnel
