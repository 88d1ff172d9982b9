/*
 * Sessions with the network program are replayed from strings of keys, and the screens they end on
 * are checked. Play starts afresh each time and first leaves the title window, so each string
 * holds everything the case needs. Tests of refusals compare whole screens: a refused entry
 * followed by a key must look as if it had never been made. Plots are checked by looking for lit
 * pixels where a known curve, scaled to the axes, has to pass.
 */
#include <gmock/gmock.h>

#include "pellmar/main_menu.h"
#include "pellmar/small_font_plot.h"
#include "support/endurance.h"
#include "support/harness.h"

namespace ohmwork::pellmar {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// The first 1 is the menu key. Then come degree 0 with the coefficient 1 for the numerator, and
// degree 1 with the coefficients 1 and 1 for the denominator, lowest power first.
const std::string kDecay = "10\n1\n1\n1\n1\n";  // enters 1 / (S + 1)

// Its poles are 1.7E-56 and +-1.4E26.
const std::string kHopeless =
    "10\n1\n3\n5.59268827588e-22\n-3.29093176626e34\n6.40313930525e-23\n1.69699916091e-18\n";

// The keys follow the one that leaves the title window.
test::Outcome Play(const std::string& keys) { return test::Play(PellmarMain, ' ' + keys); }

// Text cells and pixels are both compared, so the check holds for text windows and plots alike.
bool ShowSame(const test::Outcome& a, const test::Outcome& b) {
    return a.screen.cells == b.screen.cells && a.screen.surface.pixels == b.screen.surface.pixels;
}

TEST(Walkthrough, ComparesThreeFilters) {
    const test::Workspace workspace("pellmar");
    const auto outcome = test::PlayWalkthrough("pellmar", "filters");
    EXPECT_EQ(outcome.exit_code, 0);
    // The dots leave the last two digits open, and the sign of the exponent too, as a plain plus
    // would be an operator in the pattern.
    EXPECT_THAT(outcome.transcript, ContainsRegex("-3.82683432..E.02, 9.23879532..E.02"));
    EXPECT_THAT(outcome.transcript, HasSubstr("(-1.0000000000E+03, 0.0000000000E+00)"));
    EXPECT_THAT(test::Contents("screen-003.txt"),
                AllOf(HasSubstr("Network Response"), HasSubstr("20.00")));
}

TEST(Menu, AnswersEachKey) {
    struct Case {
        std::string keys, shown;
    };
    // In the second case the numerator 6 + 3S has its zero at -2. A numerator of 0 and 0 is
    // accepted and lists no zeros, although 5 and 0 is refused further down for its leading term.
    // One 5 leads to equation 2, but five of them end at 5 and not at 6. The 250 samples are
    // within the range for entry, and it is the plot that turns them down.
    for (const auto& [keys, shown] : std::vector<Case>{
             {"2", "  S^0= 1.0000000000E+00"},
             {"11\n6\n3\n2\n1\n0\n1\n4", "(-2.0000000000E+00, 0.0000000000E+00)"},
             {"11\n0\n0\n2\n1\n0\n1\n4", " The zeros of the equation are:"},
             {"5 5 5 5 5", " Current Equation => 5"},
             {"5 5 6", " Current Equation => 1"},
             {"5 1", " Equation 2 "},
             {"H       ", "(press and key to continue)"},
             {"h        2", "The Numerator is:"},
             {"h<Esc>2", "The Numerator is:"},
             {"f\n2", "The Numerator is:"},
             {"fnothing\n", "File nothing does not exist."},
             {"9n<Break>2", "The Numerator is:"},
             {"82", "The Numerator is:"},
             {"7250\n1\n8", "Gplot called with illegal number of points"},
         }) {
        EXPECT_THAT(Play(keys).Text(), HasSubstr(shown)) << keys;
    }
    // Each of the two keys without a use gives one tone.
    EXPECT_THAT(Play("x<Up>").tones, testing::ElementsAre(500, 500));
}

TEST(Windows, NestAndGiveBackWhatTheyCovered) {
    const std::string numerator = "11\n1\n1\n";
    EXPECT_THAT(Play(numerator + "1\n").Text(),
                AllOf(HasSubstr("─ Equation 1 ─"), HasSubstr("═ Error ═"),
                      HasSubstr("must be greater than that of numerator")));
    // A key closes only the error window, so the question for the degree stands as it did before
    // the wrong answer. A complete entry closes the windows of the equation as well.
    EXPECT_TRUE(ShowSame(Play(numerator + "1\n "), Play(numerator)));
    EXPECT_TRUE(ShowSame(Play(numerator + "2\n1\n1\n1\n"), Play("")));
}

TEST(EquationFile, MayHaveRemarksAndEqualDegreesAndIsShownInPages) {
    const test::Workspace workspace;
    std::string side = "10 degree\r\n\r\n";
    // The coefficients run from -1 for S^0 to 9 for S^10. The same text serves for both sides, so
    // the degrees are equal, which the dialogue refuses but a file may have. Blank lines and words
    // after a number are passed over.
    for (int k = 0; k <= 10; ++k) side += Concat("  ", k - 1, " remark\r\n");
    test::PutFile("long", side + side);
    const auto listing =
        AllOf(HasSubstr("S^0=-1.0000000000E+00"), HasSubstr("S^10= 9.0000000000E+00"));
    EXPECT_THAT(Play("Flong\n2").Text(), AllOf(HasSubstr("Numerator"), listing));
    EXPECT_THAT(Play("Flong\n2 ").Text(), AllOf(HasSubstr("Denominator"), listing));
}

TEST(Refusals, GetAnErrorWindowAndChangeNothing) {
    struct Case {
        std::string keys, message, file{};
    };
    const test::Workspace workspace;
    const auto before = Play(kDecay + "8");
    // The cases walk the limits: 10 for a numerator's degree, 11 for a denominator's, 1E39 beyond
    // 1.7E38, a comma for a point, and files that stop early. The name "." is a folder. In the
    // last two the number of samples is good and only the time is refused, and still the plot must
    // not change.
    for (const auto& [keys, message, file] : std::vector<Case>{
             {"1x\n", "Degree of numerator must be a whole number from 0 to 9"},
             {"110\n", "from 0 to 9"},
             {"10\n5\n11\n", "Degree of denominator must be a whole number from 0 to 10"},
             {"10\n5\n1\n1,5\n", "S^0 of the denominator needs a number"},
             {"10\n1E39\n", "S^0 of the numerator needs a number"},
             {"11\n5\n0\n", "S^1 of the numerator is its leading term and must not be 0"},
             {"fbad\n", "S^0 of the denominator is its leading term", "0\n5\n0\n0"},
             {"fbad\n", "ends before the denominator is complete", "0\n5\n1\n2\n"},
             {"fbad\n", "ends before the numerator is complete", ""},
             {"fbad\n", "from 0 to 10", "-1\n"},
             {"fbad\n", "S^10 of the denominator needs a number from -1.7E38 to 1.7E38",
              "0\n5\n10\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\nx"},
             {"f.\n", "not a file"},
             {"70\n", "from 1 to 600"},
             {"7601\n", "from 1 to 600"},
             {"775\n0\n", "above 0"},
             {"775\nlong\n", "above 0"},
         }) {
        // The file is written anew in each round, also for cases that do not read it, so none of
        // them can meet the text of the case before.
        test::PutFile("bad", file);
        EXPECT_THAT(Play(kDecay + keys).Text(), AllOf(HasSubstr(" Error: "), HasSubstr(message)));
        // After the space that dismisses the message, a plot shows whether the refused keys left a
        // mark on the equation or the settings.
        EXPECT_TRUE(ShowSame(Play(kDecay + keys + " 8"), before)) << keys;
    }
}

TEST(Refusals, AResponseThatOverflowsLeavesTheEarlierCurve) {
    // The second equation is 1 / (S - 100), whose response e^(100t) passes 1.7E38 at about t =
    // 0.88.
    const std::string unstable = kDecay + "810\n1\n1\n-100\n1\n8";
    EXPECT_THAT(Play(unstable).Text(), HasSubstr("Response of equation 1 overflows"));
    // Equation 2 is then given the same decay as the first curve, so the picture can match that of
    // a single decay only if nothing of the failed response is on it.
    EXPECT_TRUE(ShowSame(Play(unstable + " 5 " + kDecay + "8"), Play(kDecay + "8")));
}

TEST(Refusals, RootsThatWereNotFoundAreNeitherListedNorPlotted) {
    const std::string hopeless = kDecay + "3 " + kHopeless;
    // The decay has had its roots listed before. They must not appear again under the equation
    // whose own roots were not found, and the search for E+00 would catch them.
    EXPECT_THAT(Play(hopeless + "3").Text(),
                AllOf(HasSubstr("DOES NOT CONVERGE"), Not(HasSubstr("E+00"))));
    const auto plot = Play(hopeless + "8");
    EXPECT_THAT(plot.Text(), HasSubstr("DOES NOT CONVERGE"));
    EXPECT_FALSE(plot.screen.in_graphics);
}

// Whether a curve passes within two pixels of a point, given in shares of the two axes.
bool CurvePasses(const test::Outcome& plot, double time, double height) {
    // Time 0 to 1 spans the columns 31 to 631, and height 0 to 1 the rows 179 up to 18. Halfway
    // along both axes is column 331 and row 98.5; the two rows to either side allow for the
    // rounding.
    const Point place{NearestPixel(31 + 600 * time), NearestPixel(179 - 161 * height)};
    for (int y = place.y - 2; y <= place.y + 2; ++y) {
        if (plot.Pixel(place.x, y) != 0) return true;
    }
    return false;
}

TEST(Plot, PutsSamplesAboveTheirTimes) {
    const double lowest = std::exp(-1);
    // These counts all divide 600, the width of the time axis in pixels, unlike the 250 that the
    // menu test sees refused.
    for (const int samples : {10, 75, 200, 300, 600}) {
        const auto plot = Play(Concat(kDecay, '7', samples, "\n1\n8"));
        for (const double t : {0.1, 0.5, 0.9}) {
            // The height axis runs from the lowest to the highest value of the curve, here e^-1 to
            // 1. At t = 0.5 the height is (0.607 - 0.368) / 0.632, or 0.38.
            EXPECT_TRUE(CurvePasses(plot, t, (std::exp(-t) - lowest) / (1 - lowest))) << samples;
        }
    }
}

TEST(Plot, ShowsEarlierCurvesOnThePresentTimeAxisUntilTheReset) {
    const std::string two = kDecay + "85 10\n1\n2\n0\n0\n1\n7600\n2\n8";  // the second is t
    // The time axis now ends at 2, so its middle is t = 1. The second curve sets the height axis
    // from 0 to 2, which puts the decay at e^-1 / 2, or 0.18, and the line t at 0.5.
    EXPECT_TRUE(CurvePasses(Play(two), 0.5, std::exp(-1) / 2));
    EXPECT_TRUE(CurvePasses(Play(two), 0.5, 0.5));
    EXPECT_FALSE(CurvePasses(Play(two + "6 8"), 0.5, std::exp(-1) / 2));
}

TEST(Plot, CentresAFlatResponse) {
    // A constant response has no range to scale by, so it has to be drawn at half height, be it
    // zero or 1E35.
    for (const char* keys : {"8", "10\n1E35\n1\n0\n1\n8"}) {
        EXPECT_TRUE(CurvePasses(Play(keys), 0.5, 0.5)) << keys;
    }
}

TEST(Plot, LabelsItsAxesInEngineeringUnits) {
    // The 0.005 seconds become 5.000 with the exponent -3, which is drawn apart from the 10 it
    // belongs to. Fractions of the height are written without a leading zero.
    EXPECT_THAT(Play("7300\n0.005\n8").Text(),
                AllOf(ContainsRegex("0.0000 +0.5000 +1.000 +1.500 .* 5.000"), HasSubstr("-3"),
                      ContainsRegex("Time \\(10 +Seconds\\)"), HasSubstr("-1.00"),
                      HasSubstr("-.400"), Not(HasSubstr("0.400"))));
}

TEST(SmallFont, StandsOnItsLineAndDrawsByXor) {
    Screen screen;
    screen.mode = kMode640x200x2;
    screen.surface = Surface(640, 200);
    Canvas canvas(screen);
    DrawSmallText(canvas, {14, 15}, "g");
    std::string picture;
    for (int y = 10; y <= 15; ++y, picture += ' ') {
        for (int x = 14; x < 18; ++x) picture += canvas.Pixel({x, y}) != 0 ? '#' : '.';
    }
    // Rows 10 to 15 are given from top to bottom. The lowest stroke of the letter is in row 15,
    // the line passed to DrawSmallText.
    EXPECT_EQ(picture, ".... #### #..# .### #..# .##. ");
    // The second drawing over the first clears it. The one at column 636 has to leave nothing at
    // all, so a letter that close to the right edge is neither cut off nor wrapped round.
    DrawSmallText(canvas, {14, 15}, "g");
    DrawSmallText(canvas, {636, 15}, "g");
    EXPECT_TRUE(screen.surface.pixels == Pixels(640, 200));
}

const test::Subject kPellmar{"pellmar", PellmarMain};

TEST(Endurance, RandomKeys) {
    std::string ones;
    for (int k = 0; k < 10; ++k) ones += "1\n";
    // Degree 9 takes ten coefficients and degree 10 takes eleven, hence the additional 1 after the
    // second run of ones.
    const std::string longest = Concat("19\n", ones, "10\n", ones, "1\n2  3 4 8");
    test::PlayRandomKeys(kPellmar,
                         {kDecay, kHopeless + "3 8", longest, "frc4.txt\n8", "7600\n1E38\n8",
                          "71\n1E-38\n8", "10\n1E38\n3\n1E-38\n1E38\n-1\n1E-38\n3 8", "5 8"});
}

TEST(Endurance, DamagedEquationFile) {
    // These keys do not pass through Play, so they bring their own space for the title window.
    // They end with 9 and y to leave the program.
    test::FeedDamagedFiles(kPellmar, "butter4.txt", " fbutter4.txt\n 2 3 4 8 9y");
}

}  // namespace
}  // namespace ohmwork::pellmar
