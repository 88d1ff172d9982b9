#include "dalvern/stem_plot.h"

#include "dalvern/dialog_screen.h"

namespace ohmwork::dalvern {
namespace {

constexpr int kNoGraphicsExitCode = 1;
constexpr int kFrameMargin = 40;
constexpr int kAxisMargin = 60;
constexpr int kMarkLeft = 63;

// Pixels per unit: a whole number, unless that would be 0.
double VerticalScale(int height, double amplitude) {
    const double scale = height / std::trunc(amplitude + 1);
    return scale >= 1 ? std::trunc(scale) : scale;
}

// Narrower when the last stem would stand beyond the end of the axis.
int StemSpacing(int max_x, int count) {
    return std::min((max_x - 90) / (count + 1), (max_x - 2 * kAxisMargin) / std::max(count - 1, 1));
}

// The next whole number away from zero.
std::string MarkText(double extreme) {
    constexpr double kBeyondPrecision = 1e11;
    const double bound = extreme < 0 ? std::floor(extreme) : std::ceil(extreme);
    if (std::abs(bound) < kBeyondPrecision) return FormatInteger(std::llround(bound), 0);
    return std::string(Trimmed(FormatScientific(Real48(bound))));
}

bool IsBlank(const GraphicsKernel& graphics, Rect area) {
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            if (graphics.Pixel({x, y}) != 0) return false;
        }
    }
    return true;
}

// The mark slides away from the zero line until nothing crosses it. Gives its top edge.
int DrawMark(GraphicsKernel& graphics, double extreme, int y, int away) {
    const std::string text = MarkText(extreme);
    Rect box = RectAt({kMarkLeft, y}, graphics.TextWidth(text), graphics.TextHeight());
    while (!IsBlank(graphics, box)) box = box + Point{0, away};
    graphics.TextAt(box.TopLeft(), text);
    return box.top;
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
    DrawFrameAndAxes(graphics, y0);

    const int spacing = StemSpacing(graphics.MaxX(), static_cast<int>(values.size()));
    int x = kAxisMargin;
    for (const Real48 value : values) {
        const Point tip{x, static_cast<int>(ToDouble(y0 - scale * value))};
        graphics.Circle(tip, 2);
        graphics.Line(tip, {x, y0});
        x += spacing;
    }

    int label_y = 45;
    DrawMark(graphics, smallest, y0 - static_cast<int>(scale * smallest), 1);
    if (largest != smallest) {
        const int top = DrawMark(graphics, largest, y0 - static_cast<int>(scale * largest), -1);
        label_y = std::min(label_y, top - graphics.TextHeight());
    }
    graphics.TextAt({kAxisMargin, label_y}, label);
    pc.keyboard.ReadKey();
    NewPage(pc);
}

void PlotInputSignal(Pc& pc, const LtiSequence& x) { StemPlot(pc, x, "SYSTEM INPUT", "X(n)"); }

}  // namespace ohmwork::dalvern
