#include "lumaro/filter_screen.h"

#include <algorithm>
#include <array>

#include "lumaro/filter.h"
#include "lumaro/waveform_plot.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::lumaro {
namespace {

// The grid's room.
constexpr int kHighestNr = 47;
constexpr int kHighestR = 10;

constexpr int kGridLeft = 5;
constexpr int kGridTop = 16;
constexpr int kGridRows = 8;
constexpr int kGridColumnWidth = 14;
constexpr int kGridColumns = 5;  // a sixth would run off the screen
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

// A number stands as it was typed when it fits, and otherwise rounded. The shortest form of a
// number, such as -5E-324, takes seven characters, which every place in the grid has when the
// blank before the next column is taken too.
std::string Fitted(std::string_view answer, int width) {
    const std::string_view typed = Trimmed(answer);
    const auto value = ParseDouble(typed);
    if (Length(typed) <= width || !value) return std::string(typed.substr(0, width));
    for (int room = width;; ++room) {
        if (auto rounded = FormatInWidth(*value, room)) return *rounded;
    }
}

// Where a coefficient is asked, and the last column that its value may take.
struct EntryPlace {
    int row;
    int column;
    int last;
};

struct Coefficient {
    double value;
    int end;  // the last column that it takes
};

Coefficient PromptCoefficient(Laboratory& lab, const EntryPlace& place, char letter, int index) {
    const std::string label = Concat(letter, '(', FormatFree(index), ')');
    Show(lab.pc, {place.row, place.column, label});
    const int column = place.column + Length(label);
    std::string shown;
    const double value = PromptDoubleInRow(
        lab, {place.row, column, ""},
        [&](std::string_view answer) { return shown = Fitted(answer, place.last - column + 1); });
    return {value, column + Length(shown) - 1};
}

int GridColumn(int g) { return kGridLeft + kGridColumnWidth * g; }

// The first place past the room of b's column g: the a column, for a column left of it, or else
// the screen's edge.
int BoundOf(const FilterSize& size, int g) {
    const bool left_of_a = size.r != 0 && GridColumn(g) < kRecursiveColumn;
    return left_of_a ? kRecursiveColumn : kTextColumns + 1;
}

// Column g may move as far right as the columns after it, up to its bound, leave free.
int LatestStart(const FilterSize& size, int g) {
    const int used = std::min(size.nr / kGridRows + 1, kGridColumns);
    int next = g + 1;
    while (next < used && BoundOf(size, next) == BoundOf(size, g)) ++next;
    return BoundOf(size, g) - (GridColumn(next) - GridColumn(g));
}

// A value keeps a blank before the latest place of the column on its right, and before a.
int LastColumnOf(const FilterSize& size, int g, int row) {
    const bool beside_b =
        row < kGridRows && g + 1 < kGridColumns && (g + 1) * kGridRows + row <= size.nr;
    const bool beside_a = row < size.r && GridColumn(g) < kRecursiveColumn;
    const int last = beside_b ? LatestStart(size, g + 1) - 2 : kTextColumns;
    return beside_a ? std::min(last, kRecursiveColumn - 2) : last;
}

// A column begins at its place in the grid, or one blank past the values beside it, as long as
// the columns after it keep their room.
int ColumnStart(const FilterSize& size, int g, const std::array<int, kGridRows>& ends) {
    const int rows = std::min(size.nr - g * kGridRows + 1, kGridRows);
    const int widest = *std::max_element(ends.begin(), ends.begin() + rows);
    return std::clamp(widest + 2, GridColumn(g), LatestStart(size, g));
}

// A sixth column would run off the screen, so its entries take turns below the grid.
EntryPlace NonrecursivePlace(const FilterSize& size, int i, int column) {
    const int g = i / kGridRows;
    const int row = i % kGridRows;
    if (g < kGridColumns) return {kGridTop + row, column, LastColumnOf(size, g, row)};
    return {kGridTop + kGridRows, kGridLeft, LastColumnOf(size, 0, kGridRows)};
}

DifferenceEquation PromptCoefficients(Laboratory& lab, const FilterSize& size) {
    DifferenceEquation equation;
    std::array<int, kGridRows> ends{};  // of the values in the column so far
    int column = kGridLeft;
    for (int i = 0; i <= size.nr; ++i) {
        const int g = i / kGridRows;
        const int row = i % kGridRows;
        if (g > 0 && g < kGridColumns && row == 0) column = ColumnStart(size, g, ends);
        const Coefficient b = PromptCoefficient(lab, NonrecursivePlace(size, i, column), 'b', i);
        equation.b.push_back(b.value);
        ends.at(row) = b.end;
    }
    for (int i = 0; i < size.r; ++i) {
        const EntryPlace place{kGridTop + i, kRecursiveColumn, kTextColumns};
        equation.a.push_back(PromptCoefficient(lab, place, 'a', i + 1).value);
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
