/*
 * Runs the net-list converter both as a whole program and through its conversion functions. Whole
 * runs take place in a workspace: keys answer the questions, then exit code, screen text and
 * output file are checked. Direct calls hand the same settings to ConvertCircuit and
 * SwitcapInputFile, since the number of phases shapes both the switches and the clocks. The
 * closing tests use random keys and a damaged net-list.
 */
#include <gmock/gmock.h>

#include "ombrel/converter_screen.h"
#include "ombrel/switcap_file.h"
#include "platform/system/files.h"
#include "support/endurance.h"
#include "support/harness.h"

namespace ohmwork::ombrel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Accepts every offered answer.
const std::string kDefaults(13, '\n');

TEST(Walkthrough, ConvertsTheIntegrator) {
    const test::Workspace workspace("ombrel");
    const auto outcome = test::PlayWalkthrough("ombrel", "integrator");
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_THAT(outcome.transcript, HasSubstr("File in SWITCAP input format created."));
    // The times follow from the period of 1E-05: the sweep stops at 5E+04, half the clock rate,
    // and the pulse times are 24 and 25 periods, 24 being the span in TIME. Lines must end in CR
    // LF.
    EXPECT_EQ(test::Contents("integrator.in"),
              "TITLE: integrator.in\r\n"
              "TIMING;\r\n"
              "   PERIOD  1.0000000000E-05;\r\n"
              "   CLOCK clk1 1 (0/2 1/2);\r\n"
              "   CLOCK clk2 1 (1/2 2/2);\r\n"
              "   END;\r\n"
              "CIRCUIT;\r\n"
              "   C0200 (2 0)  1.0000000000E-01;\r\n"
              "   C0304 (3 4)  1.0000000000E+00;\r\n"
              "   S0103a (1 2) clk1;\r\n"
              "   S0103b (3 2) clk2;\r\n"
              "   E0300 (4 0 0 3)  1.0000000000E+06;\r\n"
              "   V0100 (1 0);\r\n"
              "   END;\r\n"
              "ANALYZE SSS;\r\n"
              "   INFREQ  1.0000000000E+02  5.0000000000E+04 LOG 40;\r\n"
              "   SET V0100 AC 1.0 0.0;\r\n"
              "   SAMPLE INPUT HOLD 1/2 0+;\r\n"
              "   SAMPLE OUTPUT HOLD 1/2 0+;\r\n"
              "   PRINT VDB(4) VP (4);\r\n"
              "   PLOT VDB(4) VP (4);\r\n"
              "   END;\r\n"
              "ANALYZE TRAN;\r\n"
              "   TIME 0- 24 1/2;\r\n"
              "   SET V0100 PULSE 0 1 0 0 0  2.4000000000E-04  2.5000000000E-04;\r\n"
              "   SAMPLE INPUT HOLD 1/2 0+;\r\n"
              "   PRINT V(1) V(4);\r\n"
              "   PLOT V(1) V(4);\r\n"
              "   END;\r\n"
              "END;\r\n");
}

TEST(Switches, GetOneLineForEachPhase) {
    struct Case {
        std::string element;
        int phases;
        std::string lines;
    };
    // An S element gives one switch for each phase it lists, and none without a list. A P element
    // gives one for each clock phase: its first node meets the third in the listed phases, its
    // second in the rest. With 3 and 1 listed out of three, node 2 is joined only in phase 2.
    for (const auto& [element, phases, lines] : {
             Case{"s1 1 3 1 2 ", 2, "   s1a (1 3) clk1;\n   s1b (1 3) clk2;\n"},
             Case{"S1 1 3", 2, ""},
             Case{"P1 1 2 5 1", 2, "   S1a (1 5) clk1;\n   S1b (2 5) clk2;\n"},
             Case{"P1 1 2 5 2", 2, "   S1a (2 5) clk1;\n   S1b (1 5) clk2;\n"},
             Case{"P1 1 2 5 3 1", 3,
                  "   S1a (1 5) clk1;\n   S1b (2 5) clk2;\n   S1c (1 5) clk3;\n"},
         }) {
        EXPECT_EQ(ConvertCircuit("5\n" + element, {.phases = phases})->element_lines, lines);
    }
    // A P element needs a letter for each phase, so 26 phases use up a to z and a 27th has none.
    EXPECT_TRUE(ConvertCircuit("5\nP1 1 2 5", {.phases = 26}));
    EXPECT_FALSE(ConvertCircuit("5\nP1 1 2 5", {.phases = 27}));
}

