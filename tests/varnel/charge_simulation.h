// A simulator that shares nothing with Varnel. In each phase it solves for every node voltage and
// for the charge through every closed switch, amplifier output and source.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ohmwork::varnel {

using Waveform = std::vector<double>;  // a value for each phase, from phase 1 of the first period

// The voltage of every node, from 0. Nothing when a phase has no single, well-conditioned solution.
std::optional<std::vector<Waveform>> SimulateCharges(const std::string& net_list, int phases,
                                                     const Waveform& input);

}  // namespace ohmwork::varnel
