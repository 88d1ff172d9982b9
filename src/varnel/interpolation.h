// From samples on a circle to the coefficients of the transfer functions.
#pragma once

#include "varnel/polynomial.h"
#include "varnel/sampling.h"

namespace ohmwork::varnel {

struct Denominator {
    NamedPolynomial monic;
    Real cst = 1;  // what it was divided by, as every numerator must be
};

// Those of one output node.
struct Numerators {
    std::vector<NamedPolynomial> partial;  // by output phase, then input phase
    std::vector<NamedPolynomial> phase;
    NamedPolynomial global;
};

Denominator ComputeDenominator(const NetworkSamples& samples, Real dispersion);

Numerators ComputeNumerators(const Circuit& circuit, const NetworkSamples& samples,
                             const Denominator& denominator, int node, Real dispersion);

}  // namespace ohmwork::varnel
