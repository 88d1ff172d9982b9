// From a net-list to the text of an input file for the simulator SWITCAP.
#pragma once

#include <string>
#include <string_view>

#include "ombrel/converter_settings.h"
#include "platform/result.h"

namespace ohmwork::ombrel {

struct ConvertedCircuit {
    std::string element_lines;
    std::string source_name;  // of the last source in the net-list
    int input_node = 0;
};

// The failure is a message with colour marks. A malformed number raises a run-time error.
Result<ConvertedCircuit> ConvertCircuit(std::string_view net_list,
                                        const ConverterSettings& settings);

std::string SwitcapInputFile(std::string_view title, const ConvertedCircuit& circuit,
                             const ConverterSettings& settings);

}  // namespace ohmwork::ombrel
