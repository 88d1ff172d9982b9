/*
 * Plays key strings into the circuit editor and checks what refused commands, detours and erasures
 * leave behind. The evidence is either saved files, compared byte for byte, or pixels and text of
 * the final screen. Each call of Edit or Drawing is a run of its own from an empty grid, so a test
 * that compares runs passes its results on through files in a Workspace or through returned
 * pixels. The last test bypasses the keyboard and calls the drawing functions on a circuit in
 * memory, with DrawnAfresh as its reference.
 */
#include <random>

#include "play.h"
#include "zephran/circuit_plot.h"

namespace ohmwork::zephran {
namespace {

TEST(Editing, RefusalsWarnAndChangeNothing) {
    struct Case {
        std::string before, keys, warning;
    };
    // In the case with 72, row 7 is off the grid and row 2 of column 1 is empty, so the 2 draws
    // the warning. In the last case WithSignals(20) ends in column 2, row 4 with a to t in use;
    // the gate below may still read a, but z would be signal 21.
    for (const auto& [before, keys, warning] : {
             Case{"3", "g4", "There is already a gate there!"},
             Case{"", "w", "There is no gate here!"},
             Case{"", "c", "There is no gate here!"},
             Case{"", "o", "There is no gate here!"},
             Case{"", "e", "There is no gate here!"},
             Case{"3", "w2", "These two gates are incompatible"},
             Case{"2", "c2", "This gate only has 1 input."},
             Case{"3c24", "c2", "This input is already connected."},
             Case{"3", "c12", "There are no gate outputs to connect to."},
             Case{"3<Right>3", "c12<Esc>72", "There is no gate there."},
             Case{"2c13", "e2", "This input is not connected"},
             Case{"3", "e3", "There is no output here"},
             Case{WithSignals(20) + "<Down>3c21a", "c11z",
                  "A circuit can have at most 20 signals."},
         }) {
        const test::Workspace workspace;
        EXPECT_EQ(Edit(before + keys + "x<Esc>").Row(24), Warned(warning));
        // Both saves happen in one run, on either side of the refused keys. The newline before the
        // second s answers the warning, so that s is read as a command again.
        Edit(Concat(before, "sbefore\n", keys, "\nsafter\n"));
        EXPECT_TRUE(test::Contents("AFTER.ZPR") == test::Contents("BEFORE.ZPR")) << warning;
        // Without this, two saves that both failed would compare as equal empty strings.
        EXPECT_NE(test::Contents("AFTER.ZPR"), "");
    }
}

// A file holds both the picture and the circuit.
TEST(Editing, DifferentWaysLeadToTheSameFile) {
    // Two gates in column 2 that read the gate in column 1, row 1. The cursor returns to that
    // gate, so e4 erases a source in use and both readers must lose their wire, while signal B
    // stays.
    const std::string readers = "<Right>2c121<Down>3c11Bc221<Up><Left>";
    // Some pairs end with the cursor in different cells, so equal files also show that the cursor
    // is not saved. In the case with A, B and C, erasing A must close the gap in the signal table,
    // or the order would differ from entering B and C alone.
    for (const auto& [long_way, short_way] : std::vector<std::pair<std::string, std::string>>{
             {"3c11Ac23oYe4", ""},
             {"2c11Ae1c14e1oYe3", "2"},
             {"3oXoY", "3oY"},
             {"3c11Ac24oYw7", "7c11Ac24oY"},
             {"3<Right>1c121w2", "3<Right>2c121"},
             {"3" + readers + "e4", "<Right>2<Down>3c11B"},
             {"3c11Ac21Ae1", "3c21A"},
             {"3c11Ac21B<Down>2c11C<Up>e1", "3c21B<Down>2c11C"},
             {"3c11<Left><F1>\n<Tab>ao<Up>\nY", "3c11aoY"},
             {"3c11<Esc>c2<Esc>", "3"},
         }) {
        const test::Workspace workspace;
        Edit(long_way + "slong\n");
        Edit(short_way + "sshort\n");
        EXPECT_NE(test::Contents("LONG.ZPR"), "");
        EXPECT_TRUE(test::Contents("LONG.ZPR") == test::Contents("SHORT.ZPR")) << long_way;
    }
}

TEST(Editing, LabelsStandBesideTheirPins) {
    const Surface screen = Edit("3c11ac23oY<Down>2c11b<Down>2c14").screen.surface;
    std::map<std::string, Point> corners;
    // The text is the key, so the labels in the keys above must all differ; a repeated one would
    // overwrite the earlier corner.
    for (const TextRun& run : screen.ReadableText(0, 183)) corners[run.text] = run.box.TopLeft();
    EXPECT_EQ(
        corners,
        (std::map<std::string, Point>{
            {"a", {36, 12}}, {"1", {36, 22}}, {"Y", {86, 11}}, {"b", {36, 43}}, {"0", {36, 64}}}));
}

TEST(Gates, NotEndsInTheBubbleOfNandAndNor) {
    const Rect output_end{80, 19, 85, 21};  // the last six columns of the picture's middle rows
    const Pixels inverter = Drawing("2");
    for (const char* key : {"5", "6"}) {
        EXPECT_TRUE(inverter.Copy(output_end) == Drawing(key).Copy(output_end)) << key;
    }
    // A gate picture is 40 pixels wide and starts at x 46 in column 1, so 46 and 85 are its
    // outermost columns. Both must be set on the middle row, or a gap would show where a wire
    // meets the gate.
    EXPECT_EQ(inverter.At({46, 20}), 1);
    EXPECT_EQ(inverter.At({85, 20}), 1);
}

TEST(Wires, RunAlongTheChannelOfTheirSourceRow) {
    const std::string gates = GoTo(1, 3) + '3' + GoTo(2, 1) + '2';
    Pixels expected = Drawing(gates);
    // Columns are 98 pixels apart and rows 26, so the NOT gate's input is at x 46 + 98 = 144, y
    // 20, and the source in row 3 has its output at y 20 + 2 * 26 = 72. The pieces are listed from
    // the input back to the source and share their corner pixels.
    for (const Rect piece : {Rect{144, 17, 144, 20}, Rect{109, 17, 144, 17}, Rect{109, 17, 109, 72},
                             Rect{86, 72, 109, 72}}) {
        expected.Fill(piece, 1);
    }
    EXPECT_TRUE(Drawing(gates + "c123") == expected);
}

Screen DrawnAfresh(const Circuit& circuit) {
    // Only columns 1 and 2 are used by the caller. Column 2 ends at x 183 and row 6 at y 155, so
    // this small surface holds them.
    Screen screen{.mode = kMode640x200x2, .surface = Surface(200, 160)};
    for (const Slot slot : kAllSlots) {
        const auto& gate = circuit.gates[slot];
        if (!gate) continue;
        DrawGate(Canvas(screen), slot, *gate);
        for (const int n : {0, 1}) {
            if (gate->inputs[n].IsConnected()) DrawInput(Canvas(screen), {slot, n}, *gate);
        }
    }
    return screen;
}

TEST(Wires, ErasingOneLeavesCrossingAndSharedOnesWhole) {
    // Default seeding gives the same numbers in each run, so a failing trial can be repeated.
    std::mt19937 dice;
    for (int trial = 0; trial < 100; ++trial) {
        Circuit circuit;
        std::vector<Pin> pins;
        for (int row = 1; row <= kRows; ++row) {
            circuit.gates[{1, row}] = GateRecord{GateType::kAnd};
            GateRecord gate{dice() % 4 == 0 ? GateType::kNot : GateType::kOr};
            for (int n = 0; n < GateInputCount(gate.type); ++n) {
                // With up to twelve inputs on six sources, many wires share a stretch or cross,
                // which is what the erasures have to cope with.
                gate.inputs[n] = WiredInput({1, static_cast<int>(dice() % kRows) + 1});
                pins.push_back({{2, row}, n});
            }
            circuit.gates[{2, row}] = gate;
        }
        Screen screen = DrawnAfresh(circuit);
        std::ranges::shuffle(pins, dice);
        for (const Pin pin : pins) {
            // The erasure comes before Disconnect because it reads from the gate where the wire
            // leads; afterwards that is forgotten.
            EraseInput(Canvas(screen), pin, *circuit.gates[pin.slot]);
            Disconnect(circuit, pin);
            ASSERT_TRUE(screen.surface.pixels == DrawnAfresh(circuit).surface.pixels) << trial;
        }
    }
}

}  // namespace
}  // namespace ohmwork::zephran
