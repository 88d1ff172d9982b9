#pragma once

#include "varnel/analyser_screen.h"

namespace ohmwork::varnel {

// Lets the user browse the polynomials of the output node in hand, their roots and their responses.
void ResultMenu(Analyser& analyser);

}  // namespace ohmwork::varnel
