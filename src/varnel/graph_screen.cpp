/*
 * Lays out the plot area, converts values to pixels and draws the frame, grid and limit labels of
 * a graph. An Axis turns a value into a fraction of its length, and a GraphScale turns that
 * fraction into a column or row within the bounds. DrawGraphFrame returns the scale it drew with,
 * so that a curve plotted through it agrees with the grid and labels. PlotArea needs graphics
 * already started, and its Line leaves the pen in the plain drawing colour for whatever is drawn
 * next.
 */
#include "varnel/graph_screen.h"

#include "platform/numbers/number_text.h"

namespace ohmwork::varnel {
namespace {

// Pixels left of the plot: a y label of five characters, 8 pixels wide, takes 40.
constexpr int kLabelColumns = 43;
constexpr int kTextBarRows = 10;

// The last point repeats the first to close the outline.
constexpr std::array<Point, 8> kArrow{
    {{0, 0}, {8, 0}, {6, 2}, {8, 4}, {4, 8}, {2, 6}, {0, 8}, {0, 0}}};

struct GridLine {
    double value;
    bool is_decade;
};

// At the multiples of 10^power; on a logarithmic axis the step grows tenfold at each decade.
std::vector<GridLine> GridLines(const Axis& axis, double power) {
    std::vector<GridLine> lines;
    // A very low power can make 10^power underflow to zero; the lower bound keeps the division
    // below from dividing by it.
    double step = std::max(std::pow(10, power), std::numeric_limits<double>::min());
    // Starts at the next multiple above a minimum of zero or more: with step 10, both 20 and 25
    // give n = 3, a line at 30. The maximum gets no line either, as the frame is there.
    for (std::int64_t n = std::llround(axis.minimum / step + 0.5); n * step < axis.maximum; ++n) {
        const bool is_decade = axis.logarithmic && n == 10;
        lines.push_back({n * step, is_decade});
        if (is_decade) {
            // After the line at 10 steps the loop's ++n makes n 2, so 8, 9, 10 is followed by 20,
            // 30. If n starts above 10, this branch is not reached and the step stays as it was.
            step *= 10;
            n = 1;
        }
    }
    return lines;
}

void DrawGrid(PlotArea& plot, const GraphScale& scale) {
    const auto [left, top, right, bottom] = plot.bounds;
    const double width = scale.x.maximum - scale.x.minimum;
    // A logarithmic axis needs a step that suits its low end. From 1 to 1000 the base is 1, not
    // 999, and the lines run 2 to 10, 20 to 100, 200 to 900. Subtracting slightly less than 0.5
    // matters here: round(-0.5) is -1, which would give a step of 0.1 and thousands of lines.
    const double base = scale.x.logarithmic ? std::min(width, scale.x.minimum) : width;
    for (const GridLine line : GridLines(scale.x, std::round(std::log10(base) - 0.499999))) {
        const int column = NearestPixel(scale.Column(line.value));
        plot.Line({column, top}, {column, bottom}, line.is_decade ? plot.highlight : plot.grid,
                  kDottedLine);
    }
    const double height = scale.y.maximum - scale.y.minimum;
    // Takes the power of ten below the height: 80 gives round(1.403) = 1, a line every 10.
    for (const GridLine line : GridLines(scale.y, std::round(std::log10(height) - 0.5))) {
        const int row = NearestPixel(scale.Row(line.value));
        plot.Line({left, row}, {right, row}, plot.grid, kDottedLine);
    }
}

// "-2.5E9": powers of ten, as short as they go.
std::string ShortScientific(double value, int decimals) {
    std::string text = FormatScientific(value, decimals, 1);
    if (text.starts_with(' ')) text.erase(0, 1);
    // Only a plus sign is dropped; the minus of a negative exponent has to stay.
    if (const std::size_t plus = text.find("E+"); plus != std::string::npos)
        text.erase(plus + 1, 1);
    return text;
}

// A limit, in `width` characters with `decimals`, while that fits in `room` pixels; else with
// fewer decimals, and then in powers of ten, so that it never runs into the next label.
std::string LimitLabel(const GraphicsKernel& graphics, double value, int width, int decimals,
                       int room) {
    const auto fits = [&](const std::string& text) { return graphics.TextWidth(text) <= room; };
    for (int shown = decimals; shown >= 0; --shown) {
        if (std::string text = FormatFixed(value, width, shown); fits(text)) return text;
    }
    for (int shown = decimals; shown >= 0; --shown) {
        if (std::string text = RightAligned(ShortScientific(value, shown), width); fits(text)) {
            return text;
        }
    }
    // The padding to `width` may be what kept the text from fitting, so the last form goes without
    // it.
    return ShortScientific(value, 0);
}

}  // namespace

// Members are initialised in the order of their declaration, so `graphics` is ready when `bounds`
// asks it for the screen size.
PlotArea::PlotArea(const GraphicsKernel& started)
    : graphics(started),
      bounds{kLabelColumns, kTextBarRows, graphics.MaxX(), graphics.MaxY() - kTextBarRows} {
    // CGA graphics have four colours, 0 to 3, so the three pens take the numbers above the
    // background.
    const bool is_cga = graphics.DriverInUse() == Driver::kCga;
    drawing = is_cga ? 3 : kWhite;
    grid = is_cga ? 2 : kLightGrey;
    highlight = is_cga ? 1 : kYellow;

    graphics.pen = {drawing};
    graphics.brush = {highlight};
    graphics.FillPolygon(kArrow);
    // The marker is copied from the screen, so the arrow must be drawn first, with graphics mode
    // on.
    root_marker = graphics.Capture(RectAt({}, 10, 10));
}

void PlotArea::Line(Point from, Point to, Colour colour, LinePattern pattern) {
    graphics.pen = {colour, pattern};
    graphics.Line(from, to);
    graphics.pen = {drawing};
}

void PlotArea::WriteTitleBar(std::string_view text) {
    graphics.Erase({0, 0, bounds.right, bounds.top - 1});
    graphics.TextAt({0, 0}, text);
}

void PlotArea::WriteCaptions(std::string_view vertical, std::string_view horizontal, int room) {
    graphics.TextAt({bounds.left + 2, bounds.top}, vertical);
    // A character is 8 pixels wide: a room of 4 starts the caption 32 pixels from the right edge.
    graphics.TextAt({bounds.right - 8 * room, bounds.bottom - 8}, horizontal);
}

double Axis::FractionAt(double value) const {
    if (!logarithmic) return (value - minimum) / (maximum - minimum);
    // Needs limits above 0. The base of the logarithm cancels out: from 1 to 100, the value 10
    // gives 0.5.
    return (std::log(value) - std::log(minimum)) / (std::log(maximum) - std::log(minimum));
}

double Axis::ValueAt(double fraction) const {
    if (!logarithmic) return std::lerp(minimum, maximum, fraction);
    return std::pow(minimum, 1 - fraction) * std::pow(maximum, fraction);
}

bool CanBeDrawn(const Axis& axis) {
    constexpr double kResolution = 1e-10;
    const double reach = std::max(std::abs(axis.minimum), std::abs(axis.maximum));
    // Ends in the wrong order give a negative difference and fail here, as does a NaN. The least
    // distance grows with the values: near 1e6 the ends must be 1e-4 apart.
    return reach <= kLargestAxis &&
           axis.maximum - axis.minimum >= std::max(kResolution * reach, 1 / kLargestAxis);
}

double GraphScale::Column(double value) const {
    return bounds.left + x.FractionAt(value) * (bounds.right - bounds.left);
}

double GraphScale::Row(double value) const {
    // Rows count downwards, so the minimum is at the bottom and the factor is negative.
    return bounds.bottom + y.FractionAt(value) * (bounds.top - bounds.bottom);
}

int GraphScale::RealToPixelX(Real value) const {
    return std::clamp(NearestPixel(Column(ToDouble(value))), bounds.left, bounds.right);
}

int GraphScale::RealToPixelY(Real value) const {
    return std::clamp(NearestPixel(Row(ToDouble(value))), bounds.top, bounds.bottom);
}

GraphScale DrawGraphFrame(PlotArea& plot, const Axis& x, const Axis& y) {
    const auto [left, top, right, bottom] = plot.bounds;
    const GraphScale scale{plot.bounds, x, y};
    GraphicsKernel& graphics = plot.graphics;
    graphics.EnterGraphicsMode();
    // The grid comes first so that the axes, and later the curves, lie over it.
    if (plot.grid_shown) DrawGrid(plot, scale);
    plot.Line({0, bottom}, {right, bottom}, plot.drawing);
    plot.Line({left, top}, {left, graphics.MaxY()}, plot.drawing);

    // The y labels stay left of the axis, and the x labels each in their half of the row.
    const int x_room = (right - left - graphics.TextWidth(" ")) / 2;
    graphics.TextAt({0, top}, LimitLabel(graphics, y.maximum, 5, 1, left));
    graphics.TextAt({0, bottom - 8}, LimitLabel(graphics, y.minimum, 5, 1, left));
    graphics.TextAt({left + 1, bottom + 2}, LimitLabel(graphics, x.minimum, 8, 3, x_room));
    const std::string last = LimitLabel(graphics, x.maximum, 8, 3, x_room);
    // The label's length varies, so its measured width decides where it starts.
    graphics.TextAt({right - graphics.TextWidth(last), bottom + 2}, last);
    return scale;
}

}  // namespace ohmwork::varnel
