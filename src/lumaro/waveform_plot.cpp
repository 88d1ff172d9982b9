/*
 * Draws waveforms as graphs with a grid, a curve and text labels, then waits for a key. A
 * GraphLayout says where a graph stands, how it is coloured and how its numbers are written; the
 * plot functions enter a graphics mode and hand a layout to DrawGraph. The curve goes through a
 * viewport mapped to sample indexes and values, while the labels stand on text rows, so a layout's
 * viewport and rows have to be changed together. When DrawGraph puts a message in place of the
 * graph, its callers leave out the captions of the axes.
 */
#include "lumaro/waveform_plot.h"

#include <algorithm>
#include <array>

#include "platform/graphics/mapped_viewport.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::lumaro {
namespace {

// One bit in four is set, which sets the grid apart from the solid axes.
constexpr LinePattern kGridPattern = 0x1111;
constexpr int kHorizontalDivisions = 10;
constexpr std::string_view kMagnitudeCaption = "|H(w)|";

// How the labels of a horizontal axis are written.
struct AxisUnit {
    // An axis value is divided by this before it is written: 0.0005 s in units of 1e-4 reads 5.
    double size;  // in seconds or hertz
    std::string_view picture;
    std::string_view text;
};

// For short, middling and long sample periods.
using AxisUnits = std::array<AxisUnit, 3>;

constexpr AxisUnits TimeUnits(std::string_view middling_picture, std::string_view long_picture) {
    return {{{1e-4, "###.###", "(x1E-4 sec.)"},
             {1e-2, middling_picture, "(x1E-2 sec.)"},
             {1, long_picture, ""}}};
}

// The last two units have the same size and differ only in their decimals.
constexpr AxisUnits FrequencyUnits(double large, std::string_view large_text,
                                   std::string_view tens_text) {
    return {
        {{large, "#####.#", large_text}, {10, "####.##", tens_text}, {10, "##.####", tens_text}}};
}

// The two row fields have no default, so each layout has to name them. Labels climb from
// lowest_value_row by rows_per_division: the single graph has its six values on rows 19, 17, 15,
// 13, 11 and 9.
struct GraphLayout {
    Rect viewport;
    Colour grid_colour = kLightGreen;
    Colour curve_colour = kRed;
    bool stacked = false;  // one of two graphs on the screen
    int lowest_value_row;  // the horizontal labels stand on the next row
    int rows_per_division;
    std::string_view large_value_picture = "+####.#";
    AxisUnits time_units = TimeUnits("###.##", "####.#");
    AxisUnits frequency_units = FrequencyUnits(1e4, "(x1E4 Hz)", "(x10 Hz)");
    bool hundredths_include_limit = false;  // whether a period of 0.01 s is still a middling one

    int VerticalDivisions() const { return stacked ? 6 : 5; }
};

constexpr GraphLayout kSingleGraph{.viewport{30, 115, 619, 271},
                                   .lowest_value_row = 19,
                                   .rows_per_division = 2,
                                   .large_value_picture = "+####.##"};

constexpr GraphLayout kPrintGraph{.viewport{30, 20, 619, 180},
                                  .grid_colour = kCyan,
                                  .curve_colour = kCyan,
                                  .lowest_value_row = 22,
                                  .rows_per_division = 4,
                                  .hundredths_include_limit = true};

// Six divisions of one row each, of which every second one is labelled: the upper graph has its
// values on rows 9, 7, 5 and 3.
constexpr GraphLayout StackedGraph(Rect viewport, int lowest_value_row,
                                   std::string_view seconds_picture) {
    return {.viewport = viewport,
            .stacked = true,
            .lowest_value_row = lowest_value_row,
            .rows_per_division = 1,
            .time_units = TimeUnits("###.###", seconds_picture),
            .frequency_units = FrequencyUnits(1e3, "(x1E3 Hz.)", "(x10 Hz.)")};
}
constexpr GraphLayout kUpperGraph = StackedGraph({20, 32, 619, 125}, 9, "####.##");
constexpr GraphLayout kLowerGraph = StackedGraph({20, 198, 619, 291}, 21, "####.#");

// It always holds the zero level and some room above it.
struct ValueRange {
    double min;
    double max;

