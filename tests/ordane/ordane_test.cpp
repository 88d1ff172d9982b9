/*
 * Whole runs of the program are driven by strings of keys, and the screen, the transcript, the
 * exit code and the printer file LPT1.PRN are then examined. Every call of Play is a run from the
 * start, so a state in the middle of a session is reached by giving all the keys that lead to it.
 * Many tests need no stored picture: they compare two runs that should end alike. Printed text
 * goes through files, so PrintedBy takes a new workspace for each run, while tests that call
 * Printed themselves hold one open.
 */
#include <gmock/gmock.h>

#include "ordane/help_screen.h"
#include "ordane/main_menu.h"
#include "platform/system/files.h"
#include "support/endurance.h"
#include "support/harness.h"

namespace ohmwork::ordane {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kPause = "<PRESS ANY KEY TO CONTINUE>";

using test::Times;

test::Outcome Play(std::string_view keys) { return test::Play(OrdaneMain, keys); }

// A file that was not written reads as empty text, so a test can expect "" where nothing should be
// printed. Line ends arrive here as a bare \n, although the file itself holds \r\n.
std::string Printed() {
    const auto text = ReadTextFile("LPT1.PRN");
    return text ? *text : "";
}

std::string PrintedBy(std::string_view keys) {
    // The workspace has to outlive both the run and the reading of its output. A new one for each
    // call keeps the prints of earlier runs out of the result.
    const test::Workspace workspace;
    Play(keys);
    return Printed();
}

// The text of the run that covers a pixel, and its colour.
using Label = std::pair<std::string, Colour>;
Label LabelAt(const test::Outcome& outcome, Point pixel) {
    for (const TextRun& run : outcome.screen.surface.ReadableText(0, pixel.y)) {
        if (run.box.Contains(pixel)) return {run.text, run.colour};
    }
    // Where no text covers the pixel the label is empty, which is how a test recognises a blank
    // cell.
    return {};
}

TEST(Walkthrough, MinimisesTheTopSegmentOfADigit) {
    const test::Workspace workspace("ordane");
    EXPECT_EQ(test::PlayWalkthrough("ordane", "segment").exit_code, 0);
    // The X cells stay out of the sum. Were they taken as ones, cells 8 to 15 would join into the
    // single term A, instead of the A^B^C that covers only 8 and 9.
    EXPECT_EQ(Printed(),
              " \n \n"
              "CD\\AB 00   01    11    10\n"
              "   |-----------------------|\n"
              "   |     |     |     |     |\n"
              "00 |  1  |  0  |  X  |  1  |\n"
              "   |     |     |     |     |\n"
              "   |-----|-----|-----|-----|\n"
              "   |     |     |     |     |\n"
              "01 |  0  |  1  |  X  |  1  |\n"
              "   |     |     |     |     |\n"
              "   |-----|-----|-----|-----|\n"
              "   |     |     |     |     |\n"
              "11 |  1  |  1  |  X  |  X  |\n"
              "   |     |     |     |     |\n"
              "   |-----|-----|-----|-----|\n"
              "   |     |     |     |     |\n"
              "10 |  1  |  1  |  X  |  X  |\n"
              "   |     |     |     |     |\n"
              "   |-----|-----|-----|-----|\n"
              " \n"
              "SOP = ^A^B^D + ^B^C^D + ^ABD + A^B^C + ^AC\n");
}

TEST(Walkthrough, MinimisesThePrimeNumbersBelow32) {
    const test::Workspace workspace("ordane");
    const auto outcome = test::PlayWalkthrough("ordane", "primes");
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_THAT(outcome.transcript, HasSubstr("A^B^CE + ABCE + ACDE + ^BDE"));
    // The raw bytes are compared here, so the \r\n ends show. The second line is indented by the
    // width of "SOP = ". As an example of the terms, A^B^CE is 10001 and 10011, the primes 17 and
    // 19.
    EXPECT_EQ(test::Contents("LPT1.PRN"),
              " \r\n"
              "SOP = ^AC^DE + ^A^BCE + BC^DE + ^A^CDE + ^A^B^CD + \r\n"
              "      A^B^CE + ABCE + ACDE + ^BDE\r\n");
}

TEST(Editor, CursorWrapsRoundAndCrossesPlanes) {
    // The cursor starts on minterm 0. A map of three variables has two rows, so two steps down
    // lead back to the top. With five variables the eight columns of both planes form one ring: a
    // step left from the start reaches AB^C^D^E in the second plane. The keys x, F6 and Esc in the
    // long case must not move the cursor.
    for (const auto& [keys, minterm] : {
             std::pair{"3<Down><Down><Right>", "^AB^C"},
             std::pair{"3<Up><Backspace>", "A^BC"},
             std::pair{"4<Up><Left>", "A^BC^D"},
             std::pair{"4<Up><Down><Down><Left><Right><Right><Right>x<F6><Esc>", "AB^CD"},
             std::pair{"5<Left>", "AB^C^D^E"},
             std::pair{"5<Left><Right>", "^A^B^C^D^E"},
             std::pair{"5<Right><Right><Right><Right><Right><Down><Down>", "A^BCDE"},
         }) {
        // The space turns the cell under the cursor into a 1, so the printed sum of a single
        // minterm tells where the cursor stood.
        EXPECT_EQ(PrintedBy(Concat(keys, " <F1><F5>")), Concat(" \nSOP = ", minterm, '\n'));
    }
}

TEST(Editor, SpaceStepsTheCellUnderTheColouredCursor) {
    constexpr Colour kCyanInk = 1, kWhiteInk = 3;
    // The cells get one, two, three and four spaces, which leave 1, 0, X and blank again. The last
    // step down puts the cursor on an untouched cell, where it shows as a coloured underscore.
    const auto outcome = Play("4 <Right>  <Right>   <Right>    <Down>");
    EXPECT_EQ(LabelAt(outcome, {122, 100}), Label("1", kWhiteInk));
    EXPECT_EQ(LabelAt(outcome, {147, 100}), Label("0", kWhiteInk));
    EXPECT_EQ(LabelAt(outcome, {172, 100}), Label("X", kWhiteInk));
    EXPECT_EQ(LabelAt(outcome, {197, 100}), Label());
    EXPECT_EQ(LabelAt(outcome, {197, 120}), Label("_", kCyanInk));
    EXPECT_EQ(LabelAt(Play("5 <Left> "), {291, 98}), Label("1", kCyanInk));
}

TEST(Editor, LabelsAreReadableAndTheCursorLeavesNoTrace) {
    const auto fresh = Play("5");
    for (const char* row :
         {R"(\\BC +\\BC)", R"(DE\\ +00 +01 +11 +10 +DE\\ +00)", "0 +4 +12 +8 +16 +20 +28 +24",
          "3 +7 +15 +11 +19 +23 +31 +27", "F1 : SOP +F2 : POS +F3 : Minimize +F4 : Print Map"}) {
        EXPECT_THAT(fresh.Text(), ContainsRegex(row));
    }
    // Four spaces bring a cell back to blank, eight steps right and four steps down bring the
    // cursor back to its start. After all 32 cells the picture must match the fresh one pixel for
    // pixel.
    const auto toured = Play("5" + Times(4, Times(8, "    <Right>") + "<Down>"));
    EXPECT_TRUE(toured.screen.surface.pixels == fresh.screen.surface.pixels);
}

TEST(EquationBox, PausesOnlyWhenMoreThanFourLinesAreLeft) {
    // Every three ones take a line off the product of 32 maxterms.
    for (const auto& [ones, pauses] :
         {std::pair{0, 3}, {2, 2}, {8, 2}, {11, 1}, {17, 1}, {20, 0}}) {
        std::string keys = "5";
        // Ones fill the map row by row: after the eighth the cursor has wrapped to the first
        // column and only needs a step down.
        for (int i = 1; i <= ones; ++i) keys += i % 8 == 0 ? " <Right><Down>" : " <Right>";
        keys += "<F2>";
        for (int page = 0; page < pauses; ++page, keys += "<F8>") {
            EXPECT_THAT(Play(keys).Text(), HasSubstr(kPause)) << ones;
        }
        // The factor looked for belongs to minterm 26, the last cell of the last row. It is still
        // zero after 20 ones, so it shows that the end of the product has been reached.
        EXPECT_THAT(Play(keys).Text(),
                    AllOf(HasSubstr("POS ="), HasSubstr("(^A+^B+C+^D+E)"), Not(HasSubstr(kPause))));
    }
}

TEST(EquationBox, ReportsAMapWithoutTerms) {
    EXPECT_THAT(Play("3<F2>   <F1>").Text(), HasSubstr("ERROR - No ones in Karnaugh map"));
    EXPECT_THAT(Play("5<F3>").Text(), HasSubstr("ERROR - No ones in Karnaugh map"));
    // Each round marks the upper cell of a column 1 and the lower one X, then wraps to the top and
    // moves right. An X is not a zero, so the product has no factors.
    EXPECT_THAT(Play("3" + Times(4, " <Down>   <Down><Right>") + "<F2>").Text(),
                HasSubstr("ERROR - No zeros in Karnaugh map"));
}

TEST(Printing, AnEquationCarriesNothingOverFromAnEarlierOne) {
    // The three x keys answer the three pauses of the 32 factors. The print then has 12 lines, a
    // blank one and the 11 of the product.
    const std::string long_product = "5<F2>xxx";
    EXPECT_EQ(SplitLines(PrintedBy(long_product + "<F5>")).size(), 12);
    EXPECT_EQ(PrintedBy(long_product + " <F1><F5>"), " \nSOP = ^A^B^C^D^E\n");
    EXPECT_EQ(PrintedBy(long_product + " <F3><F5>"), " \nSOP = ^A^B^C^D^E\n");
    // The request that fails for want of ones must also drop the long product, so only the blank
    // line is printed.
    EXPECT_EQ(PrintedBy(long_product + "<F1><F5>"), " \n");
    EXPECT_EQ(PrintedBy(long_product + "<F8>5<F5>"), " \n" + Times(8, "  \n"));
    EXPECT_EQ(PrintedBy(long_product + "<F8>3<F5>"), " \n" + Times(4, "  \n"));
}

TEST(Printing, MapsOfThreeAndFiveVariables) {
    const auto three = SplitLines(PrintedBy("3<Up> <F4>"));
    ASSERT_EQ(three.size(), 12);
    EXPECT_EQ(three[2], " C\\AB 00   01    11    10");
    EXPECT_EQ(three[9], " 1 |  1  |     |     |     |");
    // Up leads to the row 10, and Left wraps into the last column of the second plane, where three
    // spaces make an X. Both planes are printed side by side, so one line holds both marks.
    const auto five = SplitLines(PrintedBy("5<Up> <Left>   <F4>"));
    ASSERT_EQ(five.size(), 21);
    EXPECT_EQ(five[18], "10 |  1  |     |     |     |  10 |     |     |     |  X  |");
    EXPECT_EQ(five[20], "   |-----|-----|-----|-----|     |-----|-----|-----|-----|");
}

TEST(Printing, BlankMapsAsManyAsChosen) {
    // The last digit is not a number of copies: "p34" prints two maps of three variables. Each
    // expected text is the print of one blank map, repeated.
    EXPECT_EQ(PrintedBy("p34"), Times(2, PrintedBy("3<F4>")));
    EXPECT_EQ(PrintedBy("P<Down>\n<Up><Up>\n"), Times(5, PrintedBy("4<F4>")));
    EXPECT_EQ(PrintedBy("phe5p"), Times(4, PrintedBy("5<F4>")));
    EXPECT_EQ(PrintedBy("p3e"), "");
    EXPECT_EQ(PrintedBy("p<Up>\n\n"), "");
}

TEST(Printing, AFaultIsReportedAndTheWorkStays) {
    const test::Workspace workspace;
    // The first path cannot be opened as a file. The second opens, but on Linux each write to it
    // fails for want of space, so a fault that only shows in writing is covered too.
    for (const char* device : {"no/such/folder", "/dev/full"}) {
        const test::Variable printer("LPT1", device);
        for (const auto& [before, printing] :
             {std::pair{"4 <F1>", "<F4>"}, {"5 <F3>", "<F5>"}, {"", "p35"}}) {
            const std::string keys = Concat(before, printing);
            EXPECT_THAT(Play(keys).Text(), HasSubstr("ERROR - The printer is not ready"));
            // One key dismisses the message, and the screen must then read as it did before the
            // print was asked for.
            EXPECT_EQ(Play(keys + " ").Text(), Play(before).Text());
        }
    }
}

TEST(Menu, BarWrapsRoundAndExitRestoresText) {
    const auto on_exit = Play("<Up>x");
    // The first pixel lies in the last entry of the menu and the second in the first entry, so the
    // bar has wrapped upwards. The x must leave it there.
    EXPECT_NE(on_exit.Pixel(93, 143), 0);
    EXPECT_EQ(on_exit.Pixel(93, 43), 0);
    EXPECT_THAT(Play("<Up><Down>\n").Text(), HasSubstr("Three-variable K-map"));
    const auto outcome = Play("<Up>\n");
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_FALSE(outcome.screen.in_graphics);
    EXPECT_THAT(outcome.transcript, HasSubstr("Karnaugh Maps\n"));
}

TEST(Start, FailsWithoutGraphics) {
    const test::Variable drivers("GRAPHICS_DRIVER_DIRECTORY", "no/such/folder");
    const auto outcome = Play("e");
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_THAT(outcome.Text(), ContainsRegex("^Graphics error: .+\nProgram aborted...\n$"));
}

TEST(Help, ComesFromTheCurrentDirectoryFirstInPagesOf21Lines) {
    const test::Workspace workspace;
    EXPECT_THAT(Play("h").Text(), HasSubstr("ORDANE: KARNAUGH MAPS"));
    const std::string page = Times(21, Repeated('a', 80) + '\n');
    const std::string ending = "\nPress <RETURN> to exit help screen\n";
    // Lines of 83 characters are cut to 80, and exactly 21 of them make one page without a prompt
    // for more. The 22nd line further down brings that prompt, and it is shown although no line
    // end follows it.
    test::PutFile("helpmain.txt", Times(21, Repeated('a', 80) + "cut\n"));
    EXPECT_EQ(Play("h").Text(), page + ending);
    test::PutFile("helpmain.txt", page + "last");
    EXPECT_EQ(Play("h").Text(), page + "Press <RETURN> for more...\n");
    EXPECT_THAT(Play("h\n").Text(), EndsWith("last\n" + ending));
}

TEST(Help, LeavesTheMapAndTheEquation) {
    const test::Workspace workspace;
    EXPECT_THAT(Play("3<F7>\n").Text(), HasSubstr("ALL the prime implicants"));
    EXPECT_TRUE(Play("4 <Up>   <F3><F7>\n\n").screen.surface.pixels ==
                Play("4 <Up>   <F3>").screen.surface.pixels);
    // The second cell has been stepped on to 0 and help has been paged through, yet the print
    // still gives the equation made before.
    EXPECT_EQ(Play("5 <Left>  <F3><F7>\n\n<F5>").Text(), Play("5 <Left>  ").Text());
    EXPECT_EQ(Printed(), " \nSOP = ^A^B^C^D^E\n");
}

TEST(Help, ThatIsMissingIsReported) {
    // PageHelpFile is run as a small program of its own, so that it can be given a name no file
    // has. The second run shows that a key leads back to graphics after the message.
    const auto show_missing = [](Pc& pc) {
        Display display{pc, *GraphicsKernel::Start(pc, {}, "")};
        PageHelpFile(display, "Missing.txt");
        return 0;
    };
    EXPECT_THAT(test::Play(show_missing, "").Text(), HasSubstr("Missing.txt cannot be shown"));
    EXPECT_TRUE(test::Play(show_missing, "\n").screen.in_graphics);
}

TEST(Endurance, RandomKeys) {
    test::PlayRandomKeys({"ordane", OrdaneMain},
                         {"<F8>3", "<F8>4", "<F8>5", "<F8>p5\n", " <Right> <Down> <Right>", "<F2>",
                          "<F3><F5>", "<F7>\n\n"});
}

TEST(Endurance, DamagedHelpFile) {
    // The keys open the help of a three-variable map, page through it, return to the menu and
    // leave, so a run can end whatever the damaged file holds.
    test::FeedDamagedFiles({"../src/ordane/help", OrdaneMain}, "HelpKmap.txt", "3<F7>\n\n\n<F8>e");
}

}  // namespace
}  // namespace ohmwork::ordane
