/*
 * Shows a help file as text, a page at a time, with the PC switched out of graphics mode and back
 * again. A file that cannot be read gives an error line instead, and both paths end at the same
 * prompt.
 */
#include "ordane/help_screen.h"

#include "platform/console/line_input.h"
#include "platform/system/environment.h"

namespace ohmwork::ordane {
namespace {

constexpr int kLinesInPage = 21;

void WaitForEnter(Pc& pc, std::string_view prompt) {
    pc.console.Write(prompt);
    ReadLine(pc);
}

void ShowPages(Pc& pc, std::string_view text) {
    int shown = 0;
    for (const std::string& line : SplitLines(text)) {
        if (shown > 0 && shown % kLinesInPage == 0) WaitForEnter(pc, "Press <RETURN> for more...");
        pc.console.Write(line.substr(0, kTextColumns));
        // A line that fills the row has already moved the cursor to column 1; another line end
        // would leave an empty row.
        const bool has_wrapped = Length(line) >= kTextColumns && pc.console.Column() == 1;
        if (!has_wrapped) pc.console.WriteLine();
        ++shown;
    }
}

}  // namespace

void PageHelpFile(Display& display, std::string_view name) {
    Pc& pc = display.pc;
    pc.console.EnterTextMode();
    if (const auto text = ReadHelpFile("ordane", name)) {
        ShowPages(pc, *text);
    } else {
        pc.console.WriteLine("ERROR - ", name, " cannot be shown. ", Describe(text.error()), '.');
    }
    WaitForEnter(pc, " \nPress <RETURN> to exit help screen");
    display.graphics.EnterGraphicsMode();
}

}  // namespace ohmwork::ordane