    // From -1 to 2 in 6 divisions, division 2 is the zero level.
    double At(int division, int divisions) const {
        return min + (max - min) * division / divisions;
    }
};

ValueRange RangeOf(const Samples& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Samples that are all zero or negative get 1 as their maximum, so the range is never empty
    // and can be divided by. Samples of -3 and -1 give -3 to 1. There must be at least one sample,
    // which DrawGraph checks beforehand.
    return {std::min(lowest, 0.0F), highest > 0 ? highest : 1};
}

bool IsInTime(const Waveform& waveform) { return waveform.domain == kTimeDomain; }

// Picks by the sample period, not by the length of the axis. A spectrum with a period of 0.001 s
// ends at 500 Hz and takes the middle unit, so its axis ends at 50 in tens of hertz.
const AxisUnit& UnitOf(const Waveform& waveform, const GraphLayout& layout) {
    const float period = waveform.period;
    if (!IsInTime(waveform)) {
        return layout.frequency_units[period < 6e-6F ? 0 : period < 0.005F ? 1 : 2];
    }
    // The limits are single-precision literals like the period itself. The single nearest to 0.01
    // lies just below the double 0.01, so a double limit would let the strict comparison accept a
    // period of 0.01 s.
    const bool hundredths = layout.hundredths_include_limit ? period <= 0.01F : period < 0.01F;
    return layout.time_units[period <= 1e-8F ? 0 : hundredths ? 1 : 2];
}

// The time of the last sample, or half the sampling frequency.
double AxisEnd(const Waveform& waveform) {
    const Real64 period = waveform.period;
    return ToDouble(IsInTime(waveform) ? period * waveform.LastIndex() : 0.5 / period);
}

void DrawGridAndCurve(Screen& screen, const Waveform& waveform, const GraphLayout& layout) {
    const Samples& y = waveform.samples;
    const ValueRange range = RangeOf(y);
    const double height = range.max - range.min;
    const double n = waveform.LastIndex();
    // The second half of a real signal's spectrum only mirrors the first.
    const double right = waveform.domain == kFrequencyDomain ? n / 2 : n;
    // Room is kept to the left of the zero line and below the lowest value. The dotted lines reach
    // a little way into it, by n / 80 and height / 30, as tick marks.
    const double left = layout.stacked ? -right / 10 : -n / 20;
    MappedViewport view(screen, layout.viewport, {left, range.min - height / 15},
                        {right, range.max});

    view.Line({0, range.min}, {right, range.min}, {layout.grid_colour});
    view.Line({0, range.min}, {0, range.max}, {layout.grid_colour});
    const Pen dotted{layout.grid_colour, kGridPattern};
    for (int k = 1; k <= layout.VerticalDivisions(); ++k) {
        const double level = range.At(k, layout.VerticalDivisions());
        view.Line({-n / 80, level}, {right, level}, dotted);
    }
    for (int m = 1; m <= kHorizontalDivisions; ++m) {
        const double x = right * m / kHorizontalDivisions;
        view.Line({x, range.min - height / 30}, {x, range.max}, dotted);
    }
    // The least length of 3 samples makes n at least 2, so this never divides by zero.
    const double step = n / (n - 1);
    // For a spectrum of 8 samples n is 7 and right is 3.5, so the last segment ends at sample 3.
    for (int j = 1; j <= right; ++j) {
        view.Line({(j - 1) * step, y[j - 1]}, {j * step, y[j]}, {layout.curve_colour});
    }
}

void LabelValues(Console& console, const Waveform& waveform, const GraphLayout& layout) {
    const ValueRange range = RangeOf(waveform.samples);
    for (int k = 0; k <= layout.VerticalDivisions(); k += layout.stacked ? 2 : 1) {
        const double value = range.At(k, layout.VerticalDivisions());
        const double size = std::abs(value);
        // The picture goes by the size without the sign, so -1500 and 1500 are written alike;
        // below 1 all the digits go to decimals.
        const std::string_view picture = size >= 1000 ? layout.large_value_picture
                                         : size >= 1  ? "+###.##"
                                                      : "+.#####";
        // Rows count downwards, so a higher division is subtracted.
        console.WriteAt(1, layout.lowest_value_row - k * layout.rows_per_division,
                        FormatPicture(value, picture));
    }
}

void LabelHorizontalAxis(Console& console, const Waveform& waveform, const GraphLayout& layout) {
    const AxisUnit& unit = UnitOf(waveform, layout);
    const double end = AxisEnd(waveform) / unit.size;
    // Every second division gets a label, at columns 4, 18, 32, 46, 60 and 74.
    for (int m = 0; m <= kHorizontalDivisions; m += 2) {
        const std::string label = FormatPicture(end * m / kHorizontalDivisions, unit.picture);
        // A label that is wider than its picture must still end on its own row.
        const int column = std::min(7 * m + 4, kTextColumns + 1 - Length(label));
        console.WriteAt(column, layout.lowest_value_row + 1, label);
    }
}

constexpr int kMessageColumn = 10;

// Three divisions above the lowest value, which is row 13 for the single graph and rows 6 and 18
// for the stacked ones.
int MessageRow(const GraphLayout& layout) {
    return layout.lowest_value_row - 3 * layout.rows_per_division;
}

// False when a message stands in the graph's place.
bool DrawGraph(Pc& pc, const Waveform& waveform, const GraphLayout& layout) {
    // This must come before the drawing: RangeOf needs a sample and the curve's step needs three.
    if (waveform.Length() < kFewestSamplesToDraw) {
        pc.console.WriteAt(kMessageColumn, MessageRow(layout),
                           "The waveform is too short to draw: a graph needs ",
                           kFewestSamplesToDraw, " samples or more");
        return false;
    }
    DrawGridAndCurve(pc.screen, waveform, layout);
    LabelValues(pc.console, waveform, layout);
    LabelHorizontalAxis(pc.console, waveform, layout);
    return true;
}

std::string_view Quantity(const Waveform& waveform) {
    return IsInTime(waveform) ? "seconds" : "frequency";
}

// Also the limit for the name on a stacked graph, which shares the row with the unit.
int UnitColumn(const Waveform& waveform) { return IsInTime(waveform) ? 65 : 70; }

void ShowAxisCaptions(Pc& pc, int row, const Waveform& waveform, const GraphLayout& layout) {
    Show(pc, {row, 35, Quantity(waveform)});
    Show(pc, {row, UnitColumn(waveform), UnitOf(waveform, layout).text});
}

// As much of the name as fits before `end_column`.
void ShowName(Pc& pc, int row, int column, const Waveform& waveform,
              int end_column = kTextColumns + 1) {
    // The difference becomes an unsigned count, so end_column must not lie to the left of column.
    // A stacked spectrum's name starts at 57 and ends before 69, which leaves 12 characters.
    Show(pc, {row, column, waveform.name.substr(0, end_column - column)});
}

void DrawStackedGraph(Pc& pc, const Waveform& waveform, const GraphLayout& layout, int volts_row,
                      int caption_row) {
    if (!DrawGraph(pc, waveform, layout)) {
        // Above the message, so that the user knows which of the two it was.
        ShowName(pc, MessageRow(layout) - 1, kMessageColumn, waveform);
        return;
    }
    if (IsInTime(waveform)) Show(pc, {volts_row, 3, "Volts"});
    ShowAxisCaptions(pc, caption_row, waveform, layout);
    ShowName(pc, caption_row, IsInTime(waveform) ? 43 : 57, waveform, UnitColumn(waveform) - 1);
}

void EnterColourGraphics(Pc& pc) {
    pc.console.EnterGraphicsMode(kMode640x350x16);
    pc.screen.mode.palette[0] = kBlue;
    pc.console.SetTextColour(kLightGreen);
}

void ShowUntilKey(Laboratory& lab, int prompt_row) {
    Show(lab.pc, {prompt_row, 30, kPressAnyKey});
    WaitForAnyKey(lab);
}

}  // namespace

