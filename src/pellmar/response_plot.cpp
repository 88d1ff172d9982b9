/*
 * Draws the responses as curves in one frame on the high-resolution screen. PlotAllResponses finds
 * a single range over all the rows, labels the axes from it and passes the same range to Gplot for
 * each row, so the curves can be compared. It leaves the screen in graphics, and the caller waits
 * for a key and restores text mode.
 */
#include "pellmar/response_plot.h"

#include "pellmar/small_font_plot.h"
#include "platform/graphics/cga_graphics.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::pellmar {
namespace {

constexpr Colour kInk = 1;
constexpr Rect kCurveWindow{33, 18, 634, 179};
constexpr int kCurveWidth = 600;
constexpr int kCurveHeight = kCurveWindow.Height() - 1;
// Ten steps make eleven labels. The frame has twenty-one ticks on either axis, so every second
// tick gets a label.
constexpr int kLabelSteps = 10;
constexpr int kLabelWidth = 5;

struct Range {
    double minimum;
    double maximum;
};

// The thresholds lie half a unit of the last printed figure below the powers of ten. With three
// figures 9.996 would print as 10.00, one figure too many, so it already counts as having two
// whole figures and prints as 10.0.
struct LabelStyle {
    int figures;
    std::array<double, 4> thresholds;  // from which a value rounds to 1, 10, 100 and 1000
};
constexpr LabelStyle kXLabels{4, {0.99995, 9.9995, 99.995, 999.95}};
constexpr LabelStyle kYLabels{3, {0.9995, 9.995, 99.95, 999.5}};

struct AxisLabels {
    int exponent = 0;  // of ten, a multiple of 3
    std::vector<std::string> texts;
};

// Scales by thousands until the larger end prints with one to three whole figures. For -0.02 to
// 0.05 on the Y axis, big is 0.05, one step gives factor 1000 and exponent -3, and the end labels
// are -20.0 and 50.0. At least one end must differ from 0, or no factor could raise big to the
// first threshold.
AxisLabels LabelsFor(Range range, const LabelStyle& style) {
    const double big = std::max(std::abs(range.minimum), std::abs(range.maximum));
    AxisLabels labels;
    double factor = 1;
    for (; big * factor >= style.thresholds.back(); labels.exponent += 3) factor /= 1000;
    for (; big * factor < style.thresholds.front(); labels.exponent -= 3) factor *= 1000;
    for (int i = 0; i <= kLabelSteps; ++i) {
        const double value =
            factor * std::lerp(range.minimum, range.maximum, static_cast<double>(i) / kLabelSteps);
        // Figures before the point take the place of decimals: 50 passes two thresholds, which
        // leaves 3 - 2 = 1 decimal.
        const auto whole_figures = static_cast<int>(std::ranges::count_if(
            style.thresholds, [value](double threshold) { return std::abs(value) >= threshold; }));
        labels.texts.push_back(FormatFixed(value, kLabelWidth, style.figures - whole_figures));
    }
    return labels;
}

void DrawResponseFrame(Pc& pc, Canvas& canvas, std::string_view title) {
    constexpr Brush kDotted{kInk, {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55}};
    canvas.Fill({0, 0, 639, 7}, kDotted);
    canvas.Rectangle({0, 9, 639, 199}, {kInk});
    canvas.Line({32, 179}, {631, 179}, {kInk});
    canvas.Line({31, 18}, {31, 179}, {kInk});
    for (int y = 19; y <= 179; y += 8) canvas.Line({28, y}, {31, y}, {kInk});
    for (int x = 31; x <= 631; x += 30) canvas.Line({x, 180}, {x, 182}, {kInk});
    // Written after the fill, so the dotted bar does not cover it. Its 18 characters start at
    // column 40 - 9 = 31.
    pc.console.WriteAt(40 - Length(title) / 2, 1, title);
}

void DrawAxisTitle(Canvas& canvas, Point at, std::string_view title, int exponent,
                   std::string_view unit) {
    DrawSmallText(canvas, at, title);
    at.x += kSmallCharWidth * Length(title) + 8;
    if (exponent != 0) {
        DrawSmallText(canvas, at, "(10");
        // Raised two pixels as a power of ten and placed 18 pixels on, past the three characters
        // of "(10".
        DrawSmallText(canvas, at + Point{18, -2}, FormatInteger(exponent, 2));
        at.x += 40;
    } else {
        DrawSmallText(canvas, at, "(");
        at.x += kSmallCharWidth;
    }
    DrawSmallText(canvas, at, Concat(unit, ')'));
}

void DrawResponseXAxis(Canvas& canvas, std::string_view title, Range range, std::string_view unit) {
    constexpr int kLastLabelX = 606;  // drawn in, to clear the frame
    const auto [exponent, texts] = LabelsFor(range, kXLabels);
    for (int i = 0; i <= kLabelSteps; ++i) {
        // The last label would start at 15 + 600 = 615, so it is held at 606.
        DrawSmallText(canvas, {std::min(15 + 60 * i, kLastLabelX), 189}, texts[i]);
    }
    DrawAxisTitle(canvas, {301 - 3 * Length(unit) - 3 * Length(title), 197}, title, exponent, unit);
}

// There is no room for "-0.500" beside the Y axis.
std::string WithoutLeadingZero(std::string label) {
    // "0.500" becomes " .500", which keeps its width and so its alignment, and "-0.500" becomes
    // "-.500", which is one character shorter.
    if (label.starts_with('0')) label[0] = ' ';
    if (label.starts_with("-0")) label.erase(1, 1);
    return label;
}

void DrawResponseYAxis(Canvas& canvas, std::string_view title, Range range, std::string_view unit) {
    DrawSmallText(canvas, {10, 16}, "Y-AXIS:");
    const auto [exponent, texts] = LabelsFor(range, kYLabels);
    for (int i = 0; i <= kLabelSteps; ++i) {
        DrawSmallText(canvas, {0, 182 - 16 * i}, WithoutLeadingZero(texts[i]));
    }
    DrawAxisTitle(canvas, {60, 17}, title, exponent, unit);
}

// The result always has its minimum below its maximum, which LabelsFor and the scale in Gplot rely
// on. It needs at least one sample, since the starting ends are infinite. A flat response at 5
// gives 4 to 6.
Range FindResponseRange(const PlottingArray& rows) {
    Range range{HUGE_VAL, -HUGE_VAL};
    for (const Response& row : rows) {
        for (const Real48 sample : row) {
            range.minimum = std::min(range.minimum, ToDouble(sample));
            range.maximum = std::max(range.maximum, ToDouble(sample));
        }
    }
    if (range.minimum < range.maximum) return range;

    // A flat response lies in the middle, even when it is too large for 1 to make a difference.
    const double margin = std::max(1.0, std::abs(range.maximum) * Real48::kEpsilon);
    return {range.minimum - margin, range.maximum + margin};
}

void Gplot(Pc& pc, const Response& row, int samples, Range range) {
    // A step must be a whole number of pixels: 300 samples give 2, while 7 do not divide 600. The
    // count must not be 0, which AskSampling ensures for typed values.
    if (kCurveWidth % samples != 0) {
        pc.console.WriteAt(20, 12, "Gplot called with illegal number of points");
        pc.console.WriteAt(20, 14, "   Must be 75, 150, 300 or 600 points");
        return;
    }
    const double scale = (range.maximum - range.minimum) / kCurveHeight;
    // Screen rows grow downward, so the minimum lands on kCurveHeight and the maximum on 0.
    const auto y = [&](int k) {
        return kCurveHeight - NearestPixel((ToDouble(row[k]) - range.minimum) / scale);
    };
    Canvas canvas(pc.screen, kCurveWindow);
    const int step = kCurveWidth / samples;
    // Time 0 lies just left of the window, by the Y axis.
    for (int k = 1, x = std::max(step - 1, 1); x < kCurveWidth; ++k, x += step) {
        // With 300 samples the first line runs from x = -1 to 1, and the last ends at 599 with k =
        // 300, so the row needs one element more than there are samples.
        canvas.Line({x - step, y(k - 1)}, {x, y(k)}, {kInk});
    }
}

}  // namespace

void PlotAllResponses(Pc& pc, const PlottingArray& rows, Sampling sampling) {
    CgaGraphics graphics(pc);
    graphics.EnterHiResGraphics();
    Canvas canvas = graphics.View();
    const Range range = FindResponseRange(rows);
    DrawResponseFrame(pc, canvas, " Network Response ");
    DrawResponseXAxis(canvas, "Time", {0, ToDouble(sampling.stop_time)}, "Seconds");
    DrawResponseYAxis(canvas, "Magnitude", range, "");
    for (const Response& row : rows) Gplot(pc, row, sampling.samples, range);
}

}  // namespace ohmwork::pellmar
