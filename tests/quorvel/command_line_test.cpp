/*
 * Runs the whole Quorvel program with arguments and keys and checks its exit code, its messages
 * and the report files it writes. Most tests work in a Workspace, where they put circuit files and
 * look for the report afterwards. PlayExecutable serves where ordinary output and error messages
 * must be told apart after redirection, and PlayOnFullDisk where writing has to fail. The keys
 * must follow the order of the program's questions, with the one about an existing report file
 * before any warning from the circuit.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/system/files.h"
#include "quorvel/start_screen.h"
#include "support/endurance.h"
#include "support/harness.h"

namespace ohmwork::quorvel {
namespace {

using testing::HasSubstr;
using testing::Not;

// The second connection to 4.1.1 draws a warning that waits for a key, which gives the tests a
// place to go on, quit or interrupt.
const std::string kTwiceConnected =
    "input begin 1 a end\noutput begin 1 y end\n4.1.1 0\n4.1.1 a\ny 4.1.2\n";

TEST(CommandLine, AdderTableAgreesWithArithmeticRedirectedOrSaved) {
    const test::Workspace workspace("quorvel");
    const auto outcome = test::PlayExecutable("quorvel", "", {"adder.txt"});
    ASSERT_EQ(outcome.exit_code, 0);
    const auto lines = SplitLines(outcome.transcript.substr(outcome.transcript.find("┼")));
    // The first piece is the rest of the ruled line from the crossing on, so row n is at index n +
    // 1. The 15 inputs give 32768 rows, and a wrong count must stop the test before the loop
    // indexes past the end.
    ASSERT_EQ(lines.size(), 1 + 32768);
    for (int row = 0; row < 32768; ++row) {
        std::string figures = lines[1 + row];
        std::erase_if(figures, [](char code) { return !IsDigit(code); });
        // A row holds two 7-bit numbers and a carry. Row 773 is 3, 2 and 1 with the sum 6, so its
        // figures read as one binary number are 773 * 256 + 6. The largest sum, 255, just fits the
        // eight output bits.
        const int sum = (row >> 8) + (row >> 1 & 127) + (row & 1);
        ASSERT_EQ(std::stoi(figures, nullptr, 2), row << 8 | sum);
    }
    test::Play(QuorvelMain, "", {"adder.txt", "out"});
    const std::string saved = ToUtf8(*ReadTextFile("out"));
    EXPECT_TRUE(SplitLines(saved.substr(saved.find("┼"))) == lines);
}

TEST(CommandLine, ScreenAsksBeforeALongTableAndPausesEveryPage) {
    const test::Workspace workspace("quorvel");
    const auto declined = test::Play(QuorvelMain, "N", {"mux.txt"});
    EXPECT_EQ(declined.exit_code, 0);
    EXPECT_THAT(declined.transcript, HasSubstr("This will produce 64 different combinations."));
    EXPECT_THAT(declined.transcript, Not(HasSubstr("Filename")));

    EXPECT_EQ(test::Play(QuorvelMain, "y", {"mux.txt"}).Row(25), Repeated(' ', 34) + "Hit any key");
    const auto whole = test::Play(QuorvelMain, "y        ", {"mux.txt"});
    // One key answers the question about the length. Four full pages make 92 lines and the last 17
    // need no pause, so the remaining keys are left over.
    EXPECT_EQ(whole.keys_taken, 1 + 4);  // 109 lines in pages of 23
    EXPECT_THAT(whole.Row(24), HasSubstr("1 1 1 1 1 1 │ 1"));
}

TEST(CommandLine, SixteenGeneratedInputsGiveNoTable) {
    const test::Workspace workspace("quorvel");
    std::string text = test::Contents("adder.txt") + "4.1.1 extra\n";
    // The adder's 15 inputs are the most that still get a table. The new input is also connected
    // to a chip, so it is declared and used like the others.
    test::PutFile("big", text.replace(text.find("begin 15"), 8, "begin 16 extra"));
    const auto outcome = test::Play(QuorvelMain, "", {"big", "out"});
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_THAT(outcome.Text(), HasSubstr("is 16 or greater."));
    EXPECT_FALSE(FileExists("out"));
}

TEST(CommandLine, WarningsLetTheRunGoOnOrQuit) {
    const test::Workspace workspace;
    test::PutFile("c", kTwiceConnected + "y a\ny ?\n");
    // The space passes the first warning and Q quits at the next, which counts as a normal end but
    // writes no report.
    EXPECT_EQ(test::Play(QuorvelMain, " Q", {"c", "out"}).exit_code, 0);
    EXPECT_FALSE(FileExists("out"));

    const auto outcome = test::PlayExecutable("quorvel", "  ", {"c"});
    EXPECT_EQ(outcome.exit_code, 0);
    for (const char* message : {"c (4): WARNING - Chip input '4.1.1' already connected.",
                                "c (6): Warning: The output variable 'y' is being assigned",
                                "c (7): Illegal variable '?'.", "Continuing..."}) {
        EXPECT_THAT(outcome.errors, HasSubstr(message));
        EXPECT_THAT(outcome.transcript, Not(HasSubstr(message)));
    }
    // The 0 shows what the warnings led to: 4.1.1 took its second connection, a, and y stayed on
    // 4.1.2 despite the later line "y a".
    EXPECT_THAT(outcome.transcript, HasSubstr("1 │ 0"));
}

TEST(ReportName, IsAskedForUntilItWillDo) {
    const test::Workspace workspace("quorvel");
    std::filesystem::create_directory("bin");
    test::PutFile("bin/onpath", "");
    const test::Variable path("PATH", "bin");
    const std::string circuit = test::Contents("mux.txt");
    // Each n asks for another name. The argument has 11 characters, "a-b" a forbidden one, MUX.TXT
    // is the input in other letter case, and Onpath is found through PATH. The last name has
    // exactly ten characters and is accepted. The o after MUX.TXT must not overwrite the input,
    // which is compared below.
    const auto outcome = test::Play(QuorvelMain, "xna-b\nNMUX.TXT\nonOnpath\nnsix456.out\n",
                                    {"mux.txt", "seven67.out", "ignored"});
    EXPECT_EQ(outcome.exit_code, 0);
    for (const char* message : {"more than ten characters.", "an illegal character.",
                                "the input file itself", "File 'Onpath' all ready exists!"}) {
        EXPECT_THAT(outcome.errors, HasSubstr(message));
    }
    EXPECT_THAT(test::Contents("six456.out"), HasSubstr("Output Filename: six456.out\r\n"));
    EXPECT_EQ(test::Contents("mux.txt"), circuit);
    EXPECT_EQ(test::Play(QuorvelMain, "q", {"mux.txt", "a:b"}).exit_code, 0);
    EXPECT_THAT(test::Play(QuorvelMain, "", {"mux.txt", "bin"}).errors, HasSubstr("not open file"));
    EXPECT_THAT(test::Play(QuorvelMain, "", {"none"}).errors, HasSubstr("not find file 'none'"));
}

TEST(ReportFile, IsOverwrittenOrAppendedTo) {
    const test::Workspace workspace("quorvel");
    test::Play(QuorvelMain, "", {"mux.txt", "out"});
    const std::string report = test::Contents("out");
    test::Play(QuorvelMain, "a", {"mux.txt", "out"});
    EXPECT_EQ(test::Contents("out"), report + report);
    test::Play(QuorvelMain, "o", {"mux.txt", "out"});
    EXPECT_EQ(test::Contents("out"), report);
}

TEST(ReportFile, IsLeftAsItWasByAFailedRun) {
    struct Case {
        std::string circuit, keys, message;
    };
    for (const auto& [circuit, keys, message] : {
             Case{"0.1.7 1", "", "Ground or power pin"},
             Case{"0.1.1 1\n4.1.1 0.1.3", "", "of a Quad NAND gate is used before all\ninputs"},
             Case{kTwiceConnected, "<^C>", "USER INTERRUPT - PROGRAM ABORTING"},
             Case{kTwiceConnected, " ", "Could not write file 'out'."},
         }) {
        // The empty choice means that no report exists beforehand. Otherwise a or o answers the
        // question about the existing file, so it has to come before the keys for the circuit's
        // own warning. Even an agreed overwrite must leave the old contents if the run fails
        // later.
        for (const std::string choice : {"", "a", "o"}) {
            const test::Workspace workspace;
            test::PutFile("c", circuit);
            if (!choice.empty()) test::PutFile("out", "earlier");
            const auto outcome = test::PlayOnFullDisk(QuorvelMain, choice + keys, {"c", "out"});
            EXPECT_EQ(outcome.exit_code, 1);
            EXPECT_THAT(outcome.errors + outcome.transcript, HasSubstr(message));
            EXPECT_EQ(FileExists("out"), !choice.empty());
            EXPECT_EQ(test::Contents("out"), choice.empty() ? "" : "earlier");
        }
    }
}

// 1 follows a faulty circuit or a file that cannot be created.
const test::Subject kQuorvel{"quorvel", QuorvelMain, {0, 1}};

TEST(Endurance, RandomKeys) {
    // Seven of the ten pieces begin with <^C>, which breaks off whatever the random keys before
    // them had started.
    test::PlayRandomKeys(
        kQuorvel,
        {"<^C>snfaulty.txt\n", "<^C>snmux.txt\n", "<^C>syout\nfulladd.txt\n",
         "<^C>syout\n ofulladd.txt\n", "<^C>cnew\n o\n1\na\n1\ny\n4.1.1 a\n", "<^C>fadder.txt\n",
         "<^C>cnew\n\n1\na\n1\ny\n4.1.1 a\n", "snnew\n", "<F1><PgDn><Esc>", "y 4.1.2\n"});
}

TEST(Endurance, DamagedCircuit) {
    // The spaces answer the pauses and warnings that a damaged circuit may bring up. The first
    // call names the circuit as an argument and the second enters it by keys.
    test::FeedDamagedFiles(kQuorvel, "mux.txt", Repeated(' ', 40), {"mux.txt"});
    test::FeedDamagedFiles(kQuorvel, "fulladd.txt", "snfulladd.txt\n  <Del>x\nsnfulladd.txt\n   ");
}

TEST(Endurance, DamagedFileInViewer) {
    test::FeedDamagedFiles(kQuorvel, "help.doc", "h      fhelp.doc\n      ");
}

}  // namespace
}  // namespace ohmwork::quorvel