// Two elements of one kind between the same two nodes get the same name in the net-list.
TEST(Names, ThatWouldRepeatAnEarlierOneAreNumbered) {
    const test::Workspace workspace;
    // P elements are written as S, and both O and A as E, so names can clash across kinds. The
    // number goes after the phase letter, and the letter counts list entries, not phases: the last
    // S0103 lists only phase 2 yet becomes S0103a3 on clk2. P0103 lists no phase and is converted
    // as if it listed 1.
    test::PutFile("a.net",
                  "4\nC0102 1 2 1\nC0102 1 2 2\nP0103 1 3 2 \nS0103 1 3 1 2\nS0103 1 3 2\n"
                  "O0300 3 0 4\nA0300 3 0 4 100 0.01\nV0100 1 0 1 AC\nV0100 1 0 1 AC\n");
    EXPECT_EQ(test::Play(OmbrelMain, kDefaults, {"a"}).exit_code, 0);
    EXPECT_THAT(test::Contents("a.in"), AllOf(HasSubstr("CIRCUIT;\r\n"
                                                        "   C0102 (1 2)  1.0000000000E+00;\r\n"
                                                        "   C01022 (1 2)  2.0000000000E+00;\r\n"
                                                        "   S0103a (1 2) clk1;\r\n"
                                                        "   S0103b (3 2) clk2;\r\n"
                                                        "   S0103a2 (1 3) clk1;\r\n"
                                                        "   S0103b2 (1 3) clk2;\r\n"
                                                        "   S0103a3 (1 3) clk2;\r\n"
                                                        "   E0300 (4 0 0 3)  1.0000000000E+06;\r\n"
                                                        "   E03002 (4 0 0 3)  1.0000000000E+06;\r\n"
                                                        "   V0100 (1 0);\r\n"
                                                        "   V01002 (1 0);\r\n"
                                                        "   END;\r\n"),
                                              HasSubstr("SET V01002 AC")));
}

TEST(Analyses, FollowTheSettingsAndDriveTheLastSource) {
    const ConverterSettings settings{.phases = 3, .sample_and_hold = false, .time_response = true};
    const auto converted = [&settings](std::string_view net_list) {
        return SwitcapInputFile("a.in", *ConvertCircuit(net_list, settings), settings);
    };
    EXPECT_THAT(converted("3\nV1 2 0\nv2 3 0 1 AC"),
                AllOf(HasSubstr("CLOCK clk3 1 (2/3 3/3);"), HasSubstr("5.0000000000E-01 LIN 24;"),
                      HasSubstr("SET v2 AC"), HasSubstr("SAMPLE OUTPUT IMPULSE 1/3 0+;"),
                      HasSubstr("PLOT V(3) V(1);")));
    // Without a source the name after SET is empty, and the conversion still goes through.
    EXPECT_THAT(converted("0"), AllOf(HasSubstr("SET  AC"), HasSubstr("PLOT V(0) V(1);")));
}

TEST(Failures, AreReportedAndLeaveTheEarlierOutput) {
    struct Case {
        std::string element, keys, message;
        int exit_code;
    };
    // The disk is full in every case, but only the last gets as far as writing data, hence 101.
    // The others stop earlier with their own codes.
    for (const auto& [element, keys, message, exit_code] : {
             Case{"R1 1 0 1", kDefaults, "* Unknown element: R1", 1},
             Case{"C1 1 0 10P", kDefaults, "Invalid numerical format", 106},
             Case{"C1 1 0 1", "\n\n\n\n\n\n<Break>", "Interrupted by user", 255},
             Case{"C1 1 0 1", "\nnowhere/a" + kDefaults, "Error #. 3", 3},
             Case{"C1 1 0 1", kDefaults, "Error #. 101", 101},
         }) {
        const test::Workspace workspace;
        test::PutFile("a.net", "1\n" + element);
        // The old file must outlast even a failed write, so overwriting a.in in place would break
        // the last case.
        test::PutFile("a.in", "earlier");
        const auto outcome = test::PlayOnFullDisk(OmbrelMain, keys, {"a"});
        EXPECT_EQ(outcome.exit_code, exit_code);
        EXPECT_THAT(outcome.Text(), HasSubstr(message));
        EXPECT_THAT(outcome.transcript, Not(HasSubstr("created")));
        EXPECT_EQ(test::Contents("a.in"), "earlier");
    }
}

TEST(Questions, AreAskedAgainAfterAnImpossibleAnswer) {
    const test::Workspace workspace("ombrel");
    // The keys follow the order of the questions: an absent net-list, a good one in capitals, its
    // own name as output, then out; later each 0 is refused and answered again. The final nn
    // declines both analyses, so the file ends right after the circuit.
    const auto outcome =
        test::Play(OmbrelMain, "nothing\nINTEGRATOR\nintegrator.net\nout\n\n0\n2\n\n0\n1\nnn");
    EXPECT_EQ(outcome.exit_code, 0);
    for (const char* message :
         {"File nothing.net not found.", "net-list itself", "one phase", "above 0"}) {
        EXPECT_THAT(outcome.transcript, HasSubstr(message));
    }
    // ReadTextFile yields plain line feeds where Contents shows the CR LF on disk.
    EXPECT_THAT(*ReadTextFile("out.in"), testing::EndsWith("(1 0);\n   END;\nEND;\n"));
}

// Beside refusals: a name that cannot be saved, a malformed number, an overflow.
const test::Subject kOmbrel{"ombrel", OmbrelMain, {0, 1, 3, 5, 106, 205}};

TEST(Endurance, RandomKeys) { test::PlayRandomKeys(kOmbrel); }

TEST(Endurance, DamagedNetList) {
    // The command line names the net-list that gets damaged, and the defaults answer the
    // questions.
    test::FeedDamagedFiles(kOmbrel, "integrator.net", kDefaults, {"integrator"});
}

}  // namespace
}  // namespace ohmwork::ombrel
