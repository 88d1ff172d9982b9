/*
 * Lists the input signal or the two coefficient sequences as numbered values in three columns. The
 * left column is filled once and stays, while the middle and right columns are paged, one key
 * press apart. Entries is a cursor that moves on as values are written, so each column continues
 * where the one before it stopped.
 */
#include "dalvern/listing_screen.h"

#include <span>

#include "dalvern/dialog_screen.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::dalvern {
namespace {

constexpr int kTopRow = 3;
constexpr int kBottomRow = 20;
constexpr int kMiddleColumn = 30;
constexpr int kFullWidth = 17;
constexpr int kShortestWidth = 8;

// What is still to be listed of a sequence.
struct Entries {
    char name;
    int index;
    std::span<const Real48> values;
    int width;
};

void FillColumn(Pc& pc, Entries& entries, int column, int last_row) {
    for (int row = kTopRow; row <= last_row && !entries.values.empty(); ++row) {
        pc.console.WriteAt(column, row, entries.name, '(', entries.index++,
                           ") = ", FormatScientific(entries.values.front(), entries.width));
        entries.values = entries.values.subspan(1);
    }
}

// Fills the middle and the right column, and fills them anew after each key until all is shown.
void ListTheRest(Pc& pc, Entries entries, int last_middle_row, int right_column) {
    // The body runs once even with nothing left to list, so a short listing also waits for a key.
    do {
        ClearRows(pc.console, kMiddleColumn, kTopRow, kBottomRow);
        FillColumn(pc, entries, kMiddleColumn, last_middle_row);
        FillColumn(pc, entries, right_column, kBottomRow);
        AskKey(pc, {40, 23, kPressEnter});
    } while (!entries.values.empty());
}

}  // namespace

void ListSignal(Pc& pc, const LtiSequence& x) {
    NewPage(pc);
    Show(pc, {30, 1, "SYSTEM INPUT"});
    Entries samples{'X', 0, x, kFullWidth};
    FillColumn(pc, samples, 1, kBottomRow);
    // The middle column ends a row early, so a page adds 17 + 18 = 35 values to the 18 on the
    // left. Up to 53 samples take one page, and 100 take three.
    ListTheRest(pc, samples, kBottomRow - 1, 56);
}

void ListCoefficients(Pc& pc, const LtiEquation& equation) {
    NewPage(pc);
    Show(pc, {20, 1, "LTI CONSTANT COEFFICIENTS"});
    Entries a{'a', 1, equation.a, kShortestWidth};
    FillColumn(pc, a, 1, kBottomRow);
    ListTheRest(pc, {'b', 0, equation.b, kShortestWidth}, kBottomRow, 47);
}

}  // namespace ohmwork::dalvern
