/*
 * Plays the whole program from strings of keys and checks what it leaves behind: the text and
 * pixels of the screen, the transcript, the tones, the exit code and the files. Most strings begin
 * at the main menu, and those that type a signal and an equation also end there, so that tests can
 * chain them before the keys they are about. Later tests compare the entries on a screen with the
 * values typed, measure the stems of plots, and feed the program random keys and damaged files.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <map>
#include <regex>
#include <vector>

#include "dalvern/main_menu.h"
#include "dalvern/stem_plot.h"
#include "support/endurance.h"
#include "support/harness.h"

namespace ohmwork::dalvern {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// From the main menu and back to it.
const std::string kTypeSignal = "gk2\n1 -0.5\nc";
// The space after k leaves a page that waits for a key. Then come N = 1, L = 0, a(1) = 0.5, b(0) =
// 2 and 4 iterations, and the last two spaces lead back to the menu.
const std::string kTypeEquation = "ek 1 0 0.5 2 4\n  ";  // when there is a signal

const std::string kSignalFile = "SIGNAL\r\n2\r\n 1.0000000000E+00\r\n-5.0000000000E-01\r\n";
// N is followed by its a(k), and only then comes L with its b(k). This is what kTypeEquation
// types, as kSignalFile is what kTypeSignal types, so a saved file can be compared whole.
const std::string kEquationFile = "CONSTC\r\n1\r\n 5.0000000000E-01\r\n0\r\n 2.0000000000E+00\r\n";

test::Outcome PlayFromMenu(const std::string& keys) { return test::Play(DalvernMain, ' ' + keys); }

// "0 1 2 ...", in lines that are short enough to type.
std::string Ramp(int count) {
    std::string keys;
    // A line ends after ten numbers and after the last one, so Ramp(12) is "0 1 ... 9" and "10
    // 11", with nothing left unfinished.
    for (int i = 0; i < count; ++i) keys += Concat(i, i % 10 == 9 || i == count - 1 ? '\n' : ' ');
    return keys;
}

TEST(Walkthrough, DrivesTheResonatorAtItsOwnFrequency) {
    const test::Workspace workspace("dalvern");
    const auto outcome = test::PlayWalkthrough("dalvern", "resonator");
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_THAT(outcome.transcript, HasSubstr("X(3) =  1.0000000000E+00"));
    // The gain at resonance is 20.5, and 1 - 0.95^48 of it is reached.
    EXPECT_THAT(test::Contents("screen-003.txt"), ContainsRegex("SYSTEM RESPONSE.* 19\n.* -19\n"));
    EXPECT_THAT(test::Contents("sine.sig"), testing::StartsWith("SIGNAL\r\n48\r\n"));
}

TEST(Menus, LeadWhereTheySay) {
    struct Case {
        std::string keys, screen;
        int refusals = 0;
    };
    for (const auto& [keys, screen, refusals] : {
             // The refused keys are x, <Up> and ?, while the capital H works like h. In the menu
             // under e, one x is refused and k still works after it, but a second x leads back to
             // the main menu without another tone.
             Case{"x<Up>H?g", "THE EXACT NAME OF THE FILE", 3},
             Case{"hw q", "(W)  WRITE TO FILE"},
             Case{"exk", "PRESS ENTER TO CONTINUE", 1},
             Case{"exx", "(W)  WRITE TO FILE", 1},
             Case{"ek 0 0 1 4\n ", "WITHOUT AN INPUT"},
             Case{"ek 0 0 1 4\n  k1\n1\nc", "Y(n)"},
             Case{"ek 0 0 1 4\n  e", "(W)  WRITE TO FILE"},
             Case{"ek 0 0 1 4\n  cq", "(W)  WRITE TO FILE"},
             Case{kTypeSignal + "ek 0 0 1 4\n ", "Y(n)"},
             Case{"gce1 1 2\np", "X(n)"},
             Case{"wvxg m ", "CREATE A FILE OF:", 1},
             Case{kTypeSignal + "wc", "ENTER FILE NAME:"},
             Case{"wc\n", "ENTER FILE NAME:"},  // no number has left its line to be finished
             Case{"ws1 5\nn", "(W)  WRITE TO FILE"},
         }) {
        const auto outcome = PlayFromMenu(keys);
        EXPECT_THAT(outcome.Text(), HasSubstr(screen)) << keys;
        // A refused key sounds a tone of 200, and tones of other pitches are not counted.
        EXPECT_EQ(std::ranges::count(outcome.tones, 200), refusals) << keys;
    }
    // Leaving a page of help must give back the list of topics, not the main menu.
    EXPECT_EQ(PlayFromMenu("he ").Text(), PlayFromMenu("h").Text());
}

TEST(Questions, AreAskedAgainWithTheRule) {
    struct Case {
        std::string before, wrong, rule, right;
    };
    // The 3 after a refused 11 must be dropped with its line, or it would be taken for N. Samples
    // and iterations share a limit of 100: 2 samples leave 98 iterations, and 4 iterations leave
    // 96 samples. With a(1) = 1e10, h(4) would be 1e40, beyond 1.7E38, but h(3) = 1e30 fits.
    for (const auto& [before, wrong, rule, right] : {
             Case{"ek ", "11 3", "N MUST BE A WHOLE NUMBER FROM 0 TO 10.", "10"},
             Case{"ek 0\n", "-1", "L MUST BE A WHOLE NUMBER FROM 0 TO 100.", "100"},
             Case{"ek 1\n0\n", "O.5", "A NUMBER IS NEEDED", "0.5"},
             Case{"ek 0 0 1\n", "101", "FROM 0 TO 100.", "100"},
             Case{kTypeSignal + "ek 0 0 1\n", "99", "100 - S) MUST BE A WHOLE NUMBER FROM 0 TO 98",
                  "98"},
             Case{kTypeSignal + kTypeEquation + "gk", "97", "FROM 0 TO 96", "96"},
             Case{"ek 1 0 1e10 1\n", "4", "ENTER FEWER ITERATIONS", "3"},
             Case{"gcs", "1e39", "BETWEEN -1.7E38 AND 1.7E38", "1"},
             Case{"gcs1\n1\n", "0", "ABOVE 0", "8"},
             Case{"ws", "101", "FROM 0 TO 100.", "100"},
         }) {
        EXPECT_THAT(PlayFromMenu(before + wrong + '\n').Row(25), HasSubstr(rule));
        // Once the right answer is given, the screen must read as if the wrong one had never been
        // typed, so the message has to be gone too.
        EXPECT_EQ(PlayFromMenu(Concat(before, wrong, '\n', right, '\n')).Text(),
                  PlayFromMenu(before + right + '\n').Text());
    }
}

TEST(Failures, AreReportedAndLeaveTheData) {
    const test::Workspace workspace;
    // The count of 97 is one too many beside the 4 iterations of kTypeEquation.
    test::PutFile("signal", "SIGNAL\n97\n7\n");
    // The fault comes at the last number, when a(1) = 7 has already been read. That 7 must not
    // reach the equation in memory.
    test::PutFile("equation", "CONSTC\n1\n7\n0\nseven\n");
    // With 50 as the exponent's step, the third sample would be exp(100), about 2.7E43. With -0.5,
    // the third logarithm would be that of 1 - 2 * 0.5 = 0.
    for (const auto& [keys, message] : {
             std::pair{"gce1 50 3\n ", "GROWS BEYOND"},
             {"gcl1 -0.5 3\n ", "X MUST STAY ABOVE 0"},
             {"efsignal\n ", "FIRST LINE MUST BE CONSTC"},
             {"efequation\n ", "B(0): A NUMBER IS NEEDED"},
             {"gfequation\n ", "FIRST LINE MUST BE SIGNAL"},
             {"gfsignal\n ", "FROM 0 TO 96"},
             {"gfmissing\n\n", "NOT FOUND"},
         }) {
        // After each failure both the equation and the signal are saved, as e and x, so the files
        // show what the program still holds.
        const auto outcome =
            PlayFromMenu(Concat(kTypeSignal, kTypeEquation, keys, "woe\n wc\nx\n q"));
        EXPECT_EQ(outcome.exit_code, 0) << keys;
        EXPECT_THAT(outcome.transcript, HasSubstr(message));
        EXPECT_EQ(test::Contents("e"), kEquationFile);
        EXPECT_EQ(test::Contents("x"), kSignalFile);
    }
    // Here nothing was typed before the failed load, so there must still be no signal.
    EXPECT_THAT(PlayFromMenu("gfequation\n ek 0 0 1 4\n ").Text(), HasSubstr("WITHOUT AN INPUT"));
    // Signal and coefficient are each within range, but their product of 1e60 is not.
    EXPECT_THAT(PlayFromMenu("gk1\n1e30\ncek 0 0 1e30 1\n ").Text(), HasSubstr("CANNOT BE SHOWN"));
}

TEST(Files, AreTypedAndReadBack) {
    const test::Workspace workspace;
    // What is typed under w goes to the file alone: b(0) is still 0 in the program although 2 was
    // written to e.
    EXPECT_THAT(PlayFromMenu("ws2 1 -0.5\nyx\n wl1 0 0.5 2\nYe\n wm").Text(),
                HasSubstr("b(0) =  0.0E+00"));
    EXPECT_EQ(test::Contents("x"), kSignalFile);
    EXPECT_EQ(test::Contents("e"), kEquationFile);

    // Neither the end of the line left by a number nor a wrong name spoils a load.
    const auto outcome = PlayFromMenu("gk1\n9\ncgfx\n efmissing\ne\n4\n  wm vn");
    // The 9 typed first must give way to the signal in x. After the missing file the name is asked
    // for again, so the next line, e, answers it.
    for (const char* text : {"SYSTEM RESPONSE", "a(1) =  5.0E-01", "X(1) = -5.0000000000E-01"}) {
        EXPECT_THAT(outcome.transcript, HasSubstr(text));
    }
}

TEST(Files, ThatCannotBeSavedLoseNothing) {
    const test::Workspace workspace;
    for (const auto& [keys, contents] : {
             std::pair{kTypeSignal + "wc", kSignalFile},
             {kTypeSignal + kTypeEquation + "wo", kEquationFile},
             {"ws2 1 -0.5\ny", kSignalFile},
             {"wl1 0 0.5 2\ny", kEquationFile},
         }) {
        test::PutFile("data", "earlier");
        const auto outcome = test::PlayOnFullDisk(DalvernMain, ' ' + keys + "data\n");
        EXPECT_THAT(outcome.Row(25), HasSubstr("COULD NOT BE WRITTEN"));
        EXPECT_THAT(outcome.transcript, Not(HasSubstr("SAVED")));
        // A save that fails halfway must not cost the user the file that was there before.
        EXPECT_EQ(test::Contents("data"), "earlier");
        // A folder that does not exist brings the question back, and the second name then replaces
        // the earlier contents.
        EXPECT_THAT(PlayFromMenu(keys + "nowhere/data\ndata\n").Text(),
                    HasSubstr("SAVED IN data!"));
        EXPECT_EQ(test::Contents("data"), contents);
    }
}

// Every "name(k) = value" on the screen, in order, with the value as it reads there.
std::vector<std::string> Entries(const test::Outcome& outcome) {
    // A value runs to the next blank, so one that is cut off or touches its neighbour comes out
    // different from what was typed. Capital X(k) is not matched.
    static const std::regex kEntry(R"([abx]\(\d+\) = \S*)");
    // The iterators point into this string, so it must outlive the loop.
    const std::string text = outcome.Text();
    std::vector<std::string> entries;
    for (auto entry = std::sregex_iterator(text.begin(), text.end(), kEntry);
         entry != std::sregex_iterator(); ++entry) {
        entries.push_back(entry->str());
    }
    // The order is that of text, with b(10) before b(2). Shown sorts in the same way, so places on
    // the screen do not matter here.
    std::ranges::sort(entries);
    return entries;
}

// name(from) to name(to), each typed on a line of its own.
struct Typed {
    char name;
    int from, to;
    std::string value;

    std::string Keys() const { return test::Times(to - from + 1, value + '\n'); }
};

std::vector<std::string> Shown(const std::vector<Typed>& sequences) {
    std::vector<std::string> entries;
    for (const auto& [name, from, to, value] : sequences) {
        for (int k = from; k <= to; ++k) entries.push_back(Concat(name, '(', k, ") = ", value));
    }
    std::ranges::sort(entries);
    return entries;
}

TEST(Entries, StayWholeInTheirColumns) {
    const std::string kLong = "-1.2345678901E-10";  // as the files hold numbers
    const Typed a{'a', 1, 10, kLong};
    struct Case {
        std::string before;
        // What is typed may be more than what is shown at the end, since columns that start afresh
        // wipe out earlier entries.
        std::vector<Typed> typed, shown;
    };
    for (const auto& [before, typed, shown] : {
             // Where the second column has no room left, b(17) begins afresh in the first.
             Case{"ek 10 19\n", {a, {'b', 0, 19, kLong}}, {a, {'b', 17, 19, kLong}}},
             Case{"wl10 14\n", {a, {'b', 0, 14, kLong}}, {a, {'b', 11, 14, kLong}}},
             Case{"wl0 14\n", {{'b', 0, 11, "0.25"}, {'b', 12, 14, kLong}}, {{'b', 12, 14, kLong}}},
             // Short ones keep both columns in sight.
             Case{"wl10 14\n",
                  {{'a', 1, 10, "0.25"}, {'b', 0, 14, "0.25"}},
                  {{'a', 1, 10, "0.25"}, {'b', 0, 14, "0.25"}}},
             // b(16) gives its row to the question of iterations.
             Case{"ek 0 19\n",
                  {{'b', 0, 16, "1"}, {'b', 17, 19, kLong}},
                  {{'b', 0, 15, "1"}, {'b', 17, 19, kLong}}},
             Case{"gk20\n", {{'x', 0, 19, kLong}}, {{'x', 0, 19, kLong}}},
             Case{"ws20\n", {{'a', 0, 19, kLong}}, {{'a', 0, 19, kLong}}},
             // A number that is longer still is shown in that form.
             Case{"gk17\n",
                  {{'x', 0, 15, "0"}, {'x', 16, 16, "-0.000000000012345678901234"}},
                  {{'x', 0, 15, "0"}, {'x', 16, 16, "-1.2345678901E-11"}}},
         }) {
        std::string keys = before;
        for (const Typed& sequence : typed) keys += sequence.Keys();
        EXPECT_EQ(Entries(PlayFromMenu(keys)), Shown(shown)) << before;
    }
}

TEST(Entries, TypedOnOneLineStandBesideTheirQuestions) {
    const auto equation = PlayFromMenu("ek 2 3 0.5 -0.25 1 2 3 4\n");
    // The heading has moved on to the b(k) because both a(k) were already on the typed line.
    EXPECT_EQ(equation.Row(4), "            █ N = 2   █   NOW ENTERING THE B(K)S    █L = 3    █");
    EXPECT_EQ(Entries(equation), Shown({{'a', 1, 1, "0.5"},
                                        {'a', 2, 2, "-0.25"},
                                        {'b', 0, 0, "1"},
                                        {'b', 1, 1, "2"},
                                        {'b', 2, 2, "3"},
                                        {'b', 3, 3, "4"}}));
    EXPECT_THAT(PlayFromMenu("gcs1 1000 12000 48\n").Text(),
                ContainsRegex("A = 1 +A = GAIN\n +f = 1000 +F = FREQUENCY IN Hz\n"
                              " +SAMPLING FREQ = 12000 +T = TIME\n\n +NUMBER OF SAMPLES = 48\n"));
    EXPECT_THAT(PlayFromMenu("ws3 1 2 3\n").Text(),
                ContainsRegex("NUMBER OF POINTS = 3\n\n +a\\(0\\) = 1\n +a\\(1\\) = 2\n"));
}

TEST(Listings, ShowEveryValueAtTheLimits) {
    // With 100 samples there is no room for iterations, hence the 0. The second ramp has 101
    // numbers, as b runs from b(0) to b(100).
    const auto outcome =
        PlayFromMenu("gk100\n" + Ramp(100) + "cek 0 100\n" + Ramp(101) + "0\n  wvn   m   eq");
    EXPECT_EQ(outcome.exit_code, 0);
    // From 10 to 99 the exponent is 01 throughout, so 37 must read 3.7000000000E+01 in one list
    // and 3.7E+01 in the other.
    for (int i = 10; i < 100; ++i) {
        EXPECT_THAT(outcome.transcript,
                    HasSubstr(Concat("X(", i, ") =  ", i / 10, '.', i % 10, "000000000E+01")));
        EXPECT_THAT(outcome.transcript,
                    HasSubstr(Concat("b(", i, ") =  ", i / 10, '.', i % 10, "E+01")));
    }
}

TEST(Plots, ScaleTheStemsAndMarkTheExtremes) {
    struct Case {
        LtiSequence values;
        int x, tip;  // of the second stem; the zero line is at 239
        std::string marks;
    };
    // A peak of 178 gets one pixel to the unit, so its tip is at 239 - 178 = 61. Below a peak of
    // 1000 a unit is less than a pixel, and 500 rises 90 pixels, about half the height. The mark
    // of 0.5 is rounded to 1.
    for (const auto& [values, x, tip, marks] : {
             Case{{0.5, -2}, 243, 239 + 2 * 59, " 1\n.* -2\n"},
             Case{{0, 178}, 243, 61, " 178\n.* 0 +n\n"},
             Case{{1000, 500}, 243, 149, " 1000\n.* 0 +n\n"},
             Case{{1e38, -5e37}, 243, 328, " 1.0000000000E\\+38\n.* -5.0000000000E\\+37\n"},
         }) {
        const auto outcome = test::Play(
            [&plotted = values](Pc& pc) {
                StemPlot(pc, plotted, "TITLE", "h(n)");
                return 0;
            },
            "");
        // Points away from the zero line, so that the same checks serve stems going up and down.
        const int outward = tip < 239 ? -1 : 1;
        // The tip carries a marker that reaches two pixels beyond it and two to the left. Four
        // pixels back towards the zero line, the place beside the stem must be blank.
        EXPECT_NE(outcome.Pixel(x, tip + 2 * outward), 0) << marks;
        EXPECT_EQ(outcome.Pixel(x + 1, tip - 4 * outward), 0) << marks;
        EXPECT_NE(outcome.Pixel(x - 2, tip), 0) << marks;
        EXPECT_THAT(outcome.Text(), ContainsRegex(marks));
    }
}

// Where each text that begins at the marks' column has its top edge.
std::map<std::string, int> MarkRows(const test::Outcome& outcome) {
    std::map<std::string, int> rows;
    for (const TextRun& run : outcome.screen.surface.ReadableText(INT_MIN, INT_MAX)) {
        if (run.box.left == 63) rows[run.text] = run.box.top;
    }
    return rows;
}

TEST(Plots, StandEachMarkAtTheHeightOfItsNumber) {
    // h(0) and h(1) are b(0) and b(1). The zero line is at 239, and there are 179 / 3 = 59
    // pixels to the unit below a peak of 2 and 179 / 4 = 44 below a peak of 3.
    for (const auto& [keys, rows] : {
             // A mark stands at the height of the rounded number it shows, not at the tip of its
             // stem: 0.5 is marked 1 and stands a full 59 pixels above the zero line.
             std::pair{"ek 0 1 0.5 -2 2\n",
                       std::map<std::string, int>{{"1", 239 - 59}, {"-2", 239 + 2 * 59}}},
             {"ek 0 1 2 -0.5 2\n", {{"2", 239 - 2 * 59}, {"-1", 239 + 59}}},
             {"ek 0 1 3 -2 2\n", {{"3", 239 - 3 * 44}, {"-2", 239 + 2 * 44}}},
         }) {
        EXPECT_EQ(MarkRows(PlayFromMenu(keys)), rows) << keys;
    }
}

TEST(Plots, EndTheProgramWithoutTheirDrivers) {
    const test::Variable directory("GRAPHICS_DRIVER_DIRECTORY", "/no/such/directory");
    // The plots need a graphics driver, so choosing this entry is enough to end the program with
    // code 1 and a message.
    const auto outcome = PlayFromMenu("ek");
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_THAT(outcome.Text(), HasSubstr("driver directory"));
}

const test::Subject kDalvern{"dalvern", DalvernMain};

TEST(Endurance, RandomKeys) {
    test::PlayRandomKeys(
        kDalvern, {kTypeSignal, kTypeEquation, "gcs", "gce", "gcl", "gf", "ef", "gfpulse.sig\n ",
                   "efresonator.lti\n", "wvg", "wvn", "wm", "ws", "wl", "wc", "wo", Ramp(40)});
}

TEST(Endurance, DamagedCoefficientFile) {
    // These keys do not pass through PlayFromMenu, so they bring their own leading space.
    test::FeedDamagedFiles(kDalvern, "resonator.lti",
                           " efresonator.lti\n50\n2\n  fpulse.sig\n  wm");
}

TEST(Endurance, DamagedSignalFile) {
    test::FeedDamagedFiles(kDalvern, "pulse.sig", " gfpulse.sig\n efresonator.lti\n50\n  wvn");
}

}  // namespace
}  // namespace ohmwork::dalvern
