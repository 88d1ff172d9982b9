#include "lumaro/filter_screen.h"

#include "lumaro/filter.h"
#include "lumaro/waveform_plot.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::lumaro {
namespace {

// The grid's room.
constexpr int kHighestNr = 47;
constexpr int kHighestR = 10;

constexpr int kGridTop = 16;
constexpr int kGridRows = 8;
constexpr int kGridColumnWidth = 14;
constexpr int kRecursiveColumn = 61;

struct FilterSize {
    int nr;
    int r;
    int output_length;
};

void ShowNotation(Pc& pc) {
    Show(pc, {6, 20, "********************* NOTATION *********************\n"});
    Show(pc, {7, 20, "*   y(n) = b(0) * x(n) +.......+ b(NR) * x(n- NR)  *\n"});
    Show(pc, {9, 20, "****************************************************\n"});
}

Result<FilterSize> PromptSize(Laboratory& lab, int input_length) {
    const int nr = PromptInteger(lab, {10, 5, "Duration of the NONREC coefficient  ( NR )"});
    const int r = PromptInteger(lab, {12, 5, "Duration of the REC coefficient  ( R )"});
    if (!IsWholeBetween(nr, 0, kHighestNr) || !IsWholeBetween(r, 0, kHighestR)) {
        return Failure{
            Concat("NR must be from 0 to ", kHighestNr, ", and R from 0 to ", kHighestR)};
    }
    if (r == 0) {
        if (input_length + nr <= kMostSamples) return FilterSize{nr, r, input_length + nr};
        return Failure{Concat("The output may have ", kMostSamples,
                              " samples, so for this input NR must be at most ",
                              kMostSamples - input_length)};
    }
    const int length = PromptInteger(lab, {14, 5, " Duration of the Output Waveform"});
    if (IsWholeBetween(length, kFewestSamplesToDraw, kMostSamples))
        return FilterSize{nr, r, length};
    return Failure{Concat("The duration of the output must be from ", kFewestSamplesToDraw, " to ",
                          kMostSamples)};
}

double PromptCoefficient(Laboratory& lab, int row, int column, char letter, int index) {
    const std::string label = Concat(letter, '(', FormatFree(index), ')');
    Show(lab.pc, {row, column, label});
    return PromptDouble(lab, {row, column + Length(label), ""});
}

DifferenceEquation PromptCoefficients(Laboratory& lab, const FilterSize& size) {
    DifferenceEquation equation;
    for (int i = 0; i <= size.nr; ++i) {
        const int column = 5 + kGridColumnWidth * (i / kGridRows);
        // A sixth column would run off the screen, so its entries take turns below the grid.
        const bool fits = column + kGridColumnWidth <= kTextColumns;
        const int row = kGridTop + (fits ? i % kGridRows : kGridRows);
        equation.b.push_back(PromptCoefficient(lab, row, fits ? column : 5, 'b', i));
    }
    for (int i = 0; i < size.r; ++i) {
        equation.a.push_back(PromptCoefficient(lab, kGridTop + i, kRecursiveColumn, 'a', i + 1));
    }
    return equation;
}

}  // namespace

FormEnd DigitalFilterForm(Laboratory& lab) {
    StartForm(lab, {1, 25, "Press QUIT to scape "});
    const auto input_name = PromptNameOrQuit(lab, {3, 5, "Input Waveform"});
    if (!input_name) return FormEnd::kBackToMenu;
    const auto input = FetchWaveform(lab, *input_name);
    if (!input) return StartOverAfterKey(lab, {kCannotBeDone, " Press any key to continue."});

    const std::string output_name = PromptInput(lab, {5, 5, "Output Waveform"});
    ShowNotation(lab.pc);
    const auto size = PromptSize(lab, input->Length());
    if (!size) return Refuse(lab, size.error());
    const DifferenceEquation equation = PromptCoefficients(lab, *size);
    if (!PromptYes(lab, {25, 5, "Are you sure of data.(y/n)"})) return FormEnd::kStartOver;

    const Samples output = Filter(input->samples, equation, size->output_length);
    return StoreAndPlot(lab, DerivedFrom(*input, output_name, output));
}

}  // namespace ohmwork::lumaro
