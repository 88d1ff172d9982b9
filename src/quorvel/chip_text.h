// What is wrong with the use of a pin, in words. A check gives nothing when all is well.
#pragma once

#include <optional>
#include <string>

#include "quorvel/chip_types.h"

namespace ohmwork::quorvel {

using Complaint = std::optional<std::string>;

// The type is known, but the reference is out of range.
bool HasBadReference(PinReference pin);

Complaint CheckChipPin(PinReference pin);

// For pins that have passed CheckChipPin.
Complaint CheckPinIsInput(PinReference pin);
Complaint CheckPinIsOutput(PinReference pin);

// For a gate whose output is needed while one of its inputs is not valid.
std::string GateInputFailureText(PinReference output);

}  // namespace ohmwork::quorvel
