/*
 * Opens the report file under a name the user gives and pauses long listings.
 */
#include "varnel/analyser_screen.h"

#include "platform/system/files.h"
#include "varnel/report_text.h"

namespace ohmwork::varnel {
namespace {

std::string AskReportName(Analyser& analyser) {
    for (;;) {
        analyser.screen.Write("\nOutput file: ");
        std::string name = dialog::AskText(analyser.pc, analyser.settings.title + ".vrn");
        // Asks again until the name differs from the net-list's, so the report cannot be written
        // over its own input.
        if (!IsSameFile(name, analyser.analysis.net_list_name)) return name;
        analyser.screen.WriteLine("[*] That is the net-list itself; choose another name.");
    }
}

}  // namespace

void OpenReport(Analyser& analyser) {
    const std::string name = AskReportName(analyser);
    analyser.report.Open(name,
                         ReportHeader(analyser.settings, analyser.analysis.nodes, LocalTime()));
}

void PauseAfterPage(Pc& pc, int lines_written, int page_length) {
    if (lines_written % page_length != 0) return;
    // The carriage return puts the cursor back at the line's start, so the next line overwrites
    // the prompt.
    pc.console.Write("More...\r");
    pc.keyboard.ReadKey();
}

}  // namespace ohmwork::varnel
