/*
 * Plots the solutions of chosen equations as curves on one CGA colour screen, with a grid and
 * labelled axes. AskPlotCurves gathers the request in text mode: how many curves, the kind of
 * scale, each equation and, for a manual scale, the maximum ordinate last. The values pass as rows
 * of doubles to PlotSolutionCurves, which settles one CurveScale and gives it to both the curves
 * and the labels, so that the two agree. If an equation is not obtained, the request ends before
 * the screen leaves text mode.
 */
#include "corvish/solution_plot.h"

#include "corvish/curve_scale.h"
#include "corvish/dialog_screen.h"
#include "platform/graphics/cga_graphics.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::corvish {
namespace {

constexpr Rect kPlotArea{19, 0, 319, 180};
constexpr int kPixelsPerPoint = 3;
constexpr int kPixelsPerUnit = 2;
constexpr int kGridSpacing = 10;  // in points across, and in units down

constexpr int kLabelSpacing = 20;  // in units
// Tied to the spacing above: 20 units of 2 pixels are 40 pixels, which is five text rows of 8.
constexpr int kRowsPerLabel = 5;
constexpr int kBottomRow = 24;

constexpr int kPalette = 2;
constexpr Colour kGridColour = 1;
constexpr std::array<Colour, kMostEquations> kCurveColours{3, 1, 2, 3, 1};

// In place of a maximum ordinate.
constexpr int kAutomaticScaleCode = 999;

void DrawGrid(CgaGraphics& graphics) {
    for (int point = 0; point <= kMostPoints; ++point) {
        for (int unit = 0; unit <= kAxisUnits; ++unit) {
            // A dot stays when either coordinate is a multiple of ten, which gives dotted lines
            // both ways.
            if (point % kGridSpacing != 0 && unit % kGridSpacing != 0) continue;
            graphics.PlotPoint({point * kPixelsPerPoint, unit * kPixelsPerUnit}, kGridColour);
        }
    }
}

void DrawCurve(CgaGraphics& graphics, const Curve& curve, const CurveScale& scale, Colour colour) {
    const auto place = [&](int j) {
        // A value that scales to scale.top lands kAxisUnits above the bottom edge, and each unit
        // less lies 2 pixels lower. With base 0, factor 1 and top 100, a value of 70 is drawn 60
        // pixels below the top line.
        const double height = (curve[j] - scale.base) * scale.factor - (scale.top - kAxisUnits);
        return Point{j * kPixelsPerPoint, kPlotArea.bottom - NearestPixel(height * kPixelsPerUnit)};
    };
    // Begins at the second point, so a curve of one point or none draws nothing.
    for (int j = 1; j < std::ssize(curve); ++j) graphics.DrawLine(place(j - 1), place(j), colour);
}

void LabelAxes(Console& console, const CurveScale& scale, bool automatic) {
    for (int i = 0; i * kLabelSpacing <= kAxisUnits; ++i) {
        console.WriteAt(1, 1 + i * kRowsPerLabel, scale.top - i * kLabelSpacing);
    }
    console.MoveTo(1, kBottomRow);
    if (automatic) {
        console.Write("  0 Y VALUES SCALED BY ", FormatScientific(scale.factor, 5, 2), "  100");
    } else {
        console.Write("  0      20     40      60     80    100");
    }
    if (scale.base != 0) {
        console.WriteAt(5, kBottomRow + 1, "AFTER SUBTRACTING ",
                        FormatScientific(scale.base, Format48::kDecimals, 2));
    }
}

void PlotSolutionCurves(Pc& pc, const SolutionCurveRows& curves, int scale_code) {
    const bool automatic = scale_code == kAutomaticScaleCode;
    const CurveScale scale = automatic ? AutomaticScale(curves) : CurveScale{.top = scale_code};

    CgaGraphics graphics(pc);
    graphics.EnterColorGraphics();
    graphics.SelectPalette(kPalette);
    graphics.SetGraphicsWindow(kPlotArea);
    DrawGrid(graphics);
    // There may be no more curves than kCurveColours has entries, which is kMostEquations.
    for (std::size_t k = 0; k < curves.size(); ++k) {
        DrawCurve(graphics, curves[k], scale, kCurveColours[k]);
    }
    LabelAxes(pc.console, scale, automatic);
    pc.keyboard.WaitForKey();
    pc.console.EnterTextMode();
}

Curve ScaledSolution(const EquationRecord& equation, Real48 factor) {
    Curve curve;
    for (const SolutionPoint point : ShownPoints(equation)) {
        // The product is taken in double: 1E30 times 1E20 is beyond a Real48 but fits here.
        curve.push_back(ToDouble(factor) * ToDouble(point.y));
    }
    return curve;
}

}  // namespace

void AskPlotCurves(Pc& pc, EquationStore& store) {
    pc.console.Clear();
    pc.console.WriteLine(
        "   Plotting more than one function requires the number \n"
        "   of plotted points to be the same for all the functions.\n");
    const int count = AskWhole(pc, "   How many functions are to be plotted -> ");
    if (count < 1 || count > std::ssize(store)) {
        pc.console.WriteLine("   Not a valid numbar of equations at this time");
        return;
    }
    const bool automatic = AskCharacter(pc, "   Automatic scale [Y or N] ? -> ") == 'Y';

    SolutionCurveRows curves;
    std::size_t length = 0;  // of the plot: what the equation named last asks for
    for (int i = 1; i <= count; ++i) {
        const EquationRecord* equation =
            AskSolvedEquation(pc, store, Concat("   ", i, "  - Equation label -> "), "   ");
        if (!equation) return;
        curves.push_back(
            ScaledSolution(*equation, automatic ? 1 : AskReal(pc, "       Scale -> ")));
        length = equation->points + 1;
    }
    // Cuts longer curves to the length set by the last equation. Shorter ones keep their own size,
    // as a plain resize would pad them with zeros. If the last equation has 30 points, a curve of
    // 51 values is cut to 31.
    for (Curve& curve : curves) curve.resize(std::min(curve.size(), length));

    PlotSolutionCurves(pc, curves,
                       automatic ? kAutomaticScaleCode
                                 : AskWhole(pc, "   Maximum ordinate (between 0 and 100) ? -> "));
}

}  // namespace ohmwork::corvish
