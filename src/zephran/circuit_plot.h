// Gates, labels and wires on the screen. The pixels are the only record of the drawing, so each
// change is drawn by itself and spares what lies around it.
#pragma once

#include "platform/graphics/canvas.h"
#include "zephran/circuit.h"

namespace ohmwork::zephran {

// The point from which all that belongs to a slot is measured.
constexpr Point PixelFromSlot(Slot slot) { return {98 * slot.column - 52, 26 * slot.row - 12}; }

void DrawGate(Canvas canvas, Slot slot, const GateRecord& gate);
void RemoveGateImage(Canvas canvas, Slot slot);

// The wire or the label of a connected input.
void DrawInput(Canvas canvas, Pin pin, const GateRecord& gate);
void EraseInput(Canvas canvas, Pin pin, const GateRecord& gate);

// A blank erases the name.
void StampOutputName(Canvas canvas, Slot slot, char name);

// Makes the labels readable text again in a picture that has come from a file.
void RememberLabels(Surface& drawing, const Circuit& circuit);

}  // namespace ohmwork::zephran
