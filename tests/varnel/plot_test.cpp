/*
 * Plays scripted keys through the whole program and checks what is left on the screen, in the
 * transcript and in the report. Expected pixels come from formulas, mapped from fractions of the
 * plot to screen coordinates; one expected waveform comes from the charge simulator. A key string
 * is a whole session whose keys are consumed in order, so an added or removed prompt shifts the
 * meaning of all keys after it. The helpers turn parts of the screen back into words or ink, so
 * that labels can be checked by place as well as by value.
 */
#include "charge_simulation.h"
#include "fixtures.h"
#include "platform/system/files.h"

namespace ohmwork::varnel {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// On the 640 x 480 screen the plot spans columns 43 to 639 and rows 10 to 469.
Point PixelAt(double across, double up) {
    // Rows are counted downwards, so `up` is subtracted: 0 gives row 469 and 1 gives row 10.
    return {NearestPixel(43 + 596 * across), NearestPixel(469 - 459 * up)};
}

bool Shows(const test::Outcome& outcome, Point p, Colour colour) {
    return outcome.Pixel(p.x, p.y) == colour;
}

TEST(PoleZeroPlot, MarksTheRootsAroundTheUnitCircle) {
    const test::Workspace workspace("varnel");
    const auto outcome = PlayVarnel(kIntegrator + "dr<Esc>ccngrg");
    const auto place = [](double re, double im) {
        // The window starts at -2 - 2j and is 4 high. Both axes share the vertical scale of 459
        // pixels for 4 units, so the real part is converted to a fraction of the 596 columns: z =
        // 1 lies 3/4 * 459 = 344 pixels from the left edge.
        return PixelAt((re + 2) / 4 * 459 / 596, (im + 2) / 4);
    };
    EXPECT_EQ(outcome.Row(1), "T(4) - Zero 1:-1.00000  0.00000j");
    EXPECT_TRUE(Shows(outcome, place(1, 0) + Point{2, 2}, kWhite));
    EXPECT_TRUE(Shows(outcome, place(-1, 0) + Point{-4, 0}, kWhite));
    EXPECT_TRUE(Shows(outcome, place(-1, 0) + Point{4, 3}, kYellow));
    EXPECT_TRUE(Shows(outcome, place(0, -1) + Point{0, 1}, kYellow));
}

TEST(PoleZeroPlot, KeysStepThroughTheRootsAndMoveTheWindow) {
    struct Case {
        std::string keys, shown;
    };
    const test::Workspace workspace("varnel");
    // Opens the dialog for the window and takes every offer with Enter, so the transcript shows
    // where the keys before it have moved the window.
    const std::string window = "<Esc>p\n\n\n\n\n\n";
    const auto offers = [](const char* im, const char* re, const char* height) {
        return Concat("graph: ", im, "\nMinimum real value in the graph: ", re,
                      "\nGraph height: ", height);
    };
    // The window begins at -2, -2 with height 4. Zooming halves or doubles all three numbers, and
    // an arrow moves the window by a quarter of its height. Thus "-" gives -4, -4 and 8, then Up
    // adds 2 to the imaginary minimum and Left takes 2 from the real one, leaving -2, -6 and 8.
    for (const auto& [keys, shown] : {
             Case{"<Tab>", "T(4) - Pole 1: 1.00000"},
             Case{"<Tab><Backspace>x", "Pole 2:-1.00000"},
             Case{"<Tab>\n\n", "Pole 1:"},
             Case{"<Tab><Tab>", "Zero 1:"},
             Case{"<Tab>h", "Zero 1:"},
             Case{"++" + window, offers("-5E-1", "-5E-1", "1")},
             Case{"-<Up><Left>" + window, offers("-2", "-6", "8")},
             Case{"<Down><Right>" + window, offers("-3", "-1", "4")},
             Case{" ", " -3.000"},
         }) {
        EXPECT_THAT(PlayVarnel(kIntegrator + "dr<Esc>ccngr" + keys).Text(), HasSubstr(shown))
            << keys;
    }
}

// The words of the text whose top edge is on this row of pixels, each with its first column.
std::vector<std::pair<std::string, int>> WordsOnRow(const test::Outcome& outcome, int y) {
    const std::string row = ReadableRows(outcome.screen, y, y)[y];
    std::vector<std::pair<std::string, int>> words;
    for (std::size_t at = row.find_first_not_of(' '); at != std::string::npos;) {
        // The last word may run to the end of the row, where find returns npos. The clamp keeps
        // `end` usable, and the next search then finds nothing and ends the loop.
        const std::size_t end = std::min(row.find(' ', at), row.size());
        words.emplace_back(row.substr(at, end - at), static_cast<int>(at));
        at = row.find_first_not_of(' ', end);
    }
    return words;
}

// Where the drawing colour is.
std::string InkOf(const test::Outcome& outcome, Rect area) {
    // Both edges of the area are included. The result is a picture in text, so a failed comparison
    // shows the two shapes.
    std::string ink;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x)
            ink += Shows(outcome, {x, y}, kWhite) ? '#' : '.';
        ink += '\n';
    }
    return ink;
}

