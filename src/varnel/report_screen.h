// The report on the disk, and the fatal end of an analysis, which is also the report's.
#pragma once

#include <optional>
#include <string>

#include "platform/pc.h"
#include "varnel/net_list_text.h"

namespace ohmwork::varnel {

// The report of one analysis. What is written while it is closed goes nowhere. A failure of the
// disk raises a run-time error, and leaves the file as the last Flush made it.
class VarnelReportFile {
public:
    VarnelReportFile() = default;
    VarnelReportFile(const VarnelReportFile&) = delete;
    VarnelReportFile& operator=(const VarnelReportFile&) = delete;

    // However the program ends, the file gets what was written so far.
    ~VarnelReportFile();

    // Replaces a file of that name.
    void Open(const std::string& name, std::string_view header);
    bool IsOpen() const { return name_.has_value(); }

    template <typename... Pieces>
    void Write(const Pieces&... pieces) {
        if (IsOpen()) pending_ += Concat(pieces...);
    }

    void Flush();
    void Close();

private:
    std::optional<std::string> name_;
    std::string pending_;
};

// Tells the reason on the screen and in the report, and ends the program after a key.
[[noreturn]] void AbortAnalysis(Pc& pc, VarnelReportFile& report, const Refusal& refusal);

}  // namespace ohmwork::varnel
