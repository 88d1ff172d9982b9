#include "zephran/circuit_plot.h"

#include "zephran/gate_pictures.h"
#include "zephran/picture_tools/picture_art.h"

namespace ohmwork::zephran {
namespace {

using picture::kInk;
using picture::kPaper;

// Offsets from a slot's point.
constexpr Point kPictureCorner{0, 1};
constexpr std::array kInputEnds{Point{0, 3}, Point{0, 9}};
constexpr Point kSingleInputEnd{0, 6};
constexpr Point kOutputEnd{kGateWidth, 6};
constexpr std::array kInputLabels{Point{-10, -2}, Point{-10, 8}};
constexpr Point kSingleSignalLabel{-10, 3};
constexpr Point kOutputLabel{kGateWidth, -3};

constexpr Point kUp{0, -1}, kDown{0, 1}, kLeft{-1, 0}, kRight{1, 0};

struct Label {
    Point corner;
    char code;

    Rect Box() const { return RectAt(corner, 8, 8); }
};

Label InputLabel(Pin pin, const GateRecord& gate) {
    const Point origin = PixelFromSlot(pin.slot);
    const GateInput& input = gate.inputs[pin.input];
    if (input.kind != InputKind::kSignal) {
        return {origin + kInputLabels[pin.input], input.kind == InputKind::kHigh ? '1' : '0'};
    }
    const bool single = GateInputCount(gate.type) == 1;
    return {origin + (single ? kSingleSignalLabel : kInputLabels[pin.input]), input.signal};
}

Label OutputLabel(Slot slot, char name) { return {PixelFromSlot(slot) + kOutputLabel, name}; }

void StampCharacter(Canvas& canvas, Label label) {
    canvas.Fill(label.Box(), {kPaper});
    canvas.Text(label.corner, {&label.code, 1}, kFont8x8, 1, {kInk});
}

// A wire runs left from the input, along the vertical channel of its source's row, and left again
// to the source. So wires from one source share a channel, and wires from two can only cross.
struct Route {
    Point input, input_bend, source_bend, source;
    bool has_stub;  // from the upper input's row down to a single input
};

Route RouteTo(Pin pin, const GateRecord& gate) {
    const Slot source_slot = gate.inputs[pin.input].source;
    const Point input = PixelFromSlot(pin.slot) + kInputEnds[pin.input];
    const Point source = PixelFromSlot(source_slot) + kOutputEnd;
    const int channel = input.x + 6 * source_slot.row - 53;
    return {input, {channel, input.y}, {channel, source.y}, source, GateInputCount(gate.type) == 1};
}

// The stub lies inside the gate's picture; its last pixel is the gate's own.
void PaintStub(Canvas& canvas, Slot slot, Colour colour) {
    const Point origin = PixelFromSlot(slot);
    canvas.Line(origin + kInputEnds[0], origin + kSingleInputEnd + kUp, {colour});
}

bool IsInk(const Canvas& canvas, Point p) { return canvas.Pixel(p) != kPaper; }

bool IsOnVerticalWire(const Canvas& canvas, Point p) {
    return IsInk(canvas, p + kUp) && IsInk(canvas, p + kDown);
}

void EraseWireRow(Canvas& canvas, Point first, int last_x) {
    for (Point p = first; p.x <= last_x; ++p.x) {
        if (!IsOnVerticalWire(canvas, p)) canvas.Plot(p, {kPaper});
    }
}

// False when it stops at a junction, beyond which another wire needs the route: one that joins
// from the right, or one that comes from further along the channel and turns to the source.
bool EraseWireColumn(Canvas& canvas, Point first, Point last) {
    const Point step = first.y < last.y ? kDown : kUp;
    for (Point p = first; p != last + step; p = p + step) {
        const bool left = IsInk(canvas, p + kLeft);
        const bool right = IsInk(canvas, p + kRight);
        if (left && right) continue;  // a crossing
        if (right || (left && IsInk(canvas, p + step))) return false;
        canvas.Plot(p, {kPaper});
    }
    return true;
}

void DrawWire(Canvas& canvas, Slot slot, const Route& route) {
    if (route.has_stub) PaintStub(canvas, slot, kInk);
    canvas.Outline(std::array{route.input, route.input_bend, route.source_bend, route.source},
                   {kInk});
}

void EraseWire(Canvas& canvas, Slot slot, const Route& route) {
    if (route.has_stub) PaintStub(canvas, slot, kPaper);
    EraseWireRow(canvas, route.input_bend, route.input.x - 1);
    if (IsOnVerticalWire(canvas, route.input_bend)) return;
    if (EraseWireColumn(canvas, route.input_bend, route.source_bend)) {
        EraseWireRow(canvas, route.source, route.source_bend.x);
    }
}

bool IsWired(const GateInput& input) { return input.kind == InputKind::kGateOutput; }

}  // namespace

void DrawGate(Canvas canvas, Slot slot, const GateRecord& gate) {
    canvas.Paste(PixelFromSlot(slot) + kPictureCorner, GatePicture(gate.type));
    if (GateInputCount(gate.type) == 1 && IsWired(gate.inputs[0])) PaintStub(canvas, slot, kInk);
}

void RemoveGateImage(Canvas canvas, Slot slot) {
    canvas.Fill(RectAt(PixelFromSlot(slot) + kPictureCorner, kGateWidth, kGateHeight), {kPaper});
}

void DrawInput(Canvas canvas, Pin pin, const GateRecord& gate) {
    if (IsWired(gate.inputs[pin.input])) {
        DrawWire(canvas, pin.slot, RouteTo(pin, gate));
    } else {
        StampCharacter(canvas, InputLabel(pin, gate));
    }
}

void EraseInput(Canvas canvas, Pin pin, const GateRecord& gate) {
    if (IsWired(gate.inputs[pin.input])) {
        EraseWire(canvas, pin.slot, RouteTo(pin, gate));
    } else {
        canvas.Fill(InputLabel(pin, gate).Box(), {kPaper});
    }
}

void StampOutputName(Canvas canvas, Slot slot, char name) {
    StampCharacter(canvas, OutputLabel(slot, name));
}

void RememberLabels(Surface& drawing, const Circuit& circuit) {
    const auto remember = [&drawing](Label label) {
        drawing.Remember({label.Box(), label.code, kInk, label.Box().Width()});
    };
    for (const Slot slot : kAllSlots) {
        const auto& gate = circuit.gates[slot];
        if (!gate) continue;
        if (gate->output_name != kNoName) remember(OutputLabel(slot, gate->output_name));
        for (const int n : {0, 1}) {
            const GateInput& input = gate->inputs[n];
            if (input.IsConnected() && !IsWired(input)) remember(InputLabel({slot, n}, *gate));
        }
    }
}

}  // namespace ohmwork::zephran
