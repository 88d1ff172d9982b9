/*
 * Runs the circuit analysis from net-list to report by playing keys, and checks the transcript,
 * the report file and the exit code. Walkthroughs compare known circuits with values that can be
 * worked out by hand; the other tests lead the dialogs into wrong answers, fatal errors and
 * stalled root searches. The order of the keys follows the order of the questions, so a new
 * question shifts all key strings that pass it. Limits and tolerances depend on the precision,
 * hence the uses of kIsSingle.
 */
#include <regex>

#include "fixtures.h"
#include "platform/system/files.h"
#include "support/endurance.h"
#include "varnel/report_screen.h"

namespace ohmwork::varnel {
namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// The output falls by a tenth of the input in phase 2, and stays there for the next phase 1.
TEST(Walkthrough, ReportsTheIntegrator) {
    const test::Workspace workspace("varnel");
    const auto outcome = test::PlayWalkthrough(kExecutable, "integrator");
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_THAT(outcome.transcript, HasSubstr(kIsSingle ? "Single precision" : "Double precision"));
    EXPECT_THAT(outcome.transcript, HasSubstr("T(4,2,1):    Cst:             -0.100000000\n"
                                              "             z^(1/2     ):     1.000000000\n"));
    const std::string report = *ReadTextFile("integrator.vrn");
    EXPECT_THAT(report, ContainsRegex(R"(^\*====\* Varnel \*====\* Version 1.4b of 09/07/91 )"
                                      R"(\*====\* [0-9/]+ [0-9:]+ \*====\*)"
                                      "\n\nTitle: integrator\n\nNodes: 4; Phases: 2; "
                                      R"(Radius:  1.10*E\+0+; Dispersion:  1.0+E\+0+6)"));
    EXPECT_THAT(report, HasSubstr(R"(

Circuit description:

Capacitor C0200; 2 to 0,     0.100000000 unit
Capacitor C0304; 3 to 4,     1.000000000 unit
Toggle switch P0103 from 2 to 1 or 3; to 1 in(s) phase(s) 1
Operational amp. O0300; 3 (-), 0 (+), and 4 (output)
Source V0100 connected to node 1

System order: 2; Interpolation degree: 2

Denominator: )"
                                  R"(
   -1.000000000 z^(0       )    1.000000000 z^(1       )

Output node: 4

Numerator of T(4,1,1): Cst:    -0.100000000
    1.000000000 z^(0       )

Numerator of T(4,1,2): Zero

Numerator of T(4,2,1): Cst:    -0.100000000
    1.000000000 z^(1/2     )

Numerator of T(4,2,2): Zero

Numerator of T(4,1): Cst:    -0.100000000
    1.000000000 z^(0       )

Numerator of T(4,2): Cst:    -0.100000000
    1.000000000 z^(1/2     )

Numerator of T(4): Cst:    -0.100000000
    1.000000000 z^(0       )    1.000000000 z^(1/2     )

Denominator: Roots in z^(1/2):
  z( 1):     1.000000000     0.000000000j
  z( 2):    -1.000000000     0.000000000j

Transient response; T(4); Sw. freq.=1 Hz
Vi(t) = Unit step

       Time (s)          Vi(t)          Vo(t)

    0.000000000    1.000000000    0.000000000
    0.500000000    1.000000000   -0.100000000
    1.000000000    1.000000000   -0.100000000
    1.500000000    1.000000000   -0.200000000
)"));
    // The output falls by 0.1 in phase 2 of each period, so after the 75th fall, at 74.5 s, it is
    // about -7.5. The digits are left open because the rounding errors of 75 steps add up.
    EXPECT_THAT(report, ContainsRegex("74.500000000    1.000000000   -7.[0-9]+\n\n"
                                      "End of analysis.\n$"));
}

// Designed as a Chebyshev filter with 0.1 dB of ripple up to 4 kHz, between equal terminations.
TEST(Walkthrough, ShowsTheLaddersPassBandAndStopBand) {
    const test::Workspace workspace("varnel");
    EXPECT_EQ(test::PlayWalkthrough(kExecutable, "ladder").exit_code, 0);
    const std::string report = test::Contents("ladder.vrn");
    EXPECT_THAT(report, HasSubstr("Frequency response; T(6); Sw. freq.=1E+5 Hz; S/H (1 ph.)\r\n\r\n"
                                  "     Freq. (Hz)           Gain          Phase\r\n\r\n"
                                  "  500.000000000 "));
    const auto rows = TableAfter(report, "Phase");
    ASSERT_EQ(rows.size(), 299);
    EXPECT_EQ(rows.back()[0], 20000);
    // Equal terminations halve the voltage, which is 20 log 0.5 = -6.02 dB, and the ripple takes
    // it down to -6.12. The limits of -5.95 and -6.2 leave a little room on both sides. Between
    // 3950 and 8000 Hz the gain is still falling and is not checked.
    for (const auto& [hertz, gain, phase] : rows) {
        EXPECT_TRUE(hertz > 3950 || (gain < -5.95 && gain > -6.2)) << hertz << " Hz: " << gain;
        EXPECT_TRUE(hertz < 8000 || gain < -39) << hertz << " Hz: " << gain;
    }
}

TEST(Walkthrough, ListsTheAveragersZeros) {
    const test::Workspace workspace("varnel");
    const auto outcome = test::PlayWalkthrough(kExecutable, "averager");
    EXPECT_EQ(outcome.exit_code, 0);
    // The complex pair are the cube roots of one other than 1 itself, so these three zeros lie on
    // the unit circle.
    for (const char* zero : {"   -1.000000000\n", "   -0.500000000    0.866025404j\n",
                             "   -0.500000000   -0.866025404j\n"}) {
        EXPECT_THAT(outcome.transcript, HasSubstr(zero));
    }
}

TEST(FatalErrors, EndTheReportAndThenTheProgram) {
    // estimate holds the keys for the question after the report name, and echo is the end of the
    // last line that the report gets before the error. The brackets in message stand in the report
    // but not on the screen, which is why they are erased before the transcript is compared.
    struct Case {
        std::string net_list, estimate, echo, message;
    };
    const std::string short_circuit = "Forbidden circuit (short-circuit); verify description";
    const std::string bad_node = "Invalid node; the nodes are 0 to [2]";
    for (const auto& [net_list, estimate, echo, message] : {
             // The circuit has two phases here, so phase 3 is invalid, and it is echoed before it
             // is refused. For the same reason 26 nodes make an order of 52, above the limit of
             // either precision. The lone capacitor leaves both its nodes floating.
             Case{"2\nR1 1 0 1", "", "", "Unknown element: [R1]"},
             Case{"2\ns1 1 2 1 3 2", "", "Switch s1; 1 to 2, closed in phase(s) 1 3",
                  "Invalid phase"},
             Case{"2\nP1 1 2 0 0", "", "in(s) phase(s) 0", "Invalid phase"},
             Case{"2\nS1 1 2 1\nS2 2 1 1", "", "S2; 2 to 1, closed in phase(s) 1", short_circuit},
             Case{"2\nV1 1 0\nA1 2 0 1", "", "and 1 (output)", short_circuit},
             Case{"2\nV1 1 0\nO1 1 0 2", "", "and 2 (output)", short_circuit},
             Case{"2\nC1 1 3 1", "", "1.000000000 unit", bad_node},
             Case{"2\nV1 -1 0", "", "node -1", bad_node},
             Case{"26", "\n", "",
                  Concat("Excessive system order (Max=[", kIsSingle ? 50 : 40, "])")},
             Case{"1", "32\n", "", "Excessive interpolation degree (Max=[32])"},
             Case{"2\nC1 1 2 1", "\n", "",
                  "Solution impossible. Some possible causes:\n"
                  "[-] Floating subcircuit in some phase (add switches).\n"
                  "[-] Analysis in a natural frequency (change circle radius)"},
         }) {
        const test::Workspace workspace;
        test::PutFile("a.net", net_list);
        const auto outcome = PlayVarnel("\n\n\n\nynn\n" + estimate + "x", {"a"});
        const std::string ending = Concat(echo, "\n\n* ", message, ".\n");
        EXPECT_EQ(outcome.exit_code, 0);
        EXPECT_THAT(*ReadTextFile("a.vrn"), EndsWith(ending));
        std::string shown = ending + "\nTouch any key...\n";
        std::erase_if(shown, [](char c) { return c == '[' || c == ']'; });
        EXPECT_THAT(outcome.transcript, EndsWith(shown));
    }
}

TEST(FatalErrors, BeforeTheQuestions) {
    const test::Workspace workspace;
    const int most_nodes = kIsSingle ? 80 : 60;
    test::PutFile("most.net", Concat(most_nodes));
    test::PutFile("more.net", Concat(most_nodes + 1));
    EXPECT_THAT(PlayVarnel("most\n").Text(), HasSubstr("Number of phases"));
    EXPECT_THAT(PlayVarnel("more\n").Text(), HasSubstr("* Invalid number of nodes"));
    EXPECT_THAT(PlayVarnel("", {"a", "9", "7"}).Text(),
                HasSubstr("no such mode.\n\nTouch any key"));
    // The variable stays set until the end of the scope, so this check has to come last.
    const test::Variable drivers("VELDRIV", "nowhere");
    EXPECT_THAT(PlayVarnel("").Text(), HasSubstr("directory does not exist"));
}

TEST(RunErrors, LeaveTheReportWithWhatWasWritten) {
    const test::Workspace workspace;
    // V1 is valid and reaches the report before the value 10P stops the run, so the report must
    // end with the line for V1.
    test::PutFile("a.net", "1\nV1 1 0\nC1 1 0 10P\n");
    const auto outcome = PlayVarnel("a\n\n\n\nynn\n");
    EXPECT_EQ(outcome.exit_code, 106);
    EXPECT_EQ(outcome.Row(1), "Invalid numerical format");
    EXPECT_THAT(test::Contents("a.vrn"), EndsWith("Source V1 connected to node 1\r\n"));
}

TEST(Report, ThatCannotBeWrittenIsAnErrorAndLeavesTheEarlierText) {
    const test::Workspace workspace("varnel");
    test::PutFile("integrator.vrn", "earlier");
    EXPECT_EQ(test::PlayOnFullDisk(VarnelMain, kIntegratorWithReport).Row(1), "Error #. 101");
    EXPECT_EQ(PlayVarnel("integrator\n\n\n\nynnnowhere/a\n").exit_code, 3);
    EXPECT_EQ(test::Contents("integrator.vrn"), "earlier");

    VarnelReportFile report;
    report.Open("integrator.vrn", "header");
    report.Write(Repeated('x', 100));
    // The full disk exists only while a program is played, so the flush is wrapped as one. It
    // returns 0 if nothing fails, which means that 101 can only come from the failed write. The
    // text held back is lost, but the header written by Open stays.
    const auto flush = [&report](Pc&) {
        report.Flush();
        return 0;
    };
    EXPECT_EQ(test::PlayOnFullDisk(flush, "").exit_code, 101);
    EXPECT_EQ(test::Contents("integrator.vrn"), "header");
}

TEST(Questions, AreAskedAgainAfterAnImpossibleAnswer) {
    const test::Workspace workspace("varnel");
    // Wrong answers stand directly before the one that is accepted: 0 and 13 before 2 phases,
    // radius 0 before 1.5, dispersion 0.9 before 1E6, and the net-list's own name before out. The
    // estimate 3 is raised to degree 4, and node 5 is refused because the circuit has four.
    const auto outcome = PlayVarnel(
        "nothing\n?\n*.net\nintegrator\n0\n13\n2\n0\n1.5\n0.9\n1E6\nynnintegrator.net\nout\n"
        "3\n5\ny1\ncnn");
    EXPECT_EQ(outcome.exit_code, 0);
    for (const char* message :
         {"* File nothing.net inexist.", "ladder.net", "from 1 to 12", "radius must be above 0",
          "at least 1", "net-list itself", "Interpolation degree: 4\n\nAnalyzing...2 1 0\n",
          "* Invalid node.", "Output in phase 2...connection to the input"}) {
        EXPECT_THAT(outcome.transcript, HasSubstr(message));
    }
}

TEST(AnotherAnalysis, OffersTheLastAnswersButForgetsThePoles) {
    const test::Workspace workspace("varnel");
    // The first run sets 3 phases and radius 1.25 and computes the poles with dr. In the second
    // run empty answers must bring the same values back, while Tab stops at a zero, since the
    // poles belong to the first run.
    const auto outcome =
        PlayVarnel("averager\n3\n1.25\n\nn\n5\ndr<Esc>cccny\n\n\n\n\n\n5\nngr<Tab>");
    EXPECT_THAT(outcome.transcript, ContainsRegex("Another analysis.*averager.*phases: 3\n"
                                                  ".*circle: 1.25\n"));
    EXPECT_THAT(outcome.Row(1), HasSubstr("T(5) - Zero 1:"));
}

TEST(Listings, PauseWhenAPageIsFull) {
    const test::Workspace workspace("varnel");
    // Twelve phases make the listings longer than a page. Exponents then come in twelfths, printed
    // as a whole number and a fraction, so 19/12 appears as 1 7/12.
    const std::string twelve_phases = "averager\n12\n\n\nn\n5\n";
    EXPECT_THAT(PlayVarnel(twelve_phases + "ng").Text(),
                ContainsRegex(R"(z\^\(1 7/12  \): +[-0-9.]+)"
                              "\nMore...\n?$"));
    EXPECT_THAT(PlayVarnel(twelve_phases + "dr<Esc>l").Text(),
                ContainsRegex("z\\(15\\):[^\n]*\nMore...\n?$"));
}

TEST(RootMenu, TellsWhenThereIsNothingToCompute) {
    const test::Workspace workspace("varnel");
    // Each r asks for the roots of the numerator on view and c moves to the next. T(4,1,1) is a
    // constant and T(4,1,2) is zero, so neither has roots. T(4,2,1) is a multiple of z^(1/2),
    // whose single root is at 0.
    const auto outcome = PlayVarnel(kIntegrator + "nprcrcr");
    EXPECT_THAT(outcome.transcript,
                ContainsRegex("No roots to compute.*T\\(4,1,2\\):    Zero.*No roots to compute.*"
                              "1 roots at z\\^\\(1/2\\)=0"));
}

TEST(RootMenu, ConvergenceDialogChangesOnlyTheComputationInHand) {
    const test::Workspace workspace("varnel");
    // A tolerance of 0 cannot be met, so the root search stalls and the dialog opens. There 1E-7
    // lets the search count down from 5 to 1. The next computation stalls again and offers 0,
    // which shows that the dialog did not change the setting made with p.
    const std::string stalled = kLadder + "dr<Esc>p0\n\n\n\n\n\n0\n\n\n3\ncr";
    const auto outcome = PlayVarnel(stalled + "1E-7\n\n\n\n<Esc>cr");
    EXPECT_THAT(outcome.transcript, HasSubstr("* The height must be above 0."));
    EXPECT_THAT(outcome.transcript,
                ContainsRegex("Convergence problems.*Imag part appxoximation[^\n]*\n5 4 3 2 1\n"));
    EXPECT_THAT(outcome.Text(), ContainsRegex("Tolerance for error in root: 0\n?$"));
    EXPECT_THAT(outcome.transcript, Not(HasSubstr("include roots")));
}

// Damped integrators in a row, each with a pole at (10 - 1) / (10 + 0.1): the input capacitor
// charges to the output less the input in phase 1, and hands that to the other two in phase 2.
std::string DampedIntegrators(int count) {
    std::string net_list = Concat(4 * count + 1, "\nV 1 0\n");
    // A stage takes four new nodes and its output is the input of the next one. One stage uses
    // nodes 1 to 5, which is why the count of nodes is 4 * count + 1.
    for (int in = 1; in <= 4 * count; in += 4) {
        const int plate = in + 1;
        const int shared = in + 2;
        const int minus = in + 3;
        const int out = in + 4;
        net_list += Concat("P ", in, " 0 ", plate, " 1\nC ", plate, ' ', shared, " 1\nP ", out, ' ',
                           minus, ' ', shared, " 1\nC ", shared, ' ', out, " 0.1\nC ", minus, ' ',
                           out, " 10\nO ", minus, " 0 ", out, '\n');
    }
    return net_list;
}

// The search stalls beside the multiple pole, after a trial on the derivative that failed. A
// tolerance a little above the error that it shows lets it go on.
TEST(RootMenu, ConvergenceDialogShowsTheErrorOfTheStalledIteration) {
    const test::Workspace workspace;
    // All stages have the same pole, 9 / 10.1 = 0.891, so the chain has one pole of multiplicity
    // 16 or 12, which is hard for a root search.
    test::PutFile("chain.net", DampedIntegrators(kIsSingle ? 16 : 12));
    const std::string to_roots = "chain\n\n\n\nn\n\ndr";
    std::smatch shown;
    // The match results point into the searched text, so the transcript needs a name that outlives
    // them. A temporary would be gone before shown[1] is read.
    const std::string stalled = PlayVarnel(to_roots).transcript;
    ASSERT_TRUE(std::regex_search(stalled, shown, std::regex("Present error: +(\\S+)\n")));
    const double error = std::stod(shown[1]);
    EXPECT_GE(error, kPrecision.error_tolerance);

    // Twice the error on display is just enough for the stalled iteration to pass. The countdown
    // must then reach 1, and the dialog must not open a second time.
    const auto outcome =
        PlayVarnel(Concat(to_roots, FormatScientific(2 * error, 2, 2), "\n\n\n\n"));
    EXPECT_THAT(outcome.transcript, ContainsRegex("Imag part appxoximation[^\n]*\n[0-9 ]* 2 1\n"));
    EXPECT_THAT(outcome.transcript.substr(outcome.transcript.find("Present error")),
                Not(HasSubstr("Convergence problems")));
}

// Beside the normal end: a name that cannot be saved, a malformed number, failed arithmetic.
const test::Subject kVarnel{"varnel", VarnelMain, {0, 3, 5, 106, 200, 205}};

TEST(Endurance, RandomKeys) {
    test::PlayRandomKeys(kVarnel,
                         {"ngf", "ngt", "ngr", "npt", "nhf", "dr", "<Esc>p", "<Esc>r", "<Esc>cc",
                          "<Esc>p0\n\n\n\n\n\n\ncr", "\n\n\n\n", "++++++++++++", "------------"});
}

TEST(Endurance, DamagedNetList) {
    // The keys after the ladder go on to roots and responses, so that a damaged net-list which
    // still loads is also carried through the computations.
    test::FeedDamagedFiles(kVarnel, "ladder.net", kLadder + "dr<Esc>ccngr<Esc>cf<Esc>ct");
}

}  // namespace
}  // namespace ohmwork::varnel
