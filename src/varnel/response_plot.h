// The two response plots, and the loop that they share: draw point by point, read out with a
// cursor, move the window, and leave through the options menu.
#pragma once

#include "varnel/analyser_screen.h"

namespace ohmwork::varnel {

// Both take a numerator in z^(1/P).
void PlotFrequencyResponse(Analyser& analyser, const NamedPolynomial& numerator);
void PlotTransientResponse(Analyser& analyser, const NamedPolynomial& numerator);

// One kind of response, with the points that have been computed so far. They count from 0.
class ResponseCurve {
public:
    virtual ~ResponseCurve() = default;

    virtual std::string_view MenuTitle() const = 0;
    virtual Range& VerticalWindow() = 0;
    virtual int PixelsPerPoint() const = 0;

    // With its captions.
    virtual GraphScale DrawFrame() = 0;

    // Computes the point if it is new, and joins it to the one before.
    virtual void DrawPoint(const GraphScale& scale, int point) = 0;

    virtual std::string Readout(int point) const = 0;
    virtual std::string Table() const = 0;

    // Forgets the points.
    virtual void AskParameters() = 0;

    // A key of this kind of plot alone; true when it calls for a new drawing.
    virtual bool TakeKey(Key /*key*/) { return false; }
};

void RunResponsePlot(Analyser& analyser, std::string_view name, ResponseCurve& curve);

// These ask until the answer can be drawn. The quantity comes with its unit: "gain (dB)".
void AskRange(Analyser& analyser, std::string_view quantity, Range& range,
              bool logarithmic = false);
void AskClockParameters(Analyser& analyser);
void AskPixelsPerPoint(Analyser& analyser, int& pixels);

}  // namespace ohmwork::varnel
