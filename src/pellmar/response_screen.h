// The windows that choose what is plotted, and the plot command.
#pragma once

#include <array>

#include "pellmar/impulse_response.h"
#include "pellmar/window_screen.h"

namespace ohmwork::pellmar {

inline constexpr int kMostPlottedEquations = 5;

struct ResponsePlotSettings {
    Sampling sampling;
    int plotting_number = 1;

    // Equations are kept instead of samples, so that every curve follows a change of the time axis.
    std::array<NetworkEquation, kMostPlottedEquations> plotted;
};

void IncrementIndexWindow(Desktop& desktop, ResponsePlotSettings& settings);
void ResetIndexWindow(Desktop& desktop, ResponsePlotSettings& settings);
void PlotDataWindow(Desktop& desktop, Sampling& sampling);

// Stores the equation under the plotting number, and plots it with those under lower numbers. The
// key that ends the plot is left to be read.
void PlotNetworkResponse(Desktop& desktop, const NetworkEquation& equation,
                         ResponsePlotSettings& settings);

}  // namespace ohmwork::pellmar
