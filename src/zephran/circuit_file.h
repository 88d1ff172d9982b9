// A .ZPR file is one record of fixed size: the picture of the drawing area, then the circuit.
#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"
#include "platform/screen/surface.h"
#include "zephran/circuit.h"

namespace ohmwork::zephran {

struct CircuitFileRecord {
    Surface drawing;
    Circuit circuit;
};

std::string GateCircuitFile(const CircuitFileRecord& record);

// A signal that is in use but missing from the table is added. The failure is a short sentence
// without its full stop.
Result<CircuitFileRecord> ReadGateCircuitFile(std::string_view bytes);

}  // namespace ohmwork::zephran