constexpr Rect kImCaption{45, 10, 60, 17};

// Zoomed out n times, both minima are -2^(n+1) and the height is 2^(n+2). Five characters fit
// left of the axis; the labels below it share the row.
TEST(PoleZeroPlot, LabelsKeepToTheirPlacesHoweverFarItZoomsOut) {
    const test::Workspace workspace("varnel");
    const auto unzoomed = PlayVarnel(kIntegrator + "dr<Esc>ccngr");
    for (const int presses : {30, 95}) {
        const auto outcome = PlayVarnel(kIntegrator + "dr<Esc>ccngr" + test::Times(presses, "-"));
        // For 30 presses this is 2^31, about 2.1E9.
        const double reach = std::ldexp(1, presses + 1);
        const auto expect_label = [&](const std::pair<std::string, int>& word, double value) {
            // Five characters leave room for only one or two digits, so a label may be off by a
            // tenth: -2E9 for -2.147E9 gives a ratio of 0.93.
            EXPECT_NEAR(std::stod(word.first) / value, 1, 0.1) << word.first;
        };
        const auto top = WordsOnRow(outcome, 10);
        const auto bottom = WordsOnRow(outcome, 461);
        const auto below = WordsOnRow(outcome, 471);
        // The sizes are asserted before the words are indexed. A label that ran into its caption
        // would merge with it and leave one word instead of two.
        ASSERT_EQ(top.size(), 2) << presses;
        ASSERT_EQ(bottom.size(), 2) << presses;
        ASSERT_EQ(below.size(), 2) << presses;
        for (const auto& [row, caption] : {std::pair(top, "Im"), std::pair(bottom, "Re")}) {
            // The first column plus the length is the column just after the label, so 5 is the
            // last value that still fits left of the axis.
            EXPECT_LE(row[0].second + std::ssize(row[0].first), 5) << row[0].first;
            EXPECT_EQ(row[1].first, caption);
        }
        expect_label(top[0], reach);
        expect_label(bottom[0], -reach);
        expect_label(below[0], -reach);
        // The real axis is longer than the imaginary one by 596/459, so its right end is -reach +
        // 2 * reach * 596/459, about 1.6 times reach.
        expect_label(below[1], reach * (2.0 * 596 / 459 - 1));
        // The caption must keep exactly the pixels that it has before any zooming, so no part of a
        // long label may spill into it.
        EXPECT_EQ(InkOf(outcome, kImCaption), InkOf(unzoomed, kImCaption));
    }
}

