/*
 * Plays whole sessions of the circuit editor and checks its analysis, its shell commands and how
 * it stands up to random keys and damaged files. Walkthroughs run a scripted session and look at
 * the transcript and the files it leaves; the tests of analysis build small circuits from keys and
 * read the truth table off the screen by row number. Tables start in row 1 with a heading and a
 * rule, so the first values are in row 3. The endurance tests at the end hand the program to the
 * shared harness.
 */
#include <filesystem>

#include "play.h"
#include "support/endurance.h"

namespace ohmwork::zephran {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const std::string kIndent(12, ' ');

std::string AdderTable(std::string_view line_end) {
    std::string table = Concat(kIndent, "  A  B  C  |  S  K", line_end,  //
                               kIndent, " ----------+-------", line_end);
    for (int row = 0; row < 8; ++row) {
        // The row number counts the inputs in binary with A as the highest bit. Row 6 is 1 1 0:
        // the sum is 2, so S is 0 and K is 1.
        const int a = row / 4, b = row / 2 % 2, c = row % 2;
        table += Concat(kIndent, "  ", a, "  ", b, "  ", c, "  |  ", (a + b + c) % 2, "  ",
                        (a + b + c) / 2, line_end);
    }
    return table;
}

TEST(Walkthrough, TheAdderAddsOnScreenInAFileOnPaperAndAfterLoading) {
    const test::Workspace workspace("zephran");
    const auto outcome = test::PlayWalkthrough("zephran", "adder");
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_THAT(outcome.transcript, HasSubstr(AdderTable("\n")));
    // On disk and paper the table has CR LF line ends and is followed by an empty line and an
    // indented caption.
    const std::string table = AdderTable("\r\n") + "\r\n" + kIndent;
    EXPECT_EQ(test::Contents("adder.txt"), table + "Full adder\r\r\r\n");

    EXPECT_THAT(Edit("lyadder\na2").Text(), StartsWith(AdderTable("\n")));
    // Sends what is printed to the file "paper". The caption is left empty this time, so only its
    // line end follows the indent.
    const test::Variable printer("LPT1", "paper");
    Edit("lyadder\na21\n");
    EXPECT_EQ(test::Contents("paper"), table + "\r\r\r\n");
}

TEST(Walkthrough, TheMultiplexerSelects) {
    const test::Workspace workspace("zephran");
    const auto outcome = test::PlayWalkthrough("zephran", "mux");
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_THAT(outcome.transcript,
                HasSubstr("S = 0\nA = 1\nB = 0\n\nOutputs:\n" + kIndent + "Y = 1"));
}

TEST(Analysis, EveryGateHasItsTextbookTable) {
    // Each string is the output for a b = 00, 01, 10, 11, so 0011 simply follows a.
    const std::array<std::string, 7> columns{"0011", "1100", "0001", "0111",
                                             "1110", "1000", "0110"};
    for (int type = 1; type <= 7; ++type) {
        // WithSignals(2) places a gate that reads a and b, which keeps both signals in the table.
        // A type with one input thus gets four rows too. The extra gate has no named output and
        // adds no column.
        const auto outcome = Edit(WithSignals(2) + Concat("<Down>", type, "c11aoY") +
                                  (type > 2 ? "c21b" : "") + "a2");
        std::string column;
        for (int row = 3; row <= 6; ++row) column += outcome.Row(row).back();
        EXPECT_EQ(column, columns[type - 1]) << type;
    }
}

TEST(Analysis, FollowsConstantsOpenInputsAndChains) {
    // Choice 3 connects an input to 1 and choice 4 to 0, while an open input counts as 0: a bare
    // NOT gives 1, and an AND with a single 1 gives 0. The chain is six inverters in a row, one
    // per column, which turn 1 back into 1.
    for (const auto& [keys, value] : std::vector<std::pair<std::string, int>>{
             {"2c13", 0},
             {"2c14", 1},
             {"2", 1},
             {"3c13", 0},
             {"3c13c23w7", 0},
             {"2c13" + Times(5, "<Right>2c121"), 1},
         }) {
        // Without signals there is a single input set, hence a single row of values.
        EXPECT_EQ(Edit(keys + "oYa2").Row(3), Concat(kIndent, "  |  ", value)) << keys;
    }
}

TEST(Analysis, AppendsEachInputSetToTheFile) {
    const test::Workspace workspace;
    // In a1x012log the x is no valid level and is skipped, 0 and 1 go to p and q, and 2 picks the
    // file. The second command names the same file and must add to it.
    Edit(
        "4c11pc21qoZ<Right>2c121oN"
        "a1x012log\na1002log\n");
    const auto report = [](std::string_view inputs, int z) {
        return Concat(kIndent, inputs, "\r\r\n", kIndent, "Z = ", z, "\r\n", kIndent, "N = ", 1 - z,
                      "\r\n", kIndent, "================\r\r\n");
    };
    EXPECT_EQ(test::Contents("log"), report("p = 0  q = 1  ", 1) + report("p = 0  q = 0  ", 0));
}

TEST(Analysis, TabulatesSevenSignalsAtMost) {
    const auto seven = Edit(WithSignals(7) + "a2");
    // The last of the 128 rows, 127, stands in row 23, so row 1 shows 127 - 22 = 105, or 1101001
    // in binary. The earlier ones have scrolled away.
    EXPECT_EQ(seven.Row(23), kIndent + Times(7, "  1") + "  |");
    EXPECT_EQ(seven.Row(1), kIndent + "  1  1  0  1  0  0  1  |");  // 105
    // One bar in the heading and one in each of the 128 rows; the rule has a plus sign instead.
    EXPECT_EQ(std::ranges::count(seven.transcript, '|'), 1 + 128);
    EXPECT_EQ(Edit(WithSignals(8) + "a2").Row(24), Warned("Too many input variables!"));
}

TEST(Shell, CommandsThatChangeNothingLeaveTheScreenAsItWas) {
    const test::Workspace workspace;
    const std::string drawn = "3c11AoY<Right>2c121t\nnote<Esc>";
    const Screen before = Edit(drawn).screen;
    // Each entry must finish its own prompts and messages, hence the trailing newlines, so that
    // the comparison sees the idle screen. Some entries move the cursor and have to bring it back.
    for (const std::string keys : {"?x",
                                   "h<F1>",
                                   "d\n\n",
                                   "a23",
                                   "a113",
                                   "a<Esc>",
                                   "a22\n\n",
                                   "g<Esc>",
                                   "w<Esc>",
                                   "e<Esc>",
                                   "c<Esc>",
                                   "o<Esc>",
                                   "p<Esc>",
                                   "p1",
                                   "sa\n",
                                   "ln",
                                   "nn",
                                   "qn",
                                   "<Esc><Esc>",
                                   "t<Down><Esc>",
                                   "<Up><F3><Home>z<Break><^C>",
                                   "1x<Esc>\n",
                                   "lynothing\nx<Down><Up>"}) {
        const Screen after = Edit(drawn + keys).screen;
        EXPECT_TRUE(after.surface.pixels == before.surface.pixels) << keys;
        EXPECT_EQ(ScreenText(after), ScreenText(before)) << keys;
    }
    // Hiding the cursor takes away only the current one, so a second one drawn by the failed load
    // would remain in the picture.
    EXPECT_TRUE(Drawing(drawn + "lynothing\nx") == Drawing(drawn)) << "A cursor was left behind";
}

TEST(Shell, TheCursorStopsAtTheCorners) {
    // The point lies on the cursor's outline in column 1, row 1.
    EXPECT_EQ(Edit("<Up><Left>").Pixel(46 + 12, 14 + 3), 1);
    const auto outcome = Edit(Times(7, "<Right><Down>"));
    // Five steps of 98 and 26 pixels lead from 46, 14 to 536, 144; the two further presses must
    // have no effect.
    EXPECT_EQ(outcome.Pixel(536 + 12, 144 + 3), 1);
    EXPECT_EQ(outcome.Pixel(46 + 12, 14 + 3), 0);
}

TEST(Shell, NewForgetsAllAndQuitRestoresText) {
    EXPECT_TRUE(Drawing("3c11Any") == Drawing(""));
    // The drawing alone would not show signals or outputs left in memory, but the heading of the
    // table would list them.
    EXPECT_EQ(Edit("3c11AoYnya2").Row(1), kIndent + "  |");
    for (const char* keys : {"qy", "<Esc>Y"}) {
        const auto outcome = Edit(keys);
        EXPECT_EQ(outcome.exit_code, 0);
        EXPECT_FALSE(outcome.screen.in_graphics);
    }
}

TEST(Directory, ListsSizesAndFolders) {
    const test::Workspace workspace;
    std::filesystem::create_directories("lab/empty");
    test::PutFile("lab/ONE.ZPR", "12345");
    // The folder is lab on disk but LAB in the keys, so the lookup has to ignore case.
    EXPECT_THAT(Edit("dLAB\n").Text(), HasSubstr("Directory of LAB\n\n"
                                                 "empty        <DIR>\n"
                                                 "ONE.ZPR            5\n\n"
                                                 "Press ENTER to continue"));
    EXPECT_THAT(Edit("d\n").Text(), HasSubstr("lab          <DIR>"));
    EXPECT_THAT(Edit("dnowhere\n").Text(), HasSubstr("ERROR: Path not found."));
    // A trailing backslash is accepted, and an empty folder is not taken for a missing one.
    EXPECT_THAT(Edit("dlab\\empty\\\n").Text(), Not(HasSubstr("ERROR")));
}

const test::Subject kZephran{"zephran", ZephranMain};

TEST(Endurance, RandomKeys) {
    // These fragments are whole commands that single random keys would seldom form, such as
    // loading a file, wiring a gate or filling the signal table.
    test::PlayRandomKeys(kZephran, {"<Esc>n", "lymux\n", "3c121c222", "<Right>2c122", "e1", "e4",
                                    "w5", "a23", "a21\n", "p1", WithSignals(20)});
}

TEST(Endurance, DamagedCircuit) {
    // The leading space stands in for the one that Edit adds. The second newline answers a refusal
    // to load. If the file does load, the keys tabulate it, erase and swap gates along its wires,
    // tabulate again and quit.
    test::FeedDamagedFiles(kZephran, "MUX.ZPR",
                           " lymux\n\na23<Down><Right>e4<Down><Left>e4<Right><Right>w3e4a23qy");
}

}  // namespace
}  // namespace ohmwork::zephran
