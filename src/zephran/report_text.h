// The results of the analyses. Lines end with CR LF, and some with further CRs before that.
#pragma once

#include <string>
#include <string_view>

#include "zephran/circuit.h"

namespace ohmwork::zephran {

// The first signal is the most significant. The signals are left with the last row's values.
std::string TruthTable(Circuit& circuit);

// The named outputs, for the values that the signals have.
std::string OutputValues(const Circuit& circuit);

// The same two as they go to the printer or a file.
std::string GateTruthTableReport(Circuit& circuit, std::string_view caption);
std::string InputSetReport(const Circuit& circuit);

}  // namespace ohmwork::zephran