// Held for a whole period, the integrator gives exactly -0.1 e^(-jω/2) / jω.
TEST(FrequencyPlot, DrawsAndReadsOutTheIntegrator) {
    const test::Workspace workspace("varnel");
    const auto plotted = PlayVarnel(kIntegrator + "ngf");
    EXPECT_EQ(plotted.Row(1), "Varnel - integrator - T(4)");
    EXPECT_THAT(plotted.Text(), testing::ContainsRegex("10.0 *dB,deg.*-60.0 +rd/s.*0.200 +5.000"));
    // Point 40 of 150 spaced evenly on a logarithmic axis from 0.2 to 5 rd/s, about 0.475 rd/s.
    // The gain there is about -13.5 dB and the phase about 76.4 degrees.
    const double omega = 0.2 * std::pow(25, 40.0 / 149);
    const double gain = 20 * std::log10(0.1 / omega);
    // The factor -1/j contributes 90 degrees, and the delay of half a period takes away ω/2
    // radians, which is ω * 90/π degrees.
    const double phase = 90 - omega * 90 / std::numbers::pi;
    const Point on_phase = PixelAt(40.0 / 149, (phase + 180) / 360);
    // The gain axis runs from -60 to 10 dB and the phase axis from -180 to 180 degrees, hence the
    // divisors 70 and 360.
    EXPECT_TRUE(Shows(plotted, PixelAt(40.0 / 149, (gain + 60) / 70), kWhite));
    EXPECT_TRUE(Shows(plotted, on_phase, kYellow));
    EXPECT_TRUE(Shows(plotted, PixelAt(0.5, 1), kYellow)) << "the decade at 1 rd/s";

    const auto bare = PlayVarnel(kIntegrator + "ngffg");
    EXPECT_THAT(bare.Text(), Not(HasSubstr("deg")));
    EXPECT_TRUE(Shows(bare, on_phase, kBlack));
    EXPECT_TRUE(Shows(bare, PixelAt(0.5, 1), kBlack));

    // PgUp raises the stride of the cursor from 1 point to 10, so four presses of Right reach
    // point 40, where the formulas above apply.
    const auto read = PlayVarnel(kIntegrator + "ngf<PgUp><Right><Right><Right><Right>");
    EXPECT_EQ(read.Row(1), Concat("Fr:", FormatFixed(omega, 10, 4), " Ga:",
                                  FormatFixed(gain, 10, 4), " Ph:", FormatFixed(phase, 9, 4)));
    EXPECT_TRUE(Shows(read, PixelAt(40.0 / 149, 0.05), kYellow));
    // The cursor stood here one press earlier and must have been erased.
    EXPECT_TRUE(Shows(read, PixelAt(30.0 / 149, 0.05), kBlack));
}

TEST(ResponsePlot, KeysMoveTheCursorAndTheWindow) {
    struct Case {
        std::string keys, shown;
    };
    const test::Workspace workspace("varnel");
    // The last four cases fit a window from -0.5 to 1.5. Up and Down move it by half its height of
    // 2; "+" and "-" halve and double the height but keep the minimum, giving maxima of 0.5 and
    // 3.5.
    for (const auto& [keys, shown] : {
             Case{"<Left>", "t:  0.00000 p:1 Vi: 1.00000 Vo: 0.00000"},
             Case{"<PgUp><Right><PgDn><Left>", "t:  4.50000 p:2 Vi: 1.00000 Vo:-0.50000"},
             Case{"<Esc>p\n\n\n\n300\ni<Right><Right>", "t:  0.50000 p:2 Vi: 0.00000 Vo:-0.10000"},
             Case{"<Up>", "2.5.* 0.5"},
             Case{"<Down>", " 0.5.*-1.5"},
             Case{"+", " 0.5.*-0.5"},
             Case{"-", "3.5.*-0.5"},
         }) {
        EXPECT_THAT(PlayVarnel(kIntegrator + "ngt" + keys).Text(), testing::ContainsRegex(shown));
    }
}

TEST(ResponsePlot, AsksAgainForWhatCannotBeDrawn) {
    const test::Workspace workspace("varnel");
    // Refused answers are mixed with accepted ones, and each refusal brings the same question
    // again. At the end 0 and 597 pixels are refused and 596, the full width of the plot, is
    // taken.
    const auto outcome = PlayVarnel(kIntegrator +
                                    "ngf<Esc>pyy0\n2\n2\n1\n2\n5\n-5\n0\n1E35\n-9\n9\n"
                                    "0\n2\nn0\n597\n596\n<Right>");
    for (const char* message : {"must begin above 0", "above the minimum", "too wide",
                                "frequency must be above 0", "from 1 to 596 pixels"}) {
        EXPECT_THAT(outcome.transcript, HasSubstr(message));
    }
    EXPECT_THAT(outcome.Row(1), StartsWith("Fr:    2.0000"));
}

// Presses its next key at the tenth look at the keyboard, without being waited for.
class ImpatientHost : public test::ScriptedHost {
public:
    using ScriptedHost::ScriptedHost;

    std::optional<Event> NextEvent(const Screen& screen, Deadline deadline) override {
        // Only looks with a deadline are counted, so waiting for a key at a prompt does not use
        // them up. The count passes 10 once, so later looks keep their own deadline.
        return ScriptedHost::NextEvent(screen,
                                       deadline != kNever && ++looks_ == 10 ? kNever : deadline);
    }

private:
    int looks_ = 0;
};

