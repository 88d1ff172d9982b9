/*
 * Draws the complex plane with its unit circle, marks zeros as small circles and poles as crosses,
 * and lets the user step through them with a marker. PlotPoleZero draws the plane and the marks,
 * then hands over to PoleZeroCursor, which gives back the key that ended it. The two share the
 * window stored in the analyser: the cursor changes it, and the next pass of the outer loop draws
 * it. Tab alone changes sets without a new drawing.
 */
#include "varnel/pole_zero_plot.h"

namespace ohmwork::varnel {
namespace {

// A circle that is larger or further off than this cannot be placed to the pixel.
constexpr double kFarthestPixel = 1e8;

enum class RootStyle { kPole, kZero };

struct RootSet {
    const RootList& roots;
    RootStyle style;
};

Axis AxisFrom(Real minimum, double length) {
    return {ToDouble(minimum), ToDouble(minimum) + length};
}

Point PlaceOf(const GraphScale& scale, Complex root) {
    return {scale.RealToPixelX(root.re), scale.RealToPixelY(root.im)};
}

// One unit is as long on the monitor in both directions.
GraphScale DrawPlane(PlotArea& plot, const PoleZeroWindow& window) {
    const auto [left, top, right, bottom] = plot.bounds;
    GraphicsKernel& graphics = plot.graphics;
    const double height = ToDouble(window.height);
    // The height fills the plot, and the aspect ratio turns rows into columns. With 300 rows, a
    // height of 2.5 and a ratio of 1, a unit is 120 columns, and a span of 600 shows 5 units of
    // the real axis.
    const double columns_per_unit = (bottom - top) / height / graphics.AspectRatio();
    const GraphScale scale =
        DrawGraphFrame(plot, AxisFrom(window.lower_left.re, plot.Span() / columns_per_unit),
                       AxisFrom(window.lower_left.im, height));
    plot.WriteCaptions("Im", "Re", 2);

    // The viewport keeps the unit circle off the labels.
    const double column = scale.Column(0) - left;
    const double row = scale.Row(0) - top;
    if (std::max({std::abs(column), std::abs(row), columns_per_unit}) < kFarthestPixel) {
        graphics.SetViewport(plot.bounds);
        graphics.pen = {plot.highlight};
        // Inside the viewport, positions count from its corner, hence the subtraction of left and
        // top above. The radius is in columns.
        graphics.Circle({NearestPixel(column), NearestPixel(row)}, NearestPixel(columns_per_unit));
        graphics.pen = {plot.drawing};
        graphics.ResetViewport();
    }
    return scale;
}

void DrawRootMarks(PlotArea& plot, const GraphScale& scale, const RootSet& set) {
    for (const Complex root : set.roots) {
        const Point place = PlaceOf(scale, root);
        if (set.style == RootStyle::kZero) {
            plot.graphics.Circle(place, 4);
        } else {
            plot.graphics.Line(place + Point{-2, -2}, place + Point{2, 2});
            plot.graphics.Line(place + Point{-2, 2}, place + Point{2, -2});
        }
    }
}

// The corner is the lower left, so zooming has to move it too. With the corner at -1 and a height
// of 2, '+' gives -0.5 and 1, '-' gives -2 and 4, and the middle of the imaginary range stays at
// 0. Each undoes the other.
PoleZeroWindow WindowAfter(Key key, const PoleZeroWindow& window, Complex marked) {
    const auto [corner, height] = window;
    const Real quarter = height / 4;
    const Real half = height / 2;
    switch (key) {
        case key::kRight: return {corner + Complex{quarter, 0}, height};
        case key::kLeft: return {corner - Complex{quarter, 0}, height};
        case key::kUp: return {corner + Complex{0, quarter}, height};
        case key::kDown: return {corner - Complex{0, quarter}, height};
        case ' ': return {marked - Complex{half, half}, height};
        case '+': return {corner + Complex{quarter, quarter}, half};
        case '-': return {corner - Complex{half, half}, 2 * height};
        default: return window;
    }
}

// H, K, M and P are the scan codes of the arrows, and typed as letters they only redraw.
bool EndsCursor(Key key) {
    constexpr std::string_view kCodes = "\t\x1B +-GHKMP";
    return kCodes.find(static_cast<char>(IsExtended(key) ? ScanCode(key) : key)) !=
           std::string_view::npos;
}

// Gives the key that ended it, and has done what that key asks of the window.
Key PoleZeroCursor(Analyser& analyser, const GraphScale& scale, std::string_view name,
                   const RootSet& set) {
    PlotArea& plot = analyser.plot;
    // The set must hold at least one root: the first is read at once, and the index wraps by this
    // count.
    const std::size_t count = set.roots.size();
    for (std::size_t index = 0;;) {
        const Complex root = set.roots[index];
        plot.WriteTitleBar(Concat(name, " - ", set.style == RootStyle::kZero ? "Zero " : "Pole ",
                                  index + 1, ':', FormatFixed(root.re, 8, 5), ' ',
                                  FormatFixed(root.im, 8, 5), 'j'));
        plot.graphics.Paste(PlaceOf(scale, root), plot.root_marker, WriteMode::kXor);
        const Key key = dialog::ReadUpKey(analyser.pc);
        // Pasting a second time with XOR restores what lay under the marker.
        plot.graphics.Paste(PlaceOf(scale, root), plot.root_marker, WriteMode::kXor);

        if (key == key::kEnter) index = (index + 1) % count;
        // The count is added first because the index is unsigned: from 0 of 3, (0 + 3 - 1) % 3
        // gives 2.
        if (key == key::kBackspace) index = (index + count - 1) % count;
        if (key == 'G') plot.grid_shown = !plot.grid_shown;
        const PoleZeroWindow window = WindowAfter(key, analyser.roots.window, root);
        // A window that cannot be drawn is dropped, and the old one stays.
        if (CanBeDrawn(window)) analyser.roots.window = window;
        if (EndsCursor(key)) return key;
    }
}

}  // namespace

bool CanBeDrawn(const PoleZeroWindow& window) {
    return CanBeDrawn(AxisFrom(window.lower_left.re, ToDouble(window.height))) &&
           CanBeDrawn(AxisFrom(window.lower_left.im, ToDouble(window.height)));
}

void PlotPoleZero(Analyser& analyser, const NamedPolynomial& named, const RootList& roots) {
    const RootList& poles = analyser.analysis.poles;
    std::vector<RootSet> sets;
    if (named.kind != PolynomialKind::kDenominator) sets.push_back({roots, RootStyle::kZero});
    if (!poles.empty()) sets.push_back({poles, RootStyle::kPole});

    for (Key key = 0; key != key::kEsc;) {
        const GraphScale scale = DrawPlane(analyser.plot, analyser.roots.window);
        for (const RootSet& set : sets) DrawRootMarks(analyser.plot, scale, set);
        std::size_t turn = 0;
        do {
            // The turn starts at 0 after each drawing, so the zeros come first if they are shown.
            // With a single set, Tab goes back to its first root.
            key = PoleZeroCursor(analyser, scale, named.name, sets[turn++ % sets.size()]);
        } while (key == key::kTab);
    }
    analyser.pc.console.EnterTextMode();
}

}  // namespace ohmwork::varnel
