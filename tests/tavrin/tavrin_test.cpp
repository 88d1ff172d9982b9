/*
 * Plays key sequences through TavrinMain and checks the screen, the exit code and the files left
 * behind. play adds the newline that leads past the opening screen, and its keys run on from menu
 * to menu as a user would type them. table_after also saves the original table and quits, so that
 * entry, loading and editing are checked by comparing whole saved tables. File names are relative,
 * so a test that saves or loads opens its Workspace first.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "platform/system/files.h"
#include "support/endurance.h"
#include "support/harness.h"
#include "tavrin/main_menu.h"
#include "tavrin/state_table_file.h"

namespace ohmwork::tavrin {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const std::string kLoadDetector = "1\n2\ndetector.in\n";

// From the main menu on.
test::Outcome play(const std::string& keys) { return test::Play(TavrinMain, '\n' + keys); }

// Parsing and formatting the rows again lets a short form such as "ABC01" stand for a saved file:
// state, next states for X = 0 and X = 1, then the two outputs. The rows must be valid.
std::string file_of(std::string_view rows) {
    return state_table_file(*parse_state_table_file(rows));
}

// The original table as it is saved after these keys.
std::string table_after(const std::string& keys) {
    // The keys passed in must end where the main menu takes the next key, because 7 is its save
    // option. Callers add a newline when a message still has to be left.
    EXPECT_EQ(play(keys + "7\n1\nsaved.in\nq\n").exit_code, 0);
    return *ReadTextFile("saved.in");
}

// A counter whose states are all different, typed a row to a line.
std::string counter_rows(int states) {
    std::string rows;
    // A state stays on X = 0 and steps on for X = 1, the last one back to A. Only A has an output
    // of 1, so the number of steps to it tells the states apart and minimizing merges none. For 3
    // states the rows are A A B 0 1, B B C 0 0 and C C A 0 0.
    for (int i = 0; i < states; ++i) {
        const auto present = static_cast<char>('A' + i);
        const auto next = static_cast<char>('A' + (i + 1) % states);
        rows += Concat(present, ' ', present, ' ', next, " 0 ", i == 0 ? '1' : '0', '\n');
    }
    return rows;
}

TEST(Walkthrough, DesignsTheSequenceDetector) {
    const test::Workspace workspace("tavrin");
    EXPECT_EQ(test::PlayWalkthrough("tavrin", "detector").exit_code, 0);
    EXPECT_EQ(test::Contents("minimal.in"),
              "PRESENT STATE   ||     NEXT STATE     ||     OUTPUT       ||\r\n"
              "                ||  X = 0  |  X = 1   ||  X = 0  | X = 1  ||\r\n"
              "      c               c         d            0        0\r\n"
              "      d               a         d            0        0\r\n"
              "      a               c         b            0        0\r\n"
              "      b               a         d            0        1\r\n");
    // The states are coded in row order as Y1Y0: c 00, d 01, a 10, b 11. Bit 0 of the next state
    // equals X in all four rows, hence J1 = X and K1 = ^X. The output 1 in row b for X = 1 becomes
    // Z = XY1Y0. Two flip-flops suffice, so the third gets 0.
    EXPECT_EQ(*ReadTextFile("detector.out"),
              "COMBINATIONAL LOGIC EQUATIONS FOR JK-TYPE FLIP-FLOP:\n"
              "J1 = X\n\nJ2 = ^XY0\n\nJ3 = 0 \n\n\n"
              "K1 = ^X\n\nK2 = ^X^Y0 + XY0\n\nK3 = 0 \n\n"
              "OUTPUT EQUATION:\nZ = XY1Y0\n\n");
}

TEST(Entry, TakesOneCharacterForEachFieldAndNeverABlankOne) {
    const test::Workspace workspace;
    // Only the first character of a word counts, so the x of "Ax" is dropped, and empty lines fill
    // no field. A $ in place of a state ends the entry.
    for (const char* answers : {"A\nB\nC\n0\n1\n", "A B C 0 1\n", "\nAx\n B\n\nC \n0\n1\n"}) {
        EXPECT_EQ(table_after(Concat("1\n1\n", answers, "$\n")), file_of("ABC01")) << answers;
    }
}

TEST(Entry, EndsAtTwentyFiveRows) {
    const test::Workspace workspace;
    const std::string keys = "1\n1\n" + counter_rows(25);
    EXPECT_THAT(play(keys).Text(), HasSubstr("The table is full"));
    EXPECT_EQ(table_after(keys + "\n"), file_of(counter_rows(25)));
}

TEST(Entry, DropsTheMinimizedTableAndKeepsTheFlipFlopEquations) {
    const test::Workspace workspace("tavrin");
    // The second entry is ended at once by $, which leaves no rows. The D equations derived before
    // it stay on view under option 6, but deriving again for T finds nothing and yields 0.
    const std::string keys = kLoadDetector + "4\n5\n1\n1\n1\n$\n";
    EXPECT_EQ(play(keys + "3\n2\n").Row(3), "");
    EXPECT_EQ(play(keys + "6\n").Row(2), "D1 = X");
    EXPECT_EQ(play(keys + "5\n2\n6\n").Row(2), "T1 = 0");
}

TEST(Loading, ReadsFreeLayoutsAndSavedTables) {
    const test::Workspace workspace("tavrin");
    test::PutFile("free.in", "\n\tP Q" + Repeated(' ', 90) + "P01 a remark\r\n  \nQQP10");
    EXPECT_EQ(table_after("1\n2\nfree.in\n"),
              state_table_file({{'P', 'Q', 'P', '0', '1'}, {'Q', 'Q', 'P', '1', '0'}}));
    EXPECT_EQ(table_after(kLoadDetector), *ReadTextFile("detector.in"));
}

TEST(Loading, RefusesABadFileAndKeepsBothTables) {
    const test::Workspace workspace("tavrin");
    test::PutFile("short.in", "AAB00\n\nBAB0\n");
    test::PutFile("long.in", counter_rows(26));
    for (const auto& [name, message] :
         {std::pair{"missing.in", "not found"}, std::pair{"short.in", "Line 3 is too short"},
          std::pair{"long.in", "at most 25 rows"}}) {
        // Loading and minimizing the detector first puts two tables at stake. The original is
        // checked by saving it, the minimized one by its fourth state, b, on row 6.
        const std::string keys = Concat(kLoadDetector, "4\n1\n2\n", name, '\n');
        EXPECT_THAT(play(keys).Text(), HasSubstr(message));
        EXPECT_EQ(table_after(keys + "\n"), *ReadTextFile("detector.in"));
        EXPECT_THAT(play(keys + "\n3\n2\n").Row(6), StartsWith("      b"));
    }
}

TEST(Saving, ReportsAFailureAndLosesNothing) {
    const test::Workspace workspace("tavrin");
    test::PutFile("kept", "earlier");
    for (const char* save : {"7\n1\n", "7\n2\n", "8\n"}) {
        const std::string keys = Concat('\n', kLoadDetector, "4\n", save, "kept\n");
        EXPECT_THAT(test::PlayOnFullDisk(TavrinMain, keys).Text(), HasSubstr("kept was not saved"));
        EXPECT_THAT(test::PlayOnFullDisk(TavrinMain, keys + "\n6\n").Text(),
                    HasSubstr("Z = XY1Y0"));
        EXPECT_EQ(test::Contents("kept"), "earlier");
    }
}

TEST(Modify, ChangesEachColumnAndRefusesOtherPlaces) {
    const test::Workspace workspace;
    const std::string editing = "1\n1\nA A B 0 0\nB A B 0 1\n$\n2\n";
    // Columns a to e are the five fields of a row, in either case of letter. Column F is refused
    // before a value is asked for, so the 99 after it answers the row question and ends the
    // editing.
    EXPECT_EQ(table_after(editing + "2\na\nC\n2\nB\nD\n2\nc\nE\n1\nd\n1\n2\nE\n0\n1\nF\n99\n"),
              file_of("AAB10\nCDE00"));
    EXPECT_THAT(play(editing + "1\nd\n").Text(), HasSubstr("Enter new output to change:"));
    EXPECT_THAT(play(editing + "1\nF\n").transcript,
                HasSubstr(" Enter new state to change: ERROR: invalid column."));
    // 65537 is 65536 + 1 and would pass for row 1 if it were cut to 16 bits.
    for (const char* row : {"0\n", "3\n", "one more\n", "65537\n"}) {
        EXPECT_THAT(play(editing + row).Text(), HasSubstr("row number from 1 to 2")) << row;
    }
}

TEST(Minimisation, NamesTheRowThatStopsIt) {
    for (const auto& [row, message] : {std::pair{"B A b 0 1", "Row 2: next state 'b'"},
                                       std::pair{"A A A 0 1", "Row 2: state 'A' is already"},
                                       std::pair{"B A B 0 x", "Row 2: output 'x'"}}) {
        EXPECT_THAT(play(Concat("1\n1\nA A A 0 0\n", row, "\n$\n4\n")).Text(), HasSubstr(message));
    }
}

TEST(Equations, AreRefusedForMoreThanEightStates) {
    const test::Workspace workspace;
    EXPECT_THAT(play("1\n1\n" + counter_rows(8) + "$\n4\n6\n").Text(),
                StartsWith("OUTPUT EQUATION:\nZ = X^Y2^Y1^Y0\n"));
    const std::string nine = "1\n1\n" + counter_rows(9) + "$\n4\n";
    for (const char* request : {"5\n1\n", "6\n", "8\n"}) {
        EXPECT_THAT(play(nine + request).Text(), HasSubstr("has 9 states")) << request;
    }
    play(nine + "7\n2\nnine.in\n");
    EXPECT_EQ(parse_state_table_file(*ReadTextFile("nine.in"))->size(), 9);
    EXPECT_EQ(play(nine + "9\n1 99 99\n6\n").Row(2), "Q1 = ^X^Y1Y0");
}

TEST(Equations, OfAnEarlierTableComeWithAWarning) {
    const test::Workspace workspace("tavrin");
    const std::string derived = kLoadDetector + "4\n5\n3\n";
    // The edit clears the last output of row 6 and minimizes again without deriving, so the
    // flip-flop equations belong to the table before. Loading the same file again also counts as a
    // change.
    const std::string changed = derived + "2\n6\ne\n0\n99\n4\n";
    const auto warns = HasSubstr("of an earlier table");
    for (const char* request : {"6\n", "8\n"}) {
        EXPECT_THAT(play(changed + request).Text(), warns);
        EXPECT_THAT(play(derived + kLoadDetector + request).Text(), warns);
        for (const std::string& keys : {kLoadDetector + "4\n", derived + "4\n", changed + "5\n1\n",
                                        changed + "9\n1 99 99\n"}) {
            EXPECT_THAT(play(keys + request).Text(), Not(warns)) << keys;
        }
    }
    play(changed + "8\nold.out\n");
    EXPECT_THAT(*ReadTextFile("old.out"), Not(warns));
}

TEST(QmTool, CountsEachMintermOnceAndCutsNoResult) {
    const test::Workspace workspace;
    // The first 99 ends one list of numbers and the second 99 the other. 010 is octal 8 and 0xA is
    // 10, binary 1000 and 1010, which join into X^Y2^Y0, while 09 is no octal number and is passed
    // over. 4294967297 is 2^32 + 1 and would become 1 in 32 bits. In the last case no two numbers
    // differ in a single bit, so all eight terms stay at full length.
    for (const auto& [numbers, text] : {
             std::pair{"99\n99", "0 "},
             std::pair{"5 5 5 5 5 5 5 5 99\n5 5 5 5 5 5 5 5 99", "X^Y1Y0"},
             std::pair{"16 -1 4294967297 99999999999999999999 99\n99", "0 "},
             std::pair{"1\n16\nthree\n3x\n09\n99\n99", "^X^Y1Y0"},
             std::pair{"010 0xA 99\n99", "X^Y2^Y0"},
             std::pair{"0 3 5 6 9 10 12 15 99\n99",
                       "^X^Y2^Y1^Y0 + ^X^Y2Y1Y0 + ^XY2^Y1Y0 + ^XY2Y1^Y0 + X^Y2^Y1Y0 + X^Y2Y1^Y0 + "
                       "XY2^Y1^Y0 + XY2Y1Y0"},
         }) {
        play(Concat("9\n", numbers, "\n8\nq.out\n"));
        EXPECT_EQ(*ReadTextFile("q.out"), Concat("EQUATION WITH QM-TOOL:\nQ1 = ", text, "\n\n"));
    }
    EXPECT_THAT(play("9\nthree\n").Text(), HasSubstr("ERROR: Enter a number"));
}

TEST(Menus, StayInStepAfterStrayKeys) {
    const test::Workspace workspace;
    for (const char* keys : {"\n", "x\n", "1\n4\n\n3\n", "35\n3\n", "5\n0\n5\n", "7\n3\n"}) {
        const auto outcome = play(Concat(keys, "Q\n"));
        EXPECT_EQ(outcome.exit_code, 0) << keys;
    }
    EXPECT_THAT(play("35\n").Text(), HasSubstr("Display Minimized State Table"));
    EXPECT_THAT(play("5\n6\n").Text(), HasSubstr(" ERROR: Invalid Option.\n 1.  D Type"));
    // The name holds a blank. If it ended there, the rest would reach the main menu as q and quit,
    // so running out of keys shows that the whole line was taken.
    EXPECT_TRUE(play("8\nmy q.out\n").keys_ran_out);
}

TEST(Help, HasAPageThatFitsTheScreenForEachOption) {
    const test::Workspace workspace;
    for (const char option : std::string_view("123456789hH")) {
        const auto outcome = play(Concat("h\n", option, '\n'));
        EXPECT_THAT(outcome.Row(1),
                    StartsWith(IsDigit(option) ? Concat("OPTION ", option) : "TAVRIN"));
    }
    EXPECT_EQ(play("H\nQ\n").Row(1), "ERROR: Invalid option selected.");
    test::PutFile("tavrin1.hlp", "Our own page\n");
    EXPECT_EQ(play("h\n1\n").Row(1), "Our own page");
}

TEST(Help, SaysWhenItsFileIsMissing) {
    const test::Workspace workspace;
    // The copy stands in a directory without the help files. The shell returns the status of the
    // last command in the pipe, which is ./alone.
    std::filesystem::copy_file(test::ExecutablePath("tavrin"), "alone");
    EXPECT_EQ(std::system("printf '\\nh\\n4\\n\\nq\\n' | OHMWORK_HOST=stream ./alone >screen"), 0);
    EXPECT_THAT(test::Contents("screen"), HasSubstr("tavrin4.hlp cannot be read"));
}

const test::Subject kTavrin{"tavrin", TavrinMain};

TEST(Endurance, RandomKeys) {
    test::PlayRandomKeys(kTavrin, {kLoadDetector, "1\n1\n" + counter_rows(7) + "$\n4\n",
                                   "1\n1\n" + counter_rows(25) + "\n4\n", "2\n6\ne\n0\n99\n",
                                   "5\n4\n6\n", "9\n3 12 99\n", "99\n", "$\n", "h\n"});
}

TEST(Endurance, DamagedStateTable) {
    test::FeedDamagedFiles(kTavrin, "detector.in",
                           '\n' + kLoadDetector + "\n3\n1\n\n4\n\n5\n3\n\n6\n\n2\n99\nq\n");
}

}  // namespace
}  // namespace ohmwork::tavrin
