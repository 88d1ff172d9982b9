/*
 * Draws a sequence as circles on stems about a horizontal axis at mid-screen, and goes back to the
 * text screen after a key. StemPlot finds the extremes first, derives one scale from them and uses
 * it for stems and marks alike, so that the two agree. If the graphics cannot start, a ProgramEnd
 * exception is thrown instead.
 */
#include "dalvern/stem_plot.h"

#include "dalvern/dialog_screen.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::dalvern {
namespace {

constexpr int kNoGraphicsExitCode = 1;
constexpr int kFrameMargin = 40;
constexpr int kAxisMargin = 60;
constexpr int kMarkLeft = 63;

// Pixels per unit: a whole number, unless that would be 0.
double VerticalScale(int height, double amplitude) {
    // The amplitude is never negative, so the divisor is at least 1 and lies above the amplitude.
    // For 179 pixels and an amplitude of 2.5 the scale is 179 / 3, cut to 59. For 500 it is 179 /
    // 501, about 0.36, which is kept because cutting it to 0 would flatten every stem.
    const double scale = height / std::trunc(amplitude + 1);
    return scale >= 1 ? std::trunc(scale) : scale;
}

// The next whole number away from zero.
double MarkValue(double extreme) { return extreme < 0 ? std::floor(extreme) : std::ceil(extreme); }

std::string MarkText(double bound) {
    constexpr double kBeyondPrecision = 1e11;
    // Larger bounds are written in scientific form, since they can go far beyond what llround can
    // return.
    if (std::abs(bound) < kBeyondPrecision) return FormatInteger(std::llround(bound), 0);
    return std::string(Trimmed(FormatScientific(Real48(bound))));
}

void DrawFrameAndAxes(GraphicsKernel& graphics, int y0) {
    const Rect screen{0, 0, graphics.MaxX(), graphics.MaxY()};
    graphics.pen.thick = true;
    graphics.Rectangle(screen.Grown(-kFrameMargin));
    graphics.pen.thick = false;
    const Rect axes = screen.Grown(-kAxisMargin);
    graphics.Line(axes.TopLeft(), {axes.left, axes.bottom});
    graphics.Line({axes.left, y0}, {axes.right, y0});
    graphics.TextAt({screen.right - 50, y0}, "n");
}

}  // namespace

GraphicsKernel StartGraphics(Pc& pc) {
    const auto graphics = GraphicsKernel::Start(pc, {}, GraphicsDriverDirectory());
    if (graphics) return *graphics;
    NewPage(pc);
    pc.console.WriteLine(graphics.error(), '.');
    throw ProgramEnd{kNoGraphicsExitCode};
}

void StemPlot(Pc& pc, std::span<const Real48> values, std::string_view title,
              std::string_view label) {
    GraphicsKernel graphics = StartGraphics(pc);
    // Both extremes start at 0, so a signal of one sign has the axis as its other extreme, and an
    // empty one has amplitude 0.
    double largest = 0;
    double smallest = 0;
    for (const Real48 value : values) {
        largest = std::max(largest, ToDouble(value));
        smallest = std::min(smallest, ToDouble(value));
    }
    const int y0 = graphics.MaxY() / 2;
    const double scale = VerticalScale(y0 - kAxisMargin, std::max(largest, -smallest));

    graphics.text_style.scale = 3;
    graphics.TextAt({200, 10}, title);
    graphics.text_style.scale = 1;
    graphics.TextAt({kAxisMargin, 45}, label);
    DrawFrameAndAxes(graphics, y0);

    // The + 1 keeps the divisor above 0 for an empty span. With MaxX() = 639, 100 values stand 549
    // / 101 = 5 pixels apart.
    const int spacing = (graphics.MaxX() - 90) / (static_cast<int>(values.size()) + 1);
    int x = kAxisMargin;
    for (const Real48 value : values) {
        // Screen rows count downwards, so a positive value is subtracted from y0 to stand above
        // the axis.
        const Point tip{x, static_cast<int>(ToDouble(y0 - scale * value))};
        graphics.Circle(tip, 2);
        graphics.Line(tip, {x, y0});
        x += spacing;
    }

    // A mark stands at the height of the number that it names.
    for (const double bound : {MarkValue(largest), MarkValue(smallest)}) {
        graphics.TextAt({kMarkLeft, y0 - static_cast<int>(scale * bound)}, MarkText(bound));
    }
    pc.keyboard.ReadKey();
    NewPage(pc);
}

void PlotInputSignal(Pc& pc, const LtiSequence& x) { StemPlot(pc, x, "SYSTEM INPUT", "X(n)"); }

}  // namespace ohmwork::dalvern