TEST(ResponsePlot, AKeyPausesTheComputationAndEnterResumesIt) {
    const test::Workspace workspace("varnel");
    // The number of rows tells how far the computation got. With "x" alone, Esc leaves it paused
    // after 10 points; with Enter it runs on to all 150.
    for (const auto& [keys, rows] : {std::pair{"x", 10}, std::pair{"x\n", 150}}) {
        ImpatientHost host(kIntegratorWithReport + "ngt" + keys + "<Esc>r");
        Pc pc(host, {});
        RunToEnd(pc, VarnelMain);
        EXPECT_EQ(TableAfter(test::Contents("integrator.vrn"), "Vo(t)").size(), rows);
    }
}

// T(5,3,2) is the output in phase 3 for the input in phase 2 alone.
TEST(TransientPlot, APartialNumeratorGoesIntoAReportThatIsOpenedLate) {
    const test::Workspace workspace("varnel");
    const auto outcome = PlayVarnel("averager\n3\n\n\nn\n5\nnpccccccct<Esc>rnry\n");
    EXPECT_THAT(outcome.transcript, HasSubstr("* Table written."));
    const std::string report = test::Contents("averager.vrn");
    EXPECT_THAT(report, HasSubstr("6\r\n\r\nTransient response; T(5,3,2)"));

    const auto rows = TableAfter(report, "Vo(t)");
    Waveform input(150);
    // Step 1 is the first phase 2, so the simulator gets an input of 1 in phase 2 of every period
    // and 0 otherwise.
    for (std::size_t step = 1; step < input.size(); step += 3) input[step] = 1;
    const Waveform expected = SimulateCharges(*ReadTextFile("averager.net"), 3, input)->at(5);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t step = 0; step < rows.size(); ++step) {
        // Phase 3 falls on steps 2, 5, 8 and so on; elsewhere the partial output must be 0. The
        // table has nine decimals, which sets the tolerance.
        EXPECT_NEAR(rows[step][2], step % 3 == 2 ? expected[step] : 0, 2e-9);
    }
}

TEST(TransientPlot, HoldsTheOutputOrDrawsStems) {
    const test::Workspace workspace("varnel");
    const auto plot = [](char hold) {
        return PlayVarnel(Concat(kIntegrator, "ngtg<Esc>p-1\n2\n\n", hold, "149\ns"));
    };
    // The window runs from -1 to 2, so a height of h stands for 3h - 1: 0.9/3 is the output level
    // of -0.1, and 0.95/3 is -0.05, halfway along a stem from 0. The level is probed between two
    // samples, where only a held output has ink.
    const Point on_level = PixelAt(0.375, 0.9 / 3);
    const Point on_stem = PixelAt(0.5, 0.95 / 3);
    const auto held = plot('y');
    const auto stems = plot('n');
    EXPECT_TRUE(Shows(held, PixelAt(0.375, 2.0 / 3), kYellow));
    EXPECT_TRUE(Shows(held, on_level, kWhite) && Shows(held, on_stem, kBlack));
    EXPECT_TRUE(Shows(stems, on_level, kBlack) && Shows(stems, on_stem, kWhite));
}

// The output grows a hundredfold in each period. The widest screen has 981 points.
TEST(TransientPlot, AnUnstableOutputRunsOffThePlot) {
    const test::Workspace workspace;
    // The capacitor of 101 is charged to the output and then emptied into the unit capacitor
    // across the amplifier, so Vo becomes Vo - 101 Vo = -100 Vo.
    test::PutFile("a.net", "5\nV 1 0\nO 2 0 3\nC 2 3 1\nC 4 0 1\nP 1 2 4\nC 5 0 101\nP 3 2 5\n");
    const auto outcome =
        PlayVarnel("\n\n\n\nynn\n\n3\nngt<Esc>p\n\n\n\n1\ns<Esc>rcccnn", {"a", "6", "1"});
    EXPECT_EQ(outcome.exit_code, 0);
    // Points lie half a period apart, so the last of 981 is at 980 / 2 = 490, where the output
    // would be near 10^980. The table must print a word for it and still finish.
    EXPECT_THAT(test::Contents("a.vrn"),
                HasSubstr("  490.000000000    1.000000000       overflow\r\n\r\nEnd"));
}

}  // namespace
}  // namespace ohmwork::varnel