void PlotWaveform(Laboratory& lab, const Waveform& waveform) {
    Pc& pc = lab.pc;
    EnterColourGraphics(pc);
    // Written before the graph is tried, so the name also stands above a message.
    ShowName(pc, 7, 35, waveform);
    if (DrawGraph(pc, waveform, kSingleGraph)) {
        Show(pc, {7, 3, IsInTime(waveform) ? "Volts" : kMagnitudeCaption});
        ShowAxisCaptions(pc, 21, waveform, kSingleGraph);
    }
    ShowUntilKey(lab, 3);
}

void PlotTwoWaveforms(Laboratory& lab, const Waveform& upper, const Waveform& lower) {
    EnterColourGraphics(lab.pc);
    DrawStackedGraph(lab.pc, upper, kUpperGraph, 1, 12);
    // Row 12 serves both graphs: the upper one's captions start at column 35, clear of the lower
    // one's Volts at column 3.
    DrawStackedGraph(lab.pc, lower, kLowerGraph, 12, 23);
    ShowUntilKey(lab, 1);
}

void PlotWaveformForPrint(Laboratory& lab, const Waveform& waveform) {
    Pc& pc = lab.pc;
    pc.console.EnterGraphicsMode(kMode640x200x2);
    if (DrawGraph(pc, waveform, kPrintGraph)) {
        const AxisUnit& unit = UnitOf(waveform, kPrintGraph);
        // The extra space makes the shorter text for tens of hertz end in the same column as the
        // one for 1E4 Hz. No unit of time has the size 10.
        const bool tens_of_hertz = unit.size == 10;
        pc.console.WriteAt(55, 24, Quantity(waveform), tens_of_hertz ? " " : "", unit.text);
        Show(pc, {1, 12, IsInTime(waveform) ? "(vol.)" : kMagnitudeCaption});
    }
    ShowName(pc, 1, 70, waveform);
    ShowUntilKey(lab, 1);
}

FormEnd StoreAndPlot(Laboratory& lab, const Waveform& result) {
    // Stored first, because the plot does not return until a key is pressed.
    StoreWaveform(lab, result);
    PlotWaveform(lab, result);
    return FormEnd::kBackToMenu;
}

}  // namespace ohmwork::lumaro
