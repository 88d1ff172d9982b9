// The graphs. Each stays on the screen until a key is pressed.
#pragma once

#include "lumaro/form_screen.h"

namespace ohmwork::lumaro {

void PlotWaveform(Laboratory& lab, const Waveform& waveform);
void PlotTwoWaveforms(Laboratory& lab, const Waveform& upper, const Waveform& lower);

// In black and white, to be taken with Print Screen.
void PlotWaveformForPrint(Laboratory& lab, const Waveform& waveform);

// How most forms end. The graph is shown even when the result could not be stored.
FormEnd StoreAndPlot(Laboratory& lab, const Waveform& result);

}  // namespace ohmwork::lumaro
