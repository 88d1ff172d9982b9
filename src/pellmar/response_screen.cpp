/*
 * Lets the user choose how many equations are plotted together and how they are sampled, and then
 * plots them. The index windows move plotting_number, which says both where the current equation
 * is stored and how many are drawn. PlotNetworkResponse tries the change on a copy of the
 * settings, computes the responses, and keeps the copy only if all of them succeed.
 */
#include "pellmar/response_screen.h"

#include "pellmar/equation_screen.h"
#include "pellmar/response_plot.h"
#include "pellmar/roots.h"
#include "platform/numbers/number_field.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::pellmar {
namespace {

void ShowIndex(Desktop& desktop, std::string_view title, int number) {
    OpenNetworkWindow(desktop, {30, 10, 55, 13}, title, kBlue);
    desktop.pc.console.Write(" Current Equation => ", number);
    CloseAfterKey(desktop);
}

// Asks for the stop time only after the number of samples has passed. The result is a whole new
// Sampling or a failure, so PlotDataWindow never stores half an answer.
Result<Sampling> AskSampling(Pc& pc) {
    const auto samples = ParseWholeField(AskWord(pc, " Enter number of samples: "),
                                         {"Number of samples", 1, kMostSamples});
    if (!samples) return Failure{samples.error()};
    const auto stop_time = ParseReal<Real48>(AskWord(pc, " Enter stop time for plot: "));
    // TimeResponse divides by the stop time, so 0 must not get through.
    if (!stop_time || *stop_time <= 0) {
        return Failure{"Stop time must be a number above 0 and at most 1.7E38"};
    }
    return Sampling{*samples, *stop_time};
}

// Works out all the responses again, not just the newest, so that they share the present sampling
// even if it changed after an earlier plot. The first failure discards the rest.
Result<PlottingArray> ComputeResponses(const ResponsePlotSettings& settings) {
    PlottingArray rows;
    for (int number = 1; number <= settings.plotting_number; ++number) {
        const NetworkEquation& equation = settings.plotted[number - 1];
        const auto poles = RootProcedure(equation.denominator);
        if (!poles) return Failure{kNoConvergence};
        const auto response = TimeResponse(equation, *poles, settings.sampling);
        if (!response) {
            return Failure{Concat("Response of equation ", number, " overflows by the stop time")};
        }
        rows.push_back(*response);
    }
    return rows;
}

}  // namespace

void IncrementIndexWindow(Desktop& desktop, ResponsePlotSettings& settings) {
    // At the limit the number stays put, and the next plot replaces the equation in the last
    // place.
    settings.plotting_number = std::min(settings.plotting_number + 1, kMostPlottedEquations);
    ShowIndex(desktop, " Increment Index ", settings.plotting_number);
}

void ResetIndexWindow(Desktop& desktop, ResponsePlotSettings& settings) {
    // The stored equations are not erased, but ComputeResponses reads only the first
    // plotting_number of them, so the next plot overwrites the first and draws it alone.
    settings.plotting_number = 1;
    ShowIndex(desktop, " Reset Index ", settings.plotting_number);
}

void PlotDataWindow(Desktop& desktop, Sampling& sampling) {
    OpenNetworkWindow(desktop, {20, 13, 60, 17}, " Plot Data ", kRed);
    if (const auto answer = AskSampling(desktop.pc)) {
        sampling = *answer;
    } else {
        ErrorWindow(desktop, answer.error());
    }
    CloseNetworkWindow(desktop);
}

void PlotNetworkResponse(Desktop& desktop, const NetworkEquation& equation,
                         ResponsePlotSettings& settings) {
    Pc& pc = desktop.pc;
    OpenNetworkWindow(desktop, {33, 12, 47, 14}, "", kBlue);
    pc.console.Write(" Working...");
    ResponsePlotSettings changed = settings;
    // Plotting numbers count from 1 and the array from 0. Plotting again under the same number
    // replaces the equation stored there.
    changed.plotted[changed.plotting_number - 1] = equation;
    const auto rows = ComputeResponses(changed);
    // Closed on both paths, before the error window or the graphics screen appears.
    CloseNetworkWindow(desktop);
    if (!rows) {
        ErrorWindow(desktop, rows.error());
        return;
    }
    // Reached only on success, so an equation that fails to plot leaves the stored ones as they
    // were.
    settings = changed;
    PlotAllResponses(pc, *rows, settings.sampling);
    pc.keyboard.WaitForKey();
    pc.console.EnterTextMode();
}

}  // namespace ohmwork::pellmar
