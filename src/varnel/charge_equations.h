// The conservation of charge from the end of one clock phase to the end of the next.
#pragma once

#include "varnel/circuit.h"

namespace ohmwork::varnel {

// A row of phase k says that, summed over one group of nodes, C v(k) - C v(k-1) = 0.
struct ChargeEquations {
    int order = 0;
    int phases = 0;

    // A row for each equation. A column for each unknown, then the right-hand sides: a column for
    // the input as it is sampled in each phase. Unknown and equation number n are at index n - 1.
    Matrix<Real> coefficients;

    // The phase of each column; a row has the phase of the column with its index.
    std::vector<int> phase_of;
};

ChargeEquations BuildChargeEquations(const Circuit& circuit);

}  // namespace ohmwork::varnel
