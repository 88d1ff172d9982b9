// The discrete Fourier transform, in single precision.
#pragma once

#include "lumaro/waveform.h"

namespace ohmwork::lumaro {

struct ComplexSamples {
    Samples real;
    Samples imaginary;
};

enum class Direction {
    kForward,  // X(k) = sum of x(j) exp(-2 pi i jk/N)
    kInverse,  // x(j) = sum of X(k) exp(+2 pi i jk/N), over N
};

// N is the length of the real part: a power of two, and no more than that of the imaginary part.
Result<ComplexSamples> FastFourierTransform(const ComplexSamples& input, Direction direction);

Samples Magnitude(const ComplexSamples& spectrum);

// The principal value of arctan(im/re), from -pi/2 to pi/2, whatever the sign of the real part.
Samples Phase(const ComplexSamples& spectrum);

}  // namespace ohmwork::lumaro
