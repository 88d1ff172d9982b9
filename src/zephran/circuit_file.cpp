/*
 * Converts a circuit and its picture to the bytes of a file and back. After the picture come two
 * counts, 20 signal entries, 36 presence words and 36 gate records; unused places are filled with
 * zeros so that each part keeps its position. GateCircuitFile and ReadCircuit walk this layout in
 * the same order, so a change to one needs its match in the other. Reading builds a fresh Circuit,
 * and the first failure ends it with no partial result.
 */
#include "zephran/circuit_file.h"

#include "platform/system/bytes.h"
#include "platform/text.h"
#include "zephran/picture_tools/picture_file.h"

namespace ohmwork::zephran {
namespace {

// The circuit takes 2 + 2 + 40 + 72 + 756 = 872 bytes, which leaves 14726 for the picture.
constexpr int kFileSize = 15598;
constexpr int kPictureWidth = 640, kPictureHeight = 184;
constexpr int kPictureSize = picture::PicBufferSize(kPictureWidth, kPictureHeight);
constexpr int kSignalEntrySize = 2;
// Type 2, output name 1, input kinds 4, signal names 2, unused 8 and sources 4 bytes make 21.
constexpr int kGateRecordSize = 21;
constexpr int kUnusedInGateRecord = 8;

void AppendGate(std::string& bytes, const GateRecord& gate) {
    AppendInt16(bytes, static_cast<int>(gate.type));
    bytes += gate.output_name;
    for (const GateInput& input : gate.inputs) AppendInt16(bytes, static_cast<int>(input.kind));
    for (const GateInput& input : gate.inputs) bytes += input.signal;
    bytes += Repeated('\0', kUnusedInGateRecord);
    for (const GateInput& input : gate.inputs) {
        AppendByte(bytes, input.source.column);
        AppendByte(bytes, input.source.row);
    }
}

// The fields that an input's kind does not use may hold anything, and are dropped.
GateRecord ReadGate(ByteReader& file) {
    // Type and kinds are taken over as raw numbers here; IsSound rejects unknown ones, and only
    // for slots marked as filled.
    GateRecord gate{static_cast<GateType>(file.Int16())};
    gate.output_name = static_cast<char>(file.Byte());
    for (GateInput& input : gate.inputs) input.kind = static_cast<InputKind>(file.Int16());
    for (GateInput& input : gate.inputs) {
        const auto name = static_cast<char>(file.Byte());
        // PinsTiedTo compares whole GateInputs, so a leftover name on another kind would spoil the
        // match.
        if (input.kind == InputKind::kSignal) input.signal = name;
    }
    file.Bytes(kUnusedInGateRecord);
    for (GateInput& input : gate.inputs) {
        // Braces fix the order of the two reads: column, then row.
        const Slot source{file.Byte(), file.Byte()};
        if (input.kind == InputKind::kGateOutput) input.source = source;
    }
    return gate;
}

Result<SignalNameTable> ReadSignals(ByteReader& file, int count) {
    // The count is checked first because it also sets the length of the padding: 3 signals are
    // followed by 17 * 2 = 34 bytes.
    if (count < 0 || count > kMostSignals) return Failure{"The number of signals is wrong"};
    SignalNameTable table;
    for (int i = 0; i < count; ++i) {
        const auto name = static_cast<char>(file.Byte());
        const int value = file.Byte();
        if (value > 1 || HasSignal(table, name)) return Failure{"The signal table is damaged"};
        table.push_back({name, value == 1});
    }
    file.Bytes((kMostSignals - count) * kSignalEntrySize);
    return table;
}

bool IsSound(const GateInput& input, Slot slot, const GateGrid& gates) {
    switch (input.kind) {
        case InputKind::kUnconnected:
        case InputKind::kLow:
        case InputKind::kHigh:
        case InputKind::kSignal: return true;
        case InputKind::kGateOutput:
            // The grid test must come before the lookup, which subscripts the cells directly. The
            // source is already loaded by now, because kAllSlots finishes one column before the
            // next. A gate in column 1 would need a source in column 0, so it cannot be wired.
            return input.source.IsOnGrid() && input.source.column == slot.column - 1 &&
                   gates[input.source];
    }
    return false;
}

bool IsSound(const GateRecord& gate, Slot slot, const GateGrid& gates) {
    // GateInputCount needs a type from the table, so the range test comes first.
    if (gate.type < GateType::kPassThrough || gate.type > GateType::kXor) return false;
    if (GateInputCount(gate.type) == 1 && gate.inputs[1].IsConnected()) return false;
    return IsSound(gate.inputs[0], slot, gates) && IsSound(gate.inputs[1], slot, gates);
}

Result<Circuit> ReadCircuit(std::string_view bytes) {
    ByteReader file(bytes);
    const int signal_count = file.Int16();
    const int named_output_count = file.Int16();
    const auto signals = ReadSignals(file, signal_count);
    if (!signals) return Failure{signals.error()};

    Circuit circuit{.signals = *signals};
    // The 36 words stand together ahead of the records, so a second reader steps through them
    // beside the first.
    const std::string presence_words = file.Bytes(2 * kAllSlots.size());
    ByteReader presence(presence_words);
    for (const Slot slot : kAllSlots) {
        const int present = presence.Int16();
        // Read even for an empty slot, to move the reader on by 21 bytes.
        const GateRecord gate = ReadGate(file);
        if (present == 0) continue;
        if (present != 1 || !IsSound(gate, slot, circuit.gates)) {
            return Failure{
                Concat("The gate in column ", slot.column, ", row ", slot.row, " is damaged")};
        }
        circuit.gates[slot] = gate;
        for (const GateInput& input : gate.inputs) {
            if (input.kind == InputKind::kSignal && !AddSignalName(circuit.signals, input.signal)) {
                return Failure{Concat("There are more than ", kMostSignals, " signals")};
            }
        }
    }
    // The stored count is only a cross-check; the outputs are counted afresh from the gates.
    if (named_output_count != std::ssize(NamedOutputs(circuit))) {
        return Failure{"The number of outputs is wrong"};
    }
    return circuit;
}

}  // namespace

std::string GateCircuitFile(const CircuitFileRecord& record) {
    const auto& [gates, signals] = record.circuit;
    const auto signal_count = static_cast<int>(signals.size());
    std::string bytes = picture::ToPicBuffer(record.drawing.pixels);
    AppendInt16(bytes, signal_count);
    AppendInt16(bytes, static_cast<int>(NamedOutputs(record.circuit).size()));
    for (const auto& [name, value] : signals) {
        bytes += name;
        AppendByte(bytes, value ? 1 : 0);
    }
    bytes += Repeated('\0', (kMostSignals - signal_count) * kSignalEntrySize);
    for (const Slot slot : kAllSlots) AppendInt16(bytes, gates[slot] ? 1 : 0);
    for (const Slot slot : kAllSlots) {
        if (gates[slot]) {
            AppendGate(bytes, *gates[slot]);
        } else {
            bytes += Repeated('\0', kGateRecordSize);
        }
    }
    return bytes;
}

Result<CircuitFileRecord> ReadGateCircuitFile(std::string_view bytes) {
    // The exact length keeps the fixed offsets below, and the reads in ReadCircuit, within the
    // bytes.
    if (Length(bytes) != kFileSize) {
        return Failure{Concat("The file must be ", kFileSize, " bytes long")};
    }
    auto drawing =
        picture::FromPicBuffer(bytes.substr(0, kPictureSize), kPictureWidth, kPictureHeight);
    if (!drawing) return Failure{drawing.error()};
    auto circuit = ReadCircuit(bytes.substr(kPictureSize));
    if (!circuit) return Failure{circuit.error()};
    return CircuitFileRecord{std::move(*drawing), std::move(*circuit)};
}

}  // namespace ohmwork::zephran
