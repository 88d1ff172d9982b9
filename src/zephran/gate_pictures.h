/*
 * Fixes a gate's size in pixels and declares the picture for each type.
 */
#pragma once

#include "platform/screen/surface.h"
#include "zephran/circuit.h"

namespace ohmwork::zephran {

inline constexpr int kGateWidth = 40, kGateHeight = 11;

Surface GatePicture(GateType type);

}  // namespace ohmwork::zephran
