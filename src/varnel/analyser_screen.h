// What the screens of a running Varnel share.
#pragma once

#include "console_dialog/console_dialog.h"
#include "varnel/graph_screen.h"
#include "varnel/interpolation.h"
#include "varnel/report_screen.h"
#include "varnel/roots.h"

namespace ohmwork::varnel {

// What belongs to the analysis in progress.
struct Analysis {
    std::string net_list_name;
    int nodes = 0;
    Denominator denominator;
    RootList poles;         // in z^(1/P); empty until the user has asked for them
    Numerators numerators;  // of the output node in hand
};

struct Analyser {
    Pc& pc;
    PlotArea plot;
    AnalysisSettings settings;
    RootSettings roots;
    FrequencySettings frequency;
    TransientSettings transient;
    Analysis analysis;
    VarnelReportFile report;
    dialog::ColourTextDevice screen{pc};
};

// Asks for the file's name and writes the header.
void OpenReport(Analyser& analyser);

// Comes after each line of a listing but the last, and waits for a key when a page is full.
void PauseAfterPage(Pc& pc, int lines_written, int page_length);

}  // namespace ohmwork::varnel
