/*
 * Gathers the report's text in memory and appends it to the file at Flush, at Close or, as a last
 * resort, in the destructor.
 */
#include "varnel/report_screen.h"

#include <tuple>

#include "console_dialog/console_dialog.h"
#include "platform/system/files.h"

namespace ohmwork::varnel {

// Text is pending here only while the program ends for another reason, which is the one to tell.
VarnelReportFile::~VarnelReportFile() {
    if (!pending_.empty()) std::ignore = AppendTextFile(*name_, pending_);
}

void VarnelReportFile::Open(const std::string& name, std::string_view header) {
    if (const auto error = SaveTextFile(name, header)) throw RunError{*error};
    name_ = name;
}

void VarnelReportFile::Flush() {
    if (pending_.empty()) return;
    if (const auto error = AppendTextFile(*name_, pending_)) throw RunError{*error};
    // Only text that was appended is dropped; after a failure it stays pending, and the destructor
    // tries it once more.
    pending_.clear();
}

void VarnelReportFile::Close() {
    Flush();
    name_.reset();
}

void AbortAnalysis(Pc& pc, VarnelReportFile& report, const Refusal& refusal) {
    if (refusal.echo) {
        pc.console.WriteLine(*refusal.echo);
        report.Write(*refusal.echo, '\n');
    }
    dialog::ColourTextDevice(pc).WriteLine("\n[*] ", refusal.message, '.');
    report.Write("\n* ", refusal.message, ".\n");
    // Closed before the wait for a key, so the file is complete while the message still shows.
    report.Close();
    pc.console.WriteLine("\nTouch any key...");
    pc.keyboard.ReadKey();
    throw ProgramEnd{0};
}

}  // namespace ohmwork::varnel
