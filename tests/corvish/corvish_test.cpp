/*
 * Plays whole Corvish sessions from strings of keys and checks the transcript, the final screen,
 * single pixels or the files written. Most sessions start from Ramp or SolvedRamp, which enter an
 * equation whose solution is a straight line, so the expected numbers can be worked out by hand.
 * The tests go through entry, refusals, solving, tables, reports, plots and help, and end with
 * random keys and damaged files.
 */
#include <gmock/gmock.h>

#include "corvish/dialog_screen.h"
#include "corvish/main_menu.h"
#include "platform/system/files.h"
#include "support/endurance.h"
#include "support/harness.h"

namespace ohmwork::corvish {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Keys that enter y' = slope from y(0) = start, at steps of 1.
std::string Ramp(std::string_view label, int start, int slope, int points) {
    // The answers after the label are order 1, coefficients 0 and 1, the start value, driving
    // function 1 with its constant, one iteration, starting time 0, step 1 and the number of
    // points. The final blank answers the pause that follows.
    return Concat("e2\n", label, "\n1\n0\n1\n", start, "\n1\n", slope, "\n1\n0\n1\n", points,
                  "\n ");
}

// The label must be the one that Ramp has just entered, as the solve command looks the equation up
// by it.
std::string SolvedRamp(std::string_view label, int start, int slope, int points) {
    return Concat(Ramp(label, start, slope, points), 's', label, "\n ");
}

test::Outcome Play(const std::string& keys) { return test::Play(CorvishMain, keys); }

int Occurrences(std::string_view text, std::string_view piece) {
    int count = 0;
    // Moves on by one character after each find, so overlapping pieces count separately.
    for (std::size_t at = 0; (at = text.find(piece, at)) != std::string_view::npos; ++at) ++count;
    return count;
}

// The colour where a point of a curve would stand, so many units below the top of the plot.
Colour PlotPixel(const test::Outcome& outcome, int point, int units_down) {
    // Points are three pixels apart and start at column 19, so point 100 falls on column 319. One
    // unit of height is two pixels.
    return outcome.Pixel(19 + 3 * point, 2 * units_down);
}

TEST(Walkthrough, ChargesTheCapacitorAsTheClosedFormSays) {
    const test::Workspace workspace("corvish");
    const auto outcome = test::PlayWalkthrough("corvish", "rlc");
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_EQ(Occurrences(outcome.transcript, "\" has been solved."), 3);
    EXPECT_THAT(test::Contents("screen-002.txt"),
                HasSubstr("  0      20     40      60     80    100"));

    const auto lines = SplitLines(*ReadTextFile("under.txt"));
    // Four heading lines and then 101 rows, for points 0 to 100.
    ASSERT_EQ(lines.size(), 105U);
    const double alpha = 20;
    // With alpha = 20 and 100 for the undamped frequency this is about 97.98. The response is thus
    // a damped oscillation that starts at 0 and settles at 50.
    const double omega = std::sqrt(100 * 100 - alpha * alpha);
    for (int i = 0; i <= 100; ++i) {
        const double t = 0.002 * i;
        const double ringing = std::cos(omega * t) + alpha / omega * std::sin(omega * t);
        // The number and the time fill the first 19 columns of a row, and the value follows. The
        // tolerance is one unit in the last of its five decimals.
        EXPECT_NEAR(std::stod(lines[4 + i].substr(19)), 50 - 50 * std::exp(-alpha * t) * ringing,
                    1e-5);
    }
}

TEST(Entry, AsksAgainUntilEachAnswerIsAllowed) {
    const test::Workspace workspace;
    // Each refused answer is followed by one that passes: order 0 by 2, "1,5" by 1.5, an empty
    // line by -2, a last coefficient of 0 by 3, and 1e39 by 4. The accepted numbers are nearly all
    // different, so the report below would show an answer stored in the wrong place.
    const auto outcome = Play(
        "etwo\n2\nmy eq\n0\n2\n1,5\n1.5\n\n-2\n0\n3\n1e39\n4\n5\n7\n2\n11\n1\n6\n7\n"
        "0\n8\n9\n0.25\n101\n-1\n10\n oa\n1\nmy eq\n");
    for (const char* message :
         {"answer must be a whole number", "order must be a whole number from 1 to",
          "A number is needed", "must not be 0", "between -1.7E38 and", "from 1 to 5.",
          "from 0 to 10.", "iterations must be a whole number from 1", "from 0 to 100.",
          "NOT divided"}) {
        EXPECT_THAT(outcome.transcript, HasSubstr(message));
    }
    // The o command wrote this report to a file named a.
    EXPECT_EQ(*ReadTextFile("a"),
              "\n"
              "Data of equation with label \"my eq\"\n"
              "\n"
              "     Order              : 2\n"
              "     Starting time      :  9.0000000000E+00\n"
              "     Iteration #        : 8\n"
              "     Step size          :  2.5000000000E-01\n"
              "     Driving function # : 2\n"
              "\n"
              "     Coefficients       : \n"
              "          C[1] =  1.5000000000E+00\n"
              "          C[2] = -2.0000000000E+00\n"
              "          C[3] =  3.0000000000E+00\n"
              "\n"
              "     Initial values     : \n"
              "          Yi[1] =  4.0000000000E+00\n"
              "          Yi[2] =  5.0000000000E+00\n"
              "\n"
              "     Number of points to be ploted : 10\n"
              "     The equation does not have a solution yet.\n");
}

TEST(Entry, TakesTheConstantsOfADrivingFunctionInOrder) {
    // The equation is y' = f(t) with y(0) = 0, so the value at time 1 is the integral of f from 0
    // to 1. That is 3 + 1 = 4 for the first, and 1.5 sin 2 = 1.36395 for the second. Constants
    // taken in the wrong order would give other values.
    for (const auto& [function, integral_to_one] : {
             std::pair{"2\n1\n3\n2\n", "4.00000"},  // 3 + 2t
             {"4\n3\n2\n", "1.36395"},              // 3 cos 2t
         }) {
        const auto outcome =
            Play(Concat("e2\na\n1\n0\n1\n0\n", function, "50\n0\n1\n1\n sa\n va\n"));
        EXPECT_THAT(outcome.Text(), HasSubstr(Concat("  1    1.00000    ", integral_to_one)));
    }
}

TEST(Menu, SaysWhyItRefuses) {
    const test::Workspace workspace("corvish");
    test::PutFile("bad", "b\n1\nx\n");
    // Labels that differ in case or by a trailing blank count as different. Together with "a"
    // these four fill the store, so the next e is refused.
    const std::string four_more =
        Ramp("A", 0, 1, 1) + Ramp("a ", 0, 1, 1) + "e1\nunder.eq\n e1\nover.eq\n ";
    for (const auto& [keys, message] : std::initializer_list<std::pair<std::string, std::string>>{
             {"x", "NOT A VALID RESPONSE..."},
             {"<F1>", "NOT A VALID RESPONSE..."},
             {"13\n", "INVALID RESPONSE."},
             {"E2\na\n", "An equation with this label already exists."},
             {"e1\nnone\n", "The file none does not exist."},
             {"e1\nover.eq\n e1\nOVER.EQ\n", "An equation with label \"over\" already exists."},
             {"e1\nbad\n", "No equation was read from bad.\n   Line 3: A number is needed"},
             {"e1\nbad\n 2b\n", "There is no equation with label \"b\"."},
             {four_more + "e", "No more equations can be entered."},
             {"3A\n", "The equation with label \"A\"  does not exist."},
             {"4b\n", "\n   Equation \"b\" does not exist."},
             {"50\n", "Not a valid numbar of equations at this time"},
             {"p2\n", "Not a valid numbar of equations at this time"},
             {"p1\ny\nb\n", "\n   Equation \"b\" does not exist."},
             {"p1\ny\na\n", "The equation \"a\" does not have a solution yet."},
             {"6a\n", "\n    The equation \"a\" does not have a solution yet."},
             {"vb\n", "\n    Equation \"b\" does not exist."},
             {"7\n", "A report needs a file name."},
             {"8x", "Not a valid choice..."},
         }) {
        // Every case starts with "a" entered but not yet solved, and every refusal must wait for a
        // key.
        EXPECT_THAT(Play(Ramp("a", 0, 1, 1) + keys).Text(),
                    AllOf(HasSubstr(message), HasSubstr("PRESS ANY KEY TO CONTINUE")));
    }
}

TEST(Change, TakesEffectAtTheNextSolve) {
    // Changes the starting time to 10, the step to 0.5, the points to 4 and the iterations to 7.
    // The 101 and the 0 on the way are out of range and are asked for again.
    const std::string changed = SolvedRamp("a", 0, 1, 2) +
                                "ca\n1\n10\n ca\n2\n0.5\n ca\n3\n101\n4\n ca\n4\n0\n7\n ca\n5\n ";
    EXPECT_THAT(Play(changed + "da\n").Text(),
                AllOf(HasSubstr("Iteration #        : 7"), HasSubstr("has been solved.")));
    // The earlier solution has only two steps, so the table still ends at point 2 although four
    // are now wanted.
    EXPECT_THAT(Play(changed + "va\n").Text(), HasSubstr("  2    2.00000    2.00000\n\n"));
    // A smaller number of points shortens the table without a new solve; 0 leaves just the
    // starting row.
    EXPECT_THAT(Play(changed + "ca\n3\n0\n va\n").Text(),
                HasSubstr("  0    0.00000    0.00000\n\n"));
    // After solving again, point 4 lies at 10 + 4 * 0.5 = 12, and the value has risen by 4 * 0.5 =
    // 2.
    EXPECT_THAT(Play(changed + "sa\n va\n").Text(), HasSubstr("  4    12.00000    2.00000\n\n"));
}

TEST(Solve, KeepsTheEarlierSolutionAfterAnOverflow) {
    // Two steps of 1E38 lead to a time of 2E38, past the limit of 1.7E38. The table must then
    // still show the solution made with step 1.
    const auto outcome = Play(SolvedRamp("a", 0, 1, 2) + "ca\n2\n1e38\n sa\n va\n");
    EXPECT_THAT(outcome.transcript, HasSubstr("\"a\" could not be solved. A number is too large."));
    EXPECT_THAT(outcome.Text(), HasSubstr("  1    1.00000    1.00000\n       2    2.00000"));
}

TEST(Table, PausesAfterEveryTwentyRowsButTheLast) {
    // The starting row is not counted, so the pauses are (points - 1) / 20 rounded down: 40 points
    // give 1 and 100 give 4.
    for (const auto& [points, pauses] : {std::pair{0, 0}, {20, 0}, {21, 1}, {40, 1}, {100, 4}}) {
        // Sends exactly as many blanks as there should be pauses, then one for the end of the
        // table and q to quit. The exit code shows that q reached the menu.
        const auto outcome =
            Play(SolvedRamp("a", 0, 1, points) + "va\n" + Repeated(' ', pauses) + " q");
        EXPECT_EQ(Occurrences(outcome.transcript, "Press any key to continue.."), pauses);
        EXPECT_EQ(outcome.exit_code, 0);
    }
}

TEST(ReportFile, ChangesOnlyWhenAReportFollows) {
    // One step of slope -3 takes the value from 1 to -2.
    const std::string table =
        "Solution of equation \"a\".\r\n\r\n"
        "              Time        Value\r\n\r\n"
        "       0    0.00000    1.00000\r\n"
        "       1    1.00000    -2.00000\r\n";
    // In the last three cases no report follows, because the user backs out, the label is unknown
    // or the equation is unsolved. The old contents must then survive even where overwriting was
    // chosen.
    for (const auto& [keys, contents] : std::initializer_list<std::pair<std::string, std::string>>{
             {"o\n2\na\n", table},
             {"x\n\nAppend\n2\na\n", "earlier\r\n" + table},
             {"O\n3\nxt2\na\n", table},
             {"o\n3\ng", "earlier\r\n"},
             {"o\n1\nnone\n", "earlier\r\n"},
             {"o\n2\nunsolved\n", "earlier\r\n"},
         }) {
        // Each case needs a fresh directory, since the one before may have rewritten the file.
        const test::Workspace workspace;
        test::PutFile("out", "earlier\r\n");
        const auto outcome =
            Play(SolvedRamp("a", 1, -3, 1) + Ramp("unsolved", 0, 1, 1) + "oout\n" + keys + " q");
        EXPECT_EQ(outcome.exit_code, 0) << keys;
        EXPECT_EQ(test::Contents("out"), contents) << keys;
    }
}

TEST(ReportFile, AFailedSaveIsReportedAndLosesNothing) {
    // Tries overwriting, appending and a directory that does not exist. Showing the equation
    // afterwards proves that the program went on and kept its solution.
    for (const char* keys : {"out\no\n1\na\n", "out\na\n2\na\n", "nowhere/out\n"}) {
        const test::Workspace workspace;
        test::PutFile("out", "earlier");
        const auto outcome =
            test::PlayOnFullDisk(CorvishMain, SolvedRamp("a", 0, 1, 1) + 'o' + keys + " da\n");
        EXPECT_THAT(outcome.transcript, HasSubstr("Nothing was written to "));
        EXPECT_THAT(outcome.Text(), HasSubstr("The equation has been solved."));
        EXPECT_EQ(test::Contents("out"), "earlier");
    }
}

TEST(Plot, ScalesItselfAndReturnsToTheMenuAtOneKey) {
    const std::string keys = SolvedRamp("a", 0, 1, 8) + "p1\nY\na\n";
    const auto outcome = Play(keys);
    // In this pattern "\n+" stands for one or more line ends, so empty rows between the labels do
    // not matter, and the dot matches either sign of the exponent.
    EXPECT_THAT(outcome.Text(),
                testing::MatchesRegex(
                    "90\n+70\n+50\n+30\n+10\n+  0 Y VALUES SCALED BY  1.00000E.01  100\n?"));
    // The scale has 90 at the top, so zero stands 90 units down. The value 8 is drawn as 80, which
    // is 10 units down at point 8. Beyond the curve, the zero line shows in colour 1.
    EXPECT_EQ(PlotPixel(outcome, 0, 90), 3);
    EXPECT_EQ(PlotPixel(outcome, 8, 10), 3);
    EXPECT_EQ(PlotPixel(outcome, 100, 90), 1);
    // One blank leaves the plot and the q after it quits, which it could not do if the plot took a
    // second key.
    EXPECT_EQ(Play(keys + " q").exit_code, 0);
}

TEST(Plot, SaysWhatItSubtractedFromASolutionFarFromZero) {
    // The values run from 1000000 to 1000008. Less the first one they are 0 to 8, so the scale and
    // the last point match those of a ramp from zero.
    const auto outcome = Play(SolvedRamp("a", 1000000, 1, 8) + "p1\ny\na\n");
    EXPECT_THAT(outcome.Text(), HasSubstr("AFTER SUBTRACTING  1.0000000000E+06"));
    EXPECT_EQ(outcome.Row(1), "90");
    EXPECT_EQ(PlotPixel(outcome, 8, 10), 3);
}

TEST(Plot, DrawsSolvedPointsOnlyAndEndsWithTheLastCurve) {
    // All three curves are level at 5 and are multiplied by 15, 11 and 7, which puts them at 75,
    // 55 and 35. The last one is then set to 50 points without being solved again.
    const auto outcome = Play(SolvedRamp("short", 5, 0, 15) + SolvedRamp("long", 5, 0, 60) +
                              SolvedRamp("last", 5, 0, 35) +
                              "clast\n3\n50\n p3\nn\nshort\n15\nlong\n11\nlast\n7\n100\n");
    EXPECT_EQ(outcome.Row(1), "100");
    struct End {
        int point, value;
        Colour colour;
    };
    // The first curve ends with its own 15 points. The second has 60 but is cut at 50, the number
    // set for the last curve. The last one stops at 35, as far as it was solved.
    for (const auto [point, value, colour] : {End{15, 75, 3}, End{50, 55, 1}, End{35, 35, 2}}) {
        EXPECT_EQ(PlotPixel(outcome, point, 100 - value), colour);
        for (int y = 0; y <= 180; ++y) {
            // Looks one pixel to the right of the end point, over the height of the plot, for any
            // trace of the same colour.
            if (outcome.Pixel(19 + 3 * point + 1, y) == colour)
                ADD_FAILURE() << value << " goes on";
        }
    }
}

TEST(Help, EveryPageFitsTheScreen) {
    const test::Workspace workspace;
    int number = 0;
    // The letters stand in the order of the pages, so e opens page 1 and q page 9. A page too long
    // for the screen would scroll its title off row 1.
    for (const char letter : std::string_view("edcspvohq")) {
        EXPECT_THAT(Play(Concat('h', letter)).Row(1),
                    testing::StartsWith(Concat("   ", ++number, " - ")));
    }
}

TEST(Help, ComesFromTheCurrentDirectoryFirstAndMayBeMissing) {
    const test::Workspace workspace;
    // A page in the current directory must replace the supplied one, not be added to it.
    test::PutFile("HELP4.DAT", "Ask your tutor.\r\n");
    EXPECT_THAT(Play("h4").Text(), AllOf(HasSubstr("Ask your tutor."), Not(HasSubstr("Runge"))));

    // Calls the lister directly with a name that is found nowhere. It has to show a message and
    // return normally.
    const auto list_missing_file = [](Pc& pc) {
        OdeListTextFile(pc, "help0.dat");
        return 0;
    };
    const auto outcome = test::Play(list_missing_file, "");
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_EQ(outcome.Row(1), "   help0.dat cannot be shown. The file was not found.");
}

const test::Subject kCorvish{"corvish", CorvishMain};

TEST(Endurance, RandomKeys) {
    // "hx " leads to the menu both from the menu and from the pause.
    const std::string solved = "1\nhx e1\nunder.eq\n sunder\n ";
    // Each string leads to a different question or screen, so that random keys also reach places
    // they would seldom find from the main menu.
    test::PlayRandomKeys(
        kCorvish, {"e2\nnew\n1\n", "1\n2\n3\n4\n5\n", "snew\n p1\ny\nnew\n ",
                   solved + "cunder\n2\n", solved + "cunder\n3\n", solved + "p1\ny\nunder\n ",
                   solved + "p1\nn\nunder\n", solved + "vunder\n", solved + "oout\na\n2\nunder\n ",
                   solved + "oout\no\n1\nunder\n ", solved + "onew\n2\nunder\n "});
}

TEST(Endurance, DamagedEquationFile) {
    // After loading the file, the keys display, solve, plot and list the equation, so damage that
    // gets past the reader meets the rest of the program too.
    test::FeedDamagedFiles(kCorvish, "under.eq",
                           "e1\nunder.eq\n dunder\n sunder\n p1\ny\nunder\n vunder\n");
}

}  // namespace
}  // namespace ohmwork::corvish
