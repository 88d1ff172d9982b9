/*
 * Plots the gain, and if wanted the phase, of one numerator over the shared denominator.
 * RunResponsePlot receives a FrequencyCurve and works through its ResponseCurve methods. DrawPoint
 * computes a point the first time it is reached and stores it in points_, from which later
 * drawing, Readout and Table take their values. AskParameters empties that store, since its
 * answers change what the points mean.
 */
#include "varnel/report_text.h"
#include "varnel/response_plot.h"

namespace ohmwork::varnel {
namespace {

constexpr Axis kPhaseAxis{-180, 180};

void AskFrequencyParameters(Analyser& analyser) {
    FrequencySettings& settings = analyser.frequency;
    Pc& pc = analyser.pc;
    dialog::AskYesNo(pc, "\nFrequencies in rad/s", settings.in_radians);
    dialog::AskYesNo(pc, "Logarithmic scale", settings.logarithmic);
    // The ranges come after the two questions above because the unit in this prompt and the
    // logarithmic flag are taken from their answers.
    AskRange(analyser, Concat("frequency (", FrequencyUnit(settings), ')'), settings.frequencies,
             settings.logarithmic);
    AskRange(analyser, "gain (dB)", settings.gains);
    AskClockParameters(analyser);
    if (analyser.settings.sample_and_hold) {
        dialog::AskReal(pc, "Hold time between phases (phases)", settings.hold_time);
    }
    AskPixelsPerPoint(analyser, settings.pixels_per_point);
}

class FrequencyCurve : public ResponseCurve {
public:
    FrequencyCurve(Analyser& analyser, const NamedPolynomial& numerator)
        : analyser_(analyser), settings_(analyser.frequency), numerator_(numerator) {}

    std::string_view MenuTitle() const override {
        return "[Frequency response computation options:]";
    }
    // Handed out by reference, so a caller that changes the window changes the gain range that the
    // next DrawFrame reads.
    Range& VerticalWindow() override { return settings_.gains; }
    int PixelsPerPoint() const override { return settings_.pixels_per_point; }

    GraphScale DrawFrame() override {
        PlotArea& plot = analyser_.plot;
        const GraphScale scale =
            DrawGraphFrame(plot, AxisOver(settings_.frequencies, settings_.logarithmic),
                           AxisOver(settings_.gains));
        plot.WriteCaptions(settings_.phase_shown ? "dB,deg." : "dB", FrequencyUnit(settings_), 4);
        return scale;
    }

    void DrawPoint(const GraphScale& scale, int point) override {
        PlotArea& plot = analyser_.plot;
        const int pixels = point * PixelsPerPoint();
        // Points must arrive in the order 0, 1, 2..., because a new one is computed only when its
        // number equals the count stored. With 3 pixels per point and a span of 600, point 100
        // lies at pixel 300, so its frequency is that at fraction 0.5 of the axis.
        if (point == std::ssize(points_)) {
            points_.push_back(FrequencyResponseAt(
                scale.x.ValueAt(static_cast<double>(pixels) / plot.Span()), numerator_.polynomial,
                analyser_.analysis.denominator.monic.polynomial, analyser_.settings, settings_));
        }
        if (point == 0) return;
        const int column = plot.bounds.left + pixels;
        const auto join = [&](const GraphScale& on, ResponseValue from, ResponseValue to,
                              Colour colour) {
            // A missing value at either end drops the segment, which leaves a gap in the curve.
            if (!from || !to) return;
            plot.Line({column - PixelsPerPoint(), on.RealToPixelY(*from)},
                      {column, on.RealToPixelY(*to)}, colour);
        };
        // These references are taken after push_back, which may move the stored points.
        const FrequencyPoint& before = points_[point - 1];
        const FrequencyPoint& here = points_[point];
        if (settings_.phase_shown) {
            // The phase shares the pixels and the frequency axis but has its own fixed scale, so 0
            // degrees is at mid-height whatever the gain window.
            join({scale.bounds, scale.x, kPhaseAxis}, before.phase, here.phase, plot.highlight);
        }
        join(scale, before.gain, here.gain, plot.drawing);
    }

    std::string Readout(int point) const override {
        const auto& [frequency, gain, phase] = points_[point];
        return Concat("Fr:", FormatFixed(frequency, 10, 4), " Ga:", ResponseValueText(gain, 10, 4),
                      " Ph:", ResponseValueText(phase, 9, 4));
    }

    std::string Table() const override {
        return ReportFrequencyTable(numerator_.name, points_, analyser_.settings, settings_);
    }

    void AskParameters() override {
        AskFrequencyParameters(analyser_);
        // The next drawing has to begin again at point 0.
        points_.clear();
    }

    bool TakeKey(Key key) override {
        if (key != 'F') return false;
        settings_.phase_shown = !settings_.phase_shown;
        return true;
    }

private:
    // The curve owns just its points; the analyser and the numerator must outlive it.
    Analyser& analyser_;
    FrequencySettings& settings_;
    const NamedPolynomial& numerator_;
    std::vector<FrequencyPoint> points_;
};

}  // namespace

void PlotFrequencyResponse(Analyser& analyser, const NamedPolynomial& numerator) {
    FrequencyCurve curve(analyser, numerator);
    RunResponsePlot(analyser, numerator.name, curve);
}

}  // namespace ohmwork::varnel
