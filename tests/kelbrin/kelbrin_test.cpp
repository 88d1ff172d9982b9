/*
 * Plays the calculator from scripted keys and compares what it shows, prints, saves and returns as
 * exit code. Most tests hand ExpectScreens a table of key sequences; it starts a new run for each
 * and looks at the screen left when the keys run out. Tests that need the transcript, the bells,
 * the printout or the store file call the harness themselves. Get fills the registers A and B, and
 * kSources gives several tests the same pair to reckon with.
 */
#include <gmock/gmock.h>

#include "keys.h"
#include "platform/system/files.h"
#include "support/endurance.h"

namespace ohmwork::kelbrin {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The keys run out at the screen that must show the words.
struct Dialog {
    std::string keys, words;
};

// Words puts one blank around each word of the screen, and the expected words get a blank at both
// ends too. A number therefore matches as a whole: 2 x X^ 0 is not found in 12 x X^ 0.
void ExpectScreens(const std::vector<Dialog>& dialogs, const std::string& first_keys = "") {
    for (const auto& [keys, words] : dialogs) {
        SCOPED_TRACE(testing::PrintToString(keys));
        EXPECT_THAT(Words(PlayAfresh(first_keys + keys).Text()),
                    HasSubstr(Concat(' ', words, ' ')));
    }
}

// A whole listing in the integer format.
std::string Listed(char letter, const std::vector<int>& coefficients) {
    // For R and {2, 3, 3} this gives Polynomial R : 2 x X^ 0 + 3 x X^ 1 + 3 x X^ 2 PRESS. The
    // blank after ^ fits powers below 10; the program writes X^30 without one.
    std::string words = Concat("Polynomial ", letter, " :");
    for (int k = 0; k < std::ssize(coefficients); ++k) {
        words += Concat(k > 0 ? " + " : " ", coefficients[k], " x X^ ", k);
    }
    // PRESS follows the last term on the screen, so a match proves the degree as well as the
    // coefficients.
    return words + " PRESS";
}

const std::string kIntegerFormat = "25\n4\n5\n";
// A is 1 + 2x + 3x^2 and B is 1 + x. The choice of format comes first, because Listed expects
// whole numbers.
const std::string kSources = kIntegerFormat + Get('a', "1 2 3") + Get('b', "1 1");

TEST(Walkthrough, ExaminesTwoFilters) {
    const test::Workspace workspace("kelbrin");
    const auto outcome = test::PlayWalkthrough("kelbrin", "filters");
    EXPECT_EQ(outcome.exit_code, 0);
    // The Bessel polynomial of degree 4 begins with 105, 105, 45. It has a pair of roots with real
    // part -2.10378, and its quadratic factors have the constant terms 9.14013 and 11.48780, whose
    // product is 105 again.
    for (const char* words :
         {"105.000000 x X^ 0 + 105.000000 x X^ 1 + 45.000000 x X^ 2", "Polynomial is Hurwitz",
          "want to overwrite ?? polynomial A overwritten", "-2.10378", "9.14013", "11.48780",
          "Butterworth 3",
          "6.000000 x X^ 0 + 0.000000 x X^ 1 + 2.000000 x X^ 2 + 0.000000 x X^ 3"}) {
        EXPECT_THAT(Words(outcome.transcript), HasSubstr(words));
    }
}

TEST(Shell, ShowsTheDiagramAndTheNoticeForFourPrompts) {
    const auto start = PlayAfresh("");
    EXPECT_EQ(start.Row(1), "              Polynomial Calculator     Version   2: 1:100");
    EXPECT_EQ(start.Row(9), "       ├───B─→─▒▒▒─→─Q───┤          22: store           23: retrieve");
    // Three sums bring the fourth prompt, which still has the notice. One more command, a Bessel
    // polynomial of degree 12, brings the fifth, where the degrees take its place.
    EXPECT_THAT(PlayAfresh("9\n 9\n 9\n ").Row(13), HasSubstr("numeric coprocessor"));
    EXPECT_THAT(PlayAfresh("9\n 9\n 9\n 20\n12\n ").Row(13),
                testing::EndsWith(";    A-degree  0; B-degree  0; R-degree 12; Q-degree  0"));
    for (const char* keys : {"26\n      ", "15\n "}) {
        const auto after = PlayAfresh(keys);
        for (const int row : {1, 2, 5, 8, 11, 12, 25}) EXPECT_EQ(after.Row(row), start.Row(row));
    }
    ExpectScreens(
        {{"26\n   ", "The maximum polynomial degree is 30"}, {"27\nn27\n", "this run is 2"}});
}

// Command 18 puts a quotient for x and clears the denominators. Choice 3 takes (1 + x)/(1 - x) and
// multiplies by x - 1 once for each degree: 1 + 2x + 3x^2 becomes 6 + 4x + 2x^2, while x alone
// becomes -1 - x, its sign turned by the odd degree.
TEST(Commands, ComputeRAndQ) {
    // With kSources the product is 1 + 3x + 5x^2 + 3x^3, and the division gives 3x - 1 with
    // remainder 2. Zeros at the top stay: after the subtraction R still has degree 3. Command 14
    // parts A into even powers in R and odd ones in Q. Degrees 21 for Bessel and 28 for Chebychev
    // are refused and asked again. Two polynomials of degree 15 just reach the limit of 30, with
    // 2^14 squared = 268435456.
    ExpectScreens({{"9\n", Listed('R', {2, 3, 3})},
                   {Get('b', "1 1 3 0") + "10\n", Listed('R', {0, 1, 0, 0})},
                   {"11\n", Listed('R', {1, 3, 5, 3})},
                   {"12\n", Listed('Q', {-1, 3})},
                   {"12\n  2\nr", Listed('R', {2})},
                   {"13\n\n-2\n 13\n\n", Listed('R', {-2, -4, -6})},
                   {"14\ny", Listed('R', {1, 0, 3})},
                   {"14\ny ", Listed('Q', {0, 2})},
                   {Get('a', "5") + "14\ny ", Listed('Q', {0})},
                   {"14\nn2\nr", Listed('R', {0})},
                   {"18\n1\n", Listed('R', {2, 4, 6})},
                   {"18\n2\n", Listed('R', {6, -4, 2})},
                   {"18\n3\n", Listed('R', {6, 4, 2})},
                   {"18\n4\n", Listed('R', {2, -4, 6})},
                   {Get('a', "0 1") + "18\n3\n", Listed('R', {-1, -1})},
                   {"19\n", Listed('R', {3, 2, 1})},
                   {"20\n21\n3\n", Listed('R', {15, 15, 6, 1})},
                   {"21\n28\n3\n", Listed('R', {0, -3, 0, 4})},
                   {"21\n15\n 7\nay 7\nby 11\n", "268435456 x X^30 PRESS"},
                   {"21\n16\n 7\nay 21\n15\n 7\nby 11\n", "polynomial exceeds 30"}},
                  kSources);
}

// Get turns the two blanks of 4  6 into two line ends, so the middle coefficient is an empty line
// and counts as 0. The long dialog with command 5 refuses power 3 of a quadratic, turns 3 into -3,
// adds 5 twice to the constant 1, which gives 11, and puts 8 in place of 2.
TEST(Commands, ChangeARegisterOnlyWhenConfirmed) {
    ExpectScreens({{"1\nxan 2\na", Listed('A', {1, 2, 3})},
                   {Get('a', "4  6") + "2\na", Listed('A', {4, 0, 6})},
                   {"6\nbn2\nb", Listed('B', {1, 1})},
                   {"6\nby2\nb", Listed('B', {0})},
                   {"9\n 7\nby 2\nb", Listed('B', {2, 3, 3})},
                   {"12\n  8\nay 2\na", Listed('A', {-1, 3})},
                   {"7\nan 2\na", Listed('A', {1, 2, 3})},
                   {"8\nr", "Q cannot be copied to R Command abandoned"},
                   {"5\na3\n2\n1\nyy0\n2\n\n5\nn2\n\nyy1\n3\n8\nyn2\na", Listed('A', {11, 8, -3})},
                   {"4\na\n-0.5\ny\n", "Value of A is 0.750000000"}},
                  kSources);
}

TEST(Commands, LeaveQAloneAndTakeTheEmptyRemainderAsZero) {
    // The first division leaves 3x - 1 in Q and 2 in R. The second fails on the zero at the top of
    // B: Q keeps the earlier quotient, while R then holds the dividend A.
    const std::string failing = "12\n  " + Get('b', "1 0 0") + "12\n";
    // A divisor of degree 0 leaves a remainder without coefficients, shown as degree -1.
    // Multiplying, editing, evaluating and storing have to take it for the polynomial 0.
    const std::string emptied = Get('b', "2") + "12\n  ";
    ExpectScreens({{failing, "FAIL - due to zero coefficient of X^ 2 in B"},
                   {failing + " 8\nby 2\nb", Listed('B', {-1, 3})},
                   {failing + " 2\nr", Listed('R', {1, 2, 3})},
                   {"12\n  17\n 8\nby 2\nb", Listed('B', {-1, 3})},
                   {"12\n  17\n 2\nr", Listed('R', {2})},
                   {emptied, "R-degree -1;"},
                   {emptied + "7\nay 11\n", Listed('R', {0})},
                   {emptied + "5\nr0\n3\n7\nyn2\nr", Listed('R', {7})},
                   {emptied + "4\nr1\n", "Value of R is 0.000000000"},
                   {emptied + Store(1, 'r', "") + "24\n", "1 contains a polynomial of degree 0"}},
                  kSources);
}

// A is 8 - 6x + 2x^2. Choice 3 lowers the roots by 1: A(x + 1) = 4 - 2x + 2x^2. A further choice
// works on R: 4 turns the coefficients round to 2, -6, 8, then 6 divides by the constant term and
// gives 1, -3, 4. Scaling the roots by 0 leaves 2x^2, which can be neither turned round nor
// divided by its constant term.
TEST(RootOperations, ChainOnRAndRefuseTheImpossible) {
    ExpectScreens({{"16\n1\n", Listed('R', {8, 6, 2})},
                   {"16\n2\n2\n", Listed('R', {32, -12, 2})},
                   {"16\n3\n1\n", Listed('R', {4, -2, 2})},
                   {"16\n4\n 6\n", Listed('R', {1, -3, 4})},
                   {"16\n5\n 7\n", Listed('R', {4, -3, 1})},
                   {"16\n1\n 7\n 2\na", Listed('A', {8, -6, 2})},
                   {"16\n2\n0\n 4\n", "polynomial has a zero root"},
                   {"16\n2\n0\n 6\n", "Cannot normalise: constant term is zero"},
                   {Get('a', "1 0") + "16\n5\n", "highest-power coefficient is zero"}},
                  kIntegerFormat + Get('a', "8 -6 2"));
}

// For 8 + 2x + x^2 + x^3 the first column of the Routh array is 1, 1, -6, 8, and its two sign
// changes stand for two zeros on the right. 1 + x + x^2 + x^3 is (1 + x)(1 + x^2), with zeros on
// the j axis.
TEST(HurwitzTest, GivesItsVerdict) {
    ExpectScreens({{Get('a', "1 3 3 1") + "17\n", "Polynomial is Hurwitz (no RHP zeros)"},
                   {Get('a', "8 2 1 1") + "17\n", "NOT Hurwitz Estimated no. of RHP zeros = 2"},
                   {Get('a', "1 1 1 1") + "17\n", "probable j-axis zero Polynomial is NOT Hurwitz"},
                   {Get('a', "1 -1 1") + "17\n", "missing coefficients or sign-changes"},
                   {Get('a', "1 0 1") + "17\n", "missing coefficients or sign-changes"}});
}

TEST(RootsWindow, ListsRootsAndMultipliesChosenFactorsIntoQ) {
    // The roots of 3x^4 + 12 are 1 +- j and -1 +- j, so the factors are x^2 - 2x + 2 and x^2 + 2x
    // + 2. Taking both gives x^4 + 4. The second alone, turned round, is 1 + 2x + 2x^2, which
    // divided by 2 shows as 0.50, 1.00, 1.00.
    const std::string quartic = Get('a', "12 0 0 0 3") + "15\n";
    const std::string show_q = " n 8\nby 25\n3\n5\n2\nb";
    ExpectScreens({{Get('a', "-5 1") + "15\n", "step 1"},
                   {Get('a', "-5 1") + "15\n", "5.00000000 + j* 0.00000000 radius : 5.00000000"},
                   {Get('a', "1 0") + "15\n", "Highest power of A must not be zero !!"},
                   {Get('a', "1 0 1") + "15\nyn", "0.0000000 * X^1 + 1.00000 * X^2 LHP"},
                   {quartic + "yn", "-2.0000000 * X^1 + 1.00000 * X^2 RHP"},
                   {quartic + "yyynyn" + show_q,
                    "4.00 x X^ 0 + 0.00 x X^ 1 + 0.00 x X^ 2 + 0.00 x X^ 3 + 1.00 x X^ 4 PRESS"},
                   {quartic + "yynyy" + show_q, "0.50 x X^ 0 + 1.00 x X^ 1 + 1.00 x X^ 2 PRESS"},
                   {quartic + "n n " + kIntegerFormat + "2\na", Listed('A', {12, 0, 0, 0, 3})}});
    const auto outcome = PlayAfresh(quartic + "yn");
    // Words compares characters and is blind to colour, so one letter of RHP is checked to differ
    // from its background.
    const Cell mark = outcome.screen.cells.At({64, 13});
    ASSERT_EQ(mark.code, 'R');
    EXPECT_NE(Foreground(mark.attribute), Background(mark.attribute));
}

TEST(Listings, HaveTheChosenFormat) {
    for (const auto& [choice, row] :
         {std::pair{1, "     1.250000 x X^ 0 +    -2.000000 x X^ 1 +     3.000000 x X^ 2 +"},
          {2, "     1.250000000 x X^ 0 +    -2.000000000 x X^ 1 +     3.000000000 x X^ 2 +"},
          {3, "      1.25 x X^ 0 +     -2.00 x X^ 1 +      3.00 x X^ 2 +      4.00 x X^ 3 +"},
          {4, "     1 x X^ 0 +    -2 x X^ 1 +     3 x X^ 2 +     4 x X^ 3 +     5 x X^ 4 +"}}) {
        EXPECT_EQ(
            PlayAfresh(Concat(Get('a', "1.25 -2 3 4 5 6"), "25\n", choice, "\n5\n2\na")).Row(16),
            row);
    }
    ExpectScreens({{"25\n3\n", "present setting is: short"}});
}

TEST(Listings, AreNotCoveredByThePauseAndTakeOneKeyHoweverLong) {
    // Thirty blanks make thirty empty lines, all zeros, before the 7 at power 30. The same keys
    // are checked for the first term and for the last, since both have to stand on the final
    // screen together.
    ExpectScreens({{Get('a', Repeated(' ', 30) + "7") + "2\na", "A : 0.000000 x X^ 0"},
                   {Get('a', Repeated(' ', 30) + "7") + "2\na", "7.000000 x X^30 PRESS"},
                   {"25\n2\n5\n20\n20\n", "1.000000000 x X^20 PRESS"},
                   {"25\n2\n5\n20\n20\n ", "Enter command"}});
}

TEST(RootsWindow, KeepsThePoorConvergenceWarningInSight) {
    // Lists of 13, 14 and 27 rows, and one of seven roots so large that their lines wrap.
    for (const std::string& keys :
         {Get('a', Repeated(' ', 12) + "10 1"), Get('a', Repeated(' ', 13) + "10 1"),
          std::string("21\n27\n 7\nay "), Get('a', Repeated(' ', 6) + "1e30 1")}) {
        EXPECT_THAT(Words(PlayAfresh(keys + "15\n").Text()),
                    AllOf(HasSubstr("poor convergence achieved"), HasSubstr("expect inaccuracy"),
                          HasSubstr("conjugate pairs (Y/N)?")))
            << keys;
    }
}

TEST(NumberEntry, ExplainsARejectedLineAndAsksAgain) {
    // A is x, so its value is the number as it was read. Blanks inside a line are dropped, which
    // makes 1 2.5 into 12.5 and puts the x of 1 2x at location 3.
    ExpectScreens({{"1 2.5\n", "Value of A is 12.500000000"},
                   {"-25e-1\n", "Value of A is -2.500000000"},
                   {".5\n", "probably no 0 either before or after decimal point"},
                   {"5.\n", "probably no 0 either before or after decimal point"},
                   {"-.5\n", "near location 2 after"},
                   {"1 2x\n", "near location 3 after"},
                   {"\n", "a number is needed"}},
                  Get('a', "0 1") + "4\na");
    ExpectScreens({{"2.0\n", "decimal point found in integer"},
                   {"1x\n", "data entry error - try again! first invalid character"},
                   {"2e1\n", "Bessel Polynomial; enter degree"}});
    // 65537 is 65536 + 1, so a number cut to 16 bits would start command 1.
    for (const auto& [line, bells] :
         {std::pair{"\n", 0}, {"28\n", 1}, {"65537\n", 1}, {"1e999\n", 1}}) {
        const auto outcome = PlayAfresh(line);
        EXPECT_EQ(outcome.tones.size(), bells) << line;
        EXPECT_EQ(outcome.Row(15) + outcome.Row(16) + outcome.Row(17), "  Enter command       :")
            << line;
    }
}

TEST(Printer, GetsAPolynomialOrItsRoots) {
    const test::Workspace workspace;
    test::Play(KelbrinMain, Get('b', "1 2 3 4") + "3\nn3\nyb " + Get('a', "-5 1") + "15\nn yy");
    const std::string stamp = "date [ 0-9]{2}/[ 0-9]{2}/[0-9]{4} at [ 0-9]{2}:[ 0-9]{2}    ref: ";
    // The dots in X. and j. stand for ^ and *, and the lone ones for +, since these have a meaning
    // of their own in a regular expression. The 3 and the 5 count the commands of the run: Get is
    // the first and the fourth, and the declined 3 is the second.
    EXPECT_THAT(
        *ReadTextFile("LPT1.PRN"),
        testing::MatchesRegex("\n    " + stamp +
                              " 3    Polynomial B, degree  3\n\n"
                              "    1.000000 x X. 0 .     2.000000 x X. 1 .     3.000000 x X. 2 . \n"
                              "    4.000000 x X. 3\n"
                              "\n   " +
                              stamp +
                              " 5    Polynomial: \n\n"
                              "   -5.000000 x X. 0 .     1.000000 x X. 1\n\n"
                              " Polynomial roots: \n\n"
                              "      5.00000000 . j.  0.00000000      radius :   5.00000000\n"));
}

TEST(Printer, WarnsOfRootsThatDidNotConverge) {
    const std::string warning =
        "      poor convergence achieved  \n****  expect inaccuracy  ****\n\n Polynomial roots:";
    // The highest degrees at which each family still converges, and the lowest at which not.
    for (const auto& [command, degree, warned] :
         {std::tuple{20, 14, false}, {20, 15, true}, {21, 18, false}, {21, 19, true}}) {
        const test::Workspace workspace;
        test::Play(KelbrinMain, Concat(command, '\n', degree, "\n 7\nay 15\nn yy"));
        const std::string printout = *ReadTextFile("LPT1.PRN");
        SCOPED_TRACE(Concat(command, ' ', degree));
        EXPECT_THAT(printout, HasSubstr("\n Polynomial roots: \n\n"));
        EXPECT_EQ(printout.find(warning) != std::string::npos, warned);
        EXPECT_EQ(printout.find("poor convergence") != std::string::npos, warned);
    }
}

TEST(CrashMenu, IsReachedWithTheRegistersIntactAndKeepsTheStore) {
    struct Case {
        std::string keys, cause;
        int exit_code;
    };
    const test::Variable printer("LPT1", "nowhere/printer");
    // Break comes while a new R is half typed, yet the 2 left by the division has to be there
    // afterwards. The printer's name leads into a directory that does not exist, so command 3
    // fails in the last case.
    for (const auto& [keys, cause, exit_code] : {
             Case{"1\nry2\n9\n<Break>", "cause cannot be determined", 255},
             Case{"13\n1e38\n", "probably floating-point overflow", 205},
             Case{"1\nay0\n1e39\n", "probably floating-point overflow", 205},
             Case{"3\nya", "cause cannot be determined", 160},
         }) {
        const test::Workspace workspace;
        const auto outcome = test::Play(
            KelbrinMain,
            Concat(kSources, "12\n  ", Store(2, 'a', "kept"), keys, "5\n 1\na 2\n 3\n 7\n"));
        EXPECT_EQ(outcome.exit_code, exit_code);
        EXPECT_FALSE(outcome.keys_ran_out);
        EXPECT_EQ(Words(outcome.Text()), " ");
        // Cut at the crash, since the division had already listed R and Q before it.
        const std::string shown =
            Words(outcome.transcript.substr(outcome.transcript.find("Program crashed")));
        for (const std::string& words :
             {cause, Listed('A', {1, 2, 3}), Listed('R', {2}), Listed('Q', {-1, 3})}) {
            EXPECT_THAT(shown, HasSubstr(words));
        }
        EXPECT_THAT(test::Contents("POLSZTOR.DAT"), HasSubstr("kept"));
    }
}

// The registers and the listing format outlive a restart. Quitting from a restarted run leads back
// to the crash menu, where 6 starts it once more, but a second crash ends in a run-time error.
TEST(CrashMenu, RestartsUntilQuitOrASecondCrash) {
    ExpectScreens({{"6\n", "next crash may be fatal"},
                   {"6\n27\ny", "Program crashed"},
                   {"6\n27\ny6\n9\n 9\n", Listed('R', {2, 3, 3})},
                   {"6\n13\n1e38\n", "Run-time error 205:"}},
                  kSources + "<Break>");
}

// Beside a normal end: a damaged store file, an overflow.
const test::Subject kKelbrin{"kelbrin", KelbrinMain, {0, 100, 205}};

TEST(Endurance, RandomKeys) {
    std::vector<std::string> phrases{"y",
                                     "n",
                                     "ay",
                                     "by",
                                     "r",
                                     "15\nyyyyyn",
                                     "20\n20\n 7\nay ",
                                     "21\n27\n 7\nby ",
                                     "12\n  7\nay ",
                                     Get('a', "1e38 1e-38 0 1e-30"),
                                     Get('a', "1 1 1 1") + "17\n",
                                     Get('b', "2"),
                                     Store(9, 'r', "x")};
    // The line end in front closes a line that other keys have left open, so the number is read by
    // itself.
    for (int command = 1; command <= 27; ++command) phrases.push_back(Concat('\n', command, '\n'));
    test::PlayRandomKeys(kKelbrin, phrases);
}

TEST(Endurance, DamagedStore) {
    // Slot 1 is read into A and worked on with 17 and 15, so damage that gets past the reading
    // meets the arithmetic too.
    test::FeedDamagedFiles(kKelbrin, "POLSZTOR.DAT", "24\n 23\n1\nay 17\n 15\nyn n 27\ny7\n");
}

}  // namespace
}  // namespace ohmwork::kelbrin
