// A combinational circuit on a grid of slots. A gate is fed only from the column to its left, so
// the wiring cannot form a loop.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace ohmwork::zephran {

inline constexpr int kColumns = 6, kRows = 6;
inline constexpr int kMostSignals = 20;

// Columns and rows count from 1.
struct Slot {
    int column = 0;
    int row = 0;

    constexpr bool IsOnGrid() const {
        return column >= 1 && column <= kColumns && row >= 1 && row <= kRows;
    }
    friend constexpr bool operator==(Slot, Slot) = default;
};

// Column by column: the order of reports and files.
inline constexpr auto kAllSlots = [] {
    std::array<Slot, std::size_t{kColumns} * kRows> slots;
    for (int i = 0; i < kColumns * kRows; ++i) slots[i] = {i / kRows + 1, i % kRows + 1};
    return slots;
}();

// Files hold the numbers of these two; a type's number is also its key.
enum class GateType { kPassThrough = 1, kNot, kAnd, kOr, kNand, kNor, kXor };
enum class InputKind { kUnconnected = -1, kLow = 0, kHigh = 1, kSignal = 2, kGateOutput = 4 };

struct GateInput {
    InputKind kind = InputKind::kUnconnected;
    char signal = '\0';  // of a kSignal
    Slot source;         // of a kGateOutput

    bool IsConnected() const { return kind != InputKind::kUnconnected; }
    friend bool operator==(const GateInput&, const GateInput&) = default;
};

constexpr GateInput SignalInput(char name) { return {InputKind::kSignal, name}; }
constexpr GateInput WiredInput(Slot source) { return {InputKind::kGateOutput, '\0', source}; }

inline constexpr char kNoName = '\0';

struct GateRecord {
    GateType type;
    char output_name = kNoName;
    std::array<GateInput, 2> inputs;  // with one input, the second stays unconnected
};

class GateGrid {
public:
    std::optional<GateRecord>& operator[](Slot s) { return cells_[s.column - 1][s.row - 1]; }
    const std::optional<GateRecord>& operator[](Slot s) const {
        return cells_[s.column - 1][s.row - 1];
    }

private:
    std::array<std::array<std::optional<GateRecord>, kRows>, kColumns> cells_;
};

struct SignalEntry {
    char name;
    bool value = false;
};

// In the order of their first use.
using SignalNameTable = std::vector<SignalEntry>;

struct Circuit {
    GateGrid gates;
    SignalNameTable signals;
};

// One input of the gate in a slot.
struct Pin {
    Slot slot;
    int input;  // 0 or 1
};

int GateInputCount(GateType type);
bool LookupGateOutput(GateType type, bool first, bool second);

// The slot must hold a gate. An unconnected input reads 0.
bool EvaluateGate(const Circuit& circuit, Slot slot);

std::vector<Slot> NamedOutputs(const Circuit& circuit);
std::vector<Pin> PinsTiedTo(const Circuit& circuit, const GateInput& connection);

bool HasSignal(const SignalNameTable& signals, char name);

// False when the name is new and the table is full.
[[nodiscard]] bool AddSignalName(SignalNameTable& signals, char name);

// A signal leaves the table with the last input that uses it.
void Disconnect(Circuit& circuit, Pin pin);

}  // namespace ohmwork::zephran
