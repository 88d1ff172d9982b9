/*
 * Draws the input and output voltages against time, one point per clock phase, for a chosen
 * numerator. EquationOf pairs the numerators with the denominator, and TransientCurve steps that
 * equation on, each point following from those before it. The points are kept, so a redraw, the
 * readout and the table reuse them until the parameters change. RunResponsePlot drives the curve
 * and must ask for points in order from 0.
 */
#include "varnel/report_text.h"
#include "varnel/response_plot.h"

namespace ohmwork::varnel {
namespace {

// A partial or phase numerator gives an output in its own phase only.
DifferenceEquation EquationOf(const Analysis& analysis, const NamedPolynomial& numerator) {
    DifferenceEquation equation{{}, analysis.denominator.monic.polynomial};
    for (const NamedPolynomial& phase : analysis.numerators.phase) {
        // Each output phase gets a slot, even one that stays empty, so that slots line up with
        // phases. With phases 1 to 3 in order and a phase numerator for output phase 2, only the
        // second slot is filled.
        NetworkPolynomial& used = equation.numerators.emplace_back();
        if (numerator.kind == PolynomialKind::kGlobal) used = phase.polynomial;
        if (numerator.output_phase == phase.output_phase) used = numerator.polynomial;
    }
    return equation;
}

void AskExcitation(Analyser& analyser, TransientSettings& settings) {
    analyser.screen.Write("Excitation function: [I]mpulse, [S]tep, si[N]usoid ");
    const char choice = analyser.pc.keyboard.ReadChoice("ISN");
    analyser.screen.WriteLine('[', choice, ']');
    switch (choice) {
        case 'I': settings.excitation = Excitation::kImpulse; break;
        case 'S': settings.excitation = Excitation::kStep; break;
        default:
            settings.excitation = Excitation::kSinusoid;
            dialog::AskReal(analyser.pc, "Frequency (Hz)", settings.frequency);
            dialog::AskReal(analyser.pc, "Phase (degrees)", settings.phase);
    }
}

void AskTransientParameters(Analyser& analyser) {
    TransientSettings& settings = analyser.transient;
    analyser.screen.WriteLine();
    AskRange(analyser, "voltage (V)", settings.voltages);
    AskClockParameters(analyser);
    AskPixelsPerPoint(analyser, settings.pixels_per_point);
    AskExcitation(analyser, settings);
}

class TransientCurve : public ResponseCurve {
public:
    TransientCurve(Analyser& analyser, const NamedPolynomial& numerator)
        : analyser_(analyser),
          settings_(analyser.transient),
          name_(numerator.name),
          equation_(EquationOf(analyser.analysis, numerator)) {}

    std::string_view MenuTitle() const override {
        return "[Transient response computation options:]";
    }
    Range& VerticalWindow() override { return settings_.voltages; }
    int PixelsPerPoint() const override { return settings_.pixels_per_point; }

    GraphScale DrawFrame() override {
        PlotArea& plot = analyser_.plot;
        // A point takes one phase of time and a fixed number of pixels: 600 pixels at 4 per point
        // hold 150 phases, or 75 s at 0.5 s each.
        const Real duration = plot.Span() * PhaseDuration(analyser_.settings) / PixelsPerPoint();
        const GraphScale scale =
            DrawGraphFrame(plot, AxisOver({0, duration}), AxisOver(settings_.voltages));
        plot.WriteCaptions("Vi,Vo(V)", "t(s)", 4);
        return scale;
    }

    void DrawPoint(const GraphScale& scale, int point) override {
        // Adds at most the one next point; a point computed before is only drawn again. Skipping
        // ahead would read past the end of the list below.
        if (point == std::ssize(points_)) {
            points_.push_back(
                NextTransientPoint(points_, equation_, analyser_.settings, settings_));
        }
        // Point 0 has no predecessor to draw from, but point 1 needs it computed.
        if (point == 0) return;
        PlotArea& plot = analyser_.plot;
        const int column = plot.bounds.left + point * PixelsPerPoint();

        // Level from the start, then straight up or down.
        const auto step = [&](int start, ResponseValue from, ResponseValue to, Colour colour) {
            if (!from || !to) return;
            const Point corner{column, scale.RealToPixelY(*from)};
            plot.Line({start, corner.y}, corner, colour);
            plot.Line(corner, {column, scale.RealToPixelY(*to)}, colour);
        };
        const TransientPoint& before = points_[point - 1];
        const TransientPoint& here = points_[point];
        step(column - PixelsPerPoint() + 1, before.input, here.input, plot.highlight);
        if (analyser_.settings.sample_and_hold) {
            step(column - PixelsPerPoint(), before.output, here.output, plot.drawing);
        } else {
            // Start and corner coincide, so this is a bare vertical stroke from 0 V to the output.
            step(column, Real(0), here.output, plot.drawing);
        }
    }

    std::string Readout(int point) const override {
        const auto& [time, input, output] = points_[point];
        return Concat("t:", FormatFixed(time, 9, 5), " p:", point % analyser_.settings.phases + 1,
                      " Vi:", ResponseValueText(input, 8, 5),
                      " Vo:", ResponseValueText(output, 8, 5));
    }

    std::string Table() const override {
        return ReportTransientTable(name_, points_, analyser_.settings, settings_);
    }

    void AskParameters() override {
        AskTransientParameters(analyser_);
        // Later points build on the old ones, which belong to the old excitation and clock, so the
        // response starts again from point 0.
        points_.clear();
    }

private:
    Analyser& analyser_;
    TransientSettings& settings_;
    // Only a view, so the numerator must outlive the curve.
    std::string_view name_;
    DifferenceEquation equation_;
    // The index counts phases from the start, and Readout derives the phase from it: with 2
    // phases, point 5 is in phase 2.
    std::vector<TransientPoint> points_;
};

}  // namespace

void PlotTransientResponse(Analyser& analyser, const NamedPolynomial& numerator) {
    TransientCurve curve(analyser, numerator);
    RunResponsePlot(analyser, numerator.name, curve);
}

}  // namespace ohmwork::varnel
