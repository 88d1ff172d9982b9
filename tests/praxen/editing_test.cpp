/*
 * Types key scripts into the circuit editor and compares the status line, the saved drawing or the
 * pixels with what is expected. One fixture serves all the suites, under a different alias for
 * each group of behaviour. Edit plays the keys, optionally on a given drawing, Saved returns the
 * file that results, and Status takes the status line from an outcome. The keys "!" and "@" make
 * the editor report the cursor and the visible part of the drawing.
 */
#include <random>

#include "editor_fixture.h"

namespace ohmwork::praxen {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using Cursor = EditorTest;
using Elements = EditorTest;
using Blocks = EditorTest;
using Picture = EditorTest;
using Cases = std::initializer_list<std::pair<std::string, std::string>>;

// The ends of the edge on which the cursor starts. In files and on the status line a point is the
// number 256 y + x, so (83,78) is 20051.
constexpr Point kA{83, 78}, kB{84, 78};

// The view shows 39 by 28 points. Nineteen steps to the left reach its border at x = 64, and the
// twentieth moves the view and not the cursor, which is then in the middle of 45 to 83. The long
// runs show that the drawing ends at 0 and 127 in both directions.
TEST_F(Cursor, WalksTheEdgesAndRecentresAtTheBorder) {
    for (const auto& [keys, status] : Cases{
             {"c!", "1 (83,78)-(84,78) [20051,20052]"},
             {"<Right><Up>!", "0 (84,78)-(84,79) [20052,20308]"},
             {"<Left><Down><Down>!", "0 (82,77)-(83,77) [19794,19795]"},
             {Times(19, "<Left>") + '@', "X: 64 to 102 Y: 64 to 91"},
             {Times(20, "<Left>") + '@', "X: 45 to 83 Y: 64 to 91"},
             {Times(20, "<Left>") + '!', "0 (64,78)-(65,78) [20032,20033]"},
             {"<Up><Up><^R>@", "X: 64 to 102 Y: 65 to 92"},
             {Times(150, "<Left><Down><Down>") + '!', "0 (0,0)-(1,0) [0,1]"},
             {Times(150, "<Up>") + Times(99, "<Right>") + '!',
              "0 (126,127)-(127,127) [32638,32639]"},
         }) {
        EXPECT_EQ(Status(Edit(keys)), status) << keys;
    }
}

TEST_F(Elements, ArePlacedTurnedAndErased) {
    // In the top row an output would need a point above the view, so "o" places nothing and the
    // wire after it is all that is saved. The same holds at the right border. In the bottom row
    // Tab would turn the output out of view, and leaves it as it was.
    const std::string to_top_row = Times(26, "<Up>");
    for (const auto& [keys, file] : Cases{
             {"ccb<F1>S", Line("C", {kA, kB}, "1") + Line("s", {kA, kB}, "2")},
             {"c<Backspace>c", Line("C", {kB, kA}, "1") + Line("C", {kA, kB}, "1")},
             {"r-<Del>", Line("R", {kA, kB}, "1")},
             {"<Up>o", Line("O", {kA, {83, 79}, kB})},
             {"+<Tab><Backspace>", Line("+", {kB, kA, {84, 77}, {83, 77}})},
             {Times(28, "<Down>") + "o<Tab>", Line("O", {{83, 64}, {84, 64}, {83, 65}})},
             {to_top_row + "o-", Line("-", {{83, 91}, {84, 91}})},
             {"<Up>" + Times(19, "<Right>") + "o-", Line("-", {{102, 78}, {102, 79}})},
             {"c<^L>nr<^L>y-", Line("-", {kA, kB})},
         }) {
        EXPECT_EQ(Saved(keys), file) << keys;
    }
    // A drawing holds 730 elements: the resistor is the last to fit, and the inductor is refused.
    EXPECT_THAT(Status(Edit("rl!", Capacitors(729))), StartsWith("730 "));
}

// The first "c\n" places a capacitor and opens its line. A typed character replaces the old value,
// unless a key such as Ins comes first. A field holds 50 characters, and further ones overwrite
// the last. In the last case the line is asked for again after three refused entries, until 5 is
// accepted.
TEST_F(Elements, AreNamedAndGivenParametersOnTheStatusLine) {
    for (const auto& [keys, line] : Cases{
             {"10p\n", Line("C", {kA, kB}, "10P")},
             {"<Home>cin\n", Line("CIN", {kA, kB}, "1")},
             {"<Ins>0.<End>x<Backspace>57<Left><Del>\n", Line("C", {kA, kB}, "0.15")},
             {"2<^Z><Tab>3\n", Line("C", {kA, kB}, "23")},
             {Times(60, "7") + "8\n", Line("C", {kA, kB}, Times(49, "7") + '8')},
             {"<Esc>c2\n", "C2 20051 20052 \r\n"},
             {"<Home>r\n<Home>clonger\n<Esc>\n5\n", Line("C", {kA, kB}, "5")},
         }) {
        EXPECT_EQ(Saved("c\n" + keys), line) << keys;
    }
    EXPECT_THAT(Edit("c\n<Esc>\n").transcript, HasSubstr("Invalid name"));
    EXPECT_THAT(Edit("c\n").Text(), HasSubstr("Name  Capacitance\nC     1"));
}

TEST_F(Elements, AreEditedInTurnUntilCtrlU) {
    const auto circuit = [](const char* first, const char* second) {
        return Line("C", {{1, 1}, {2, 1}}, "1") + Line("s", {{70, 70}, {70, 69}}, first) +
               Line("-", {kA, kB}) + Line("R", {{71, 70}, {71, 69}}, second) +
               Line("L", {kA, kB}, "1");
    };
    // The first capacitor is outside the view and is passed over, as is the wire, which has no
    // value. The source gets the typed "1 3", Ctrl-R gives the resistor the same, and Ctrl-U ends
    // the round before the inductor.
    const std::string keys = "<^X>1 3\n<^R><^U>";
    EXPECT_EQ(Saved(keys, circuit("2", "1")), circuit("1 3", "1 3"));
    EXPECT_THAT(Status(Edit(keys + '!', circuit("2", "1"))), StartsWith("5 (71,69)-(71,70)"));
}

// From (84, 78) down to (82, 77); the cursor ends on the edge that has (82, 77) as its right end.
const std::string kMarkBlock = "<^B><Left><Left><Down><Down><^B>";

TEST_F(Blocks, TakeWhatLiesWhollyInside) {
    const std::string inside = Line("C", {kA, kB}, "5");
    // Its third point, (83,79), is above the block, so the output is neither copied, moved nor
    // deleted.
    const std::string across = Line("O", {kA, kB, {83, 79}});
    // The block moves as far as the cursor did since the second mark. Four steps down are two
    // rows, because edges across and upright alternate, so the copy is at y = 76.
    for (const auto& [keys, file] : Cases{
             {"<Down><Down><Down><Down><^C>",
              inside + across + Line("C", {{83, 76}, {84, 76}}, "5")},
             {"<Right><^V>", Line("C", {{84, 78}, {85, 78}}, "5") + across},
             {"<^Y>y", across},
         }) {
        EXPECT_EQ(Saved(kMarkBlock + keys, inside + across), file) << keys;
    }
    const std::string copy = kMarkBlock + "<Left><Left><^C>";
    const std::string full = Capacitors(728) + inside + Line("R", {kA, kB}, "5");
    EXPECT_EQ(Saved(copy, full), full);
    // A full drawing takes what it can of the block, and says that the rest was left out.
    const std::string warning = "Drawing full: some elements not copied";
    for (const int room : {0, 1}) {
        // With 730 elements no copy fits. With 729 one of the two does, and both drawings end at
        // 730.
        const auto outcome = Edit(copy + '!', Capacitors(728 - room) + inside + inside);
        EXPECT_THAT(outcome.transcript, HasSubstr(warning)) << room;
        EXPECT_THAT(Status(outcome), StartsWith("730 ")) << room;
    }
    EXPECT_THAT(Edit(copy, inside + inside).transcript, Not(HasSubstr(warning)));
}

TEST_F(Blocks, AreRefusedWithAReason) {
    const std::string to_right_border = Times(60, "<Right>");
    // The menu is what the status line shows when there is nothing to report, so here it means
    // that the move succeeded.
    const std::string menu = "RLCNXGgQqMmJjAEFHYSsPOTUDZIV=-\\+ 1..9 ?";
    // A copy one column to the right would cover (83,77) to (85,78), where the original still
    // lies. At the right border the block reaches two columns beyond the cursor's right end: from
    // 126 that would be 128, and from 125 it is 127, which is still allowed.
    for (const auto& [keys, status] : Cases{
             {"<^B><^C>", "No block marked"},
             {kMarkBlock + "<^B><^Y>", "No block marked"},
             {kMarkBlock + "<^Y>n", "Delete block? (y/n) N"},
             {kMarkBlock + '!', "0 (81,77)-(82,77) [19793,19794] Block:[19794,20052]"},
             {"c" + kMarkBlock + "<Right><^C>", "Block overlaps elements"},
             {kMarkBlock + "<Left><Left>c<Left><^V>", "Block overlaps elements"},
             {kMarkBlock + to_right_border + "<Left><^V>", "Block beyound limits"},
             {kMarkBlock + to_right_border + "<Left><Left><^V>", menu},
         }) {
        EXPECT_EQ(Status(Edit(keys)), status) << keys;
    }
}

// The point (83, 78) is at the pixel (320, 224), and a cell is 16 pixels wide.
TEST_F(Picture, ShowsIconsWithTheirLeadsOnTheirPoints) {
    struct Case {
        std::string keys;
        Point ink, gap;
    };
    for (const auto& [keys, ink, gap] : {
             Case{"c", {326, 222}, {327, 224}},                 // a plate, and between the plates
             Case{"=", {335, 224}, {321, 224}},                 // the lead is at point 2
             Case{"=<Backspace>", {321, 224}, {335, 224}},      // which is now the left end
             Case{"<Up>o", {335, 223}, {335, 209}},             // the output is beside point 1
             Case{"<Up>o<Backspace>", {335, 209}, {335, 223}},  // which is now the upper end
             Case{"<Up>o<Tab>", {305, 223}, {335, 223}},
         }) {
        // Moving the cursor away keeps its own mark off the pixels under test.
        const auto outcome = Edit(keys + Times(3, "<Left>"));
        EXPECT_EQ(outcome.Pixel(ink.x, ink.y), kWhite) << keys;
        EXPECT_EQ(outcome.Pixel(gap.x, gap.y), kBlack) << keys;
    }
}

TEST_F(Picture, AfterAnyEditingEqualsAFreshOne) {
    const std::array<std::string, 17> commands{
        "<Left>",      "<Right>", "<Up>", "<Down>", "<Up><Up>",  "<Left><Left>",
        "c",           "o",       "+",    "1",      "<Tab>",     "<Del>",
        "<Backspace>", "<^B>",    "<^C>", "<^V>",   "<^Y>y<Del>"};
    // The fixed seed makes the trials repeatable, and a failure prints the keys that led to it.
    std::mt19937 random(1);
    for (int trial = 0; trial < 5; ++trial) {
        std::string keys;
        for (int i = 0; i < 300; ++i) keys += commands[random() % commands.size()];
        // Ctrl-K draws the whole picture anew, so a difference means that some command left old
        // pixels behind or wiped out a neighbour's.
        EXPECT_TRUE(Edit(keys + '!').screen.surface.pixels ==
                    Edit(keys + "<^K>!").screen.surface.pixels)
            << keys;
    }
}

TEST_F(Picture, ShowsOnlyTheLatestNodeNumbers) {
    EXPECT_THAT(Edit("c<^P>").Text(), HasSubstr("1 2"));
    const auto grounded = Edit("c<^P><Left>=<^P>");
    EXPECT_THAT(grounded.Text(), Not(HasSubstr("2")));
    // Numbering twice has to give the same pixels as numbering once, with nothing left of the
    // numbers shown before the ground was added.
    EXPECT_TRUE(grounded.screen.surface.pixels == Edit("c<Left>=<^P>").screen.surface.pixels);
    EXPECT_EQ(Status(Edit("<^Q>", Capacitors(201))), "Too much nodes");
}

TEST_F(Picture, JoinsLabelsOfOneNameWithADottedLine) {
    const std::string first = Line("1", {{70, 71}, {70, 70}});
    // The labels' lower ends are at the pixels (112,352) and (272,352), so this pixel is on the
    // line between them. A name that merely begins alike is not joined.
    EXPECT_EQ(Edit("<^W>", first + Line("1", {{80, 71}, {80, 70}})).Pixel(148, 352), kLightRed);
    EXPECT_EQ(Edit("<^W>", first + Line("1A", {{80, 71}, {80, 70}})).Pixel(148, 352), kBlack);
}

}  // namespace
}  // namespace ohmwork::praxen
