/*
 * Draws waveforms through the harness and reads the resulting text or pixels. Draw builds a
 * laboratory on the harness's machine, calls one plot function and supplies no keys, so a screen
 * that waits for one shows up in the outcome. The cases pin axis units, value ranges, the visible
 * part of a spectrum and the refusal of short input.
 */
#include <gmock/gmock.h>

#include "lumaro/waveform_plot.h"
#include "support/harness.h"

namespace ohmwork::lumaro {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

using Plot = void (*)(Laboratory&, const Waveform&);

// Adapts the two-waveform plot to the Plot signature, so that one table can hold all three
// functions.
void PlotTwice(Laboratory& lab, const Waveform& waveform) {
    PlotTwoWaveforms(lab, waveform, waveform);
}

test::Outcome Draw(Plot plot, const Waveform& waveform) {
    return test::Play(
        [&](Pc& pc) {
            Laboratory lab{pc};
            plot(lab, waveform);
            return 0;
        },
        "");
}

TEST(Graphs, LabelTheHorizontalAxisInAUnitThatSuitsThePeriod) {
    struct Case {
        Plot plot;
        float period;
        DomainFlag domain;
        std::string labels_and_caption;
    };
    for (const auto& [plot, period, domain, text] : {
             // A time axis ends at 1023 periods: at 1e-8 s that is 0.1023 of 1E-4 sec. A frequency
             // axis ends at half the sampling rate: at 0.005 s that is 100 Hz, or 10 of x10 Hz.
             Case{PlotWaveform, 1e-8F, 1, R"(0\.082 +0\.102\s+seconds +\(x1E-4 sec\.\))"},
             Case{PlotWaveform, 1e-3F, 1, R"(0\.00 +20\.46 .* 102\.30\s+seconds +\(x1E-2 sec\.\))"},
             Case{PlotWaveform, 0.01F, 1, R"( 10\.2\s+seconds\s*$)"},
             Case{PlotWaveform, 100, 1, R"( 102300\.0\s+seconds)"},
             Case{PlotWaveform, 0.005F, 0, R"( 10\.0000\s+frequency +\(x10 Hz\))"},
             Case{PlotWaveform, 1e-3F, 2, R"( 50\.00\s+frequency +\(x10 Hz\))"},
             Case{PlotWaveform, 1e-6F, 0, R"( 50\.0\s+frequency +\(x1E4 Hz\))"},
             Case{PlotWaveformForPrint, 0.01F, 1, R"( 1023\.00\s+seconds\(x1E-2 sec\.\))"},
             Case{PlotWaveformForPrint, 1e-3F, 0, R"( 50\.00\s+frequency \(x10 Hz\))"},
             Case{PlotTwice, 1e-6F, 0, R"( 500\.0\s+frequency +name +\(x1E3 Hz\.\))"},
             Case{PlotTwice, 1, 1, R"( 1023\.00\s+Volts +seconds name.* 1023\.0\s+seconds name)"},
         }) {
        EXPECT_THAT(Draw(plot, {"name", Samples(1024), period, domain}).Text(),
                    ContainsRegex(text));
    }
}

TEST(Graphs, KeepTheZeroLevelInsideTheValueRange) {
    // All-zero input still gets a range of 1, and values of one sign get a range stretched to
    // include zero.
    EXPECT_THAT(Draw(PlotWaveform, {"", {0, 0, 0}}).Text(),
                ContainsRegex(R"(\+1\.00\s+\+\.80000\s.*\+\.20000\s+\+\.00000)"));
    EXPECT_THAT(Draw(PlotWaveform, {"", {-4, -2, -1}}).Text(),
                ContainsRegex(R"(\+1\.00\s+\+\.00000\s+-1\.00\s.*-4\.00)"));
    EXPECT_THAT(Draw(PlotTwice, {"", {3000, 1500, 1}}).Text(),
                ContainsRegex(R"(\+3000\.0\s+\+2000\.0\s+\+1000\.0\s+\+\.00000)"));
}

TEST(Graphs, ShowTheFirstHalfOfASpectrum) {
    Samples spike(1024);
    spike[256] = 1;
    // Returns 640 when the row has no red pixel, which fails both checks below.
    const auto peak_column = [&](DomainFlag domain) {
        const auto outcome = Draw(PlotWaveform, {"", spike, 1, domain});
        int x = 0;
        while (x < 640 && outcome.Pixel(x, 115) != kRed) ++x;
        return x;
    };
    // The axis runs from pixel 58, or for a spectrum 84, to pixel 619.
    EXPECT_NEAR(peak_column(kTimeDomain), 58 + (619 - 58) / 4.0, 1);
    // Only 512 bins fill the axis, so bin 256 lies in the middle; on the time axis it lies a
    // quarter of the way along.
    EXPECT_NEAR(peak_column(kFrequencyDomain), (84 + 619) / 2.0, 1);
}

TEST(Graphs, GiveWayToAMessageWhenTheWaveformIsTooShort) {
    for (const Plot plot : {PlotWaveform, PlotWaveformForPrint, PlotTwice}) {
        // Two samples are refused, while the three used for the value ranges are drawn.
        const auto outcome = Draw(plot, {"", {1, 2}});
        EXPECT_THAT(outcome.Text(), HasSubstr("too short to draw"));
        EXPECT_TRUE(outcome.keys_ran_out);
    }
}

}  // namespace
}  // namespace ohmwork::lumaro
