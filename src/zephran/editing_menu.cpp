/*
 * Changes the circuit at the cursor's slot and paints each change at once, so that records and
 * pixels stay in step. Additions are stored first and then drawn from the record; removals are
 * erased from the picture first, while the record still tells what to erase. The commands refuse
 * or give up before they alter anything, so Esc or a warning leaves the circuit as it was.
 */
#include "zephran/editing_menu.h"

#include "zephran/circuit_plot.h"

namespace ohmwork::zephran {
namespace {

constexpr const char* kNoGateHere = "There is no gate here!";
constexpr std::string_view kGateChoices = " 1-Pass  2-NOT  3-AND  4-OR  5-NAND  6-NOR  7-XOR";
// kXor has the highest number, 7, which is therefore also the count and the last key accepted.
constexpr int kGateTypeCount = static_cast<int>(GateType::kXor);

// Passes over the keys that type nothing; nothing for Esc.
std::optional<char> AskName(GateEditor& editor, std::string_view prompt) {
    editor.screen.ShowStatusLines(prompt);
    for (;;) {
        const Key key = editor.screen.pc.keyboard.ReadKey();
        if (key == key::kEsc) return std::nullopt;
        if (IsPrintable(key)) return static_cast<char>(key);
    }
}

void RedrawGate(GateEditor& editor) {
    editor.screen.HideCursor();
    DrawGate(editor.View(), editor.slot, *editor.Gate());
}

Warning Connect(GateEditor& editor, int input, GateInput connection) {
    // The name is entered in the table before the input is set, so a full table leaves gate and
    // picture unchanged.
    if (connection.kind == InputKind::kSignal &&
        !AddSignalName(editor.circuit.signals, connection.signal)) {
        return Concat("A circuit can have at most ", kMostSignals, " signals.");
    }
    editor.Gate()->inputs[input] = connection;
    DrawInput(editor.View(), {editor.slot, input}, *editor.Gate());
    return std::nullopt;
}

Warning ConnectToSignal(GateEditor& editor, int input) {
    const auto name = AskName(editor, "Signal: Name?");
    return name ? Connect(editor, input, SignalInput(*name)) : std::nullopt;
}

Warning ConnectToGate(GateEditor& editor, int input) {
    // Column 1 must be refused before the lookup, because column 0 is not on the grid.
    if (editor.slot.column == 1) return "There are no gate outputs to connect to.";
    editor.screen.ShowStatusLines("OutPut: Gate (1-6)?");
    // In column 3, key 4 selects column 2, row 4. Taking the source from the column to the left
    // keeps loops out.
    const Slot source{editor.slot.column - 1, editor.screen.pc.keyboard.ReadChoice("123456") - '0'};
    if (!editor.circuit.gates[source]) return "There is no gate there.";
    return Connect(editor, input, WiredInput(source));
}

void DisconnectInput(GateEditor& editor, Pin pin) {
    // EraseInput finds the wire or label through the connection, which Disconnect resets, so it
    // goes first.
    EraseInput(editor.View(), pin, *editor.circuit.gates[pin.slot]);
    Disconnect(editor.circuit, pin);
}

void RemoveOutputName(GateEditor& editor) {
    StampOutputName(editor.View(), editor.slot, ' ');
    editor.Gate()->output_name = kNoName;
}

void DisconnectDependents(GateEditor& editor) {
    // PinsTiedTo returns its own list, so clearing inputs does not disturb the loop. A gate fed
    // twice from this slot appears with both pins.
    for (const Pin pin : PinsTiedTo(editor.circuit, WiredInput(editor.slot))) {
        DisconnectInput(editor, pin);
    }
}

// The record goes last, because its type and inputs are needed to erase the wires and labels.
// Dependents are disconnected before that, or EvaluateGate would follow them to an empty slot.
void EraseGate(GateEditor& editor) {
    for (const int input : {0, 1}) {
        if (editor.Gate()->inputs[input].IsConnected()) {
            DisconnectInput(editor, {editor.slot, input});
        }
    }
    if (editor.Gate()->output_name != kNoName) RemoveOutputName(editor);
    DisconnectDependents(editor);
    editor.screen.HideCursor();
    RemoveGateImage(editor.View(), editor.slot);
    editor.Gate().reset();
}

}  // namespace

Warning PlaceGate(GateEditor& editor, GateType type) {
    if (editor.Gate()) return "There is already a gate there!";
    editor.Gate() = GateRecord{type};
    RedrawGate(editor);
    return std::nullopt;
}

Warning GatesMenu(GateEditor& editor) {
    const auto number = AskNumber(editor, kGateTypeCount, kGateChoices);
    return number ? PlaceGate(editor, static_cast<GateType>(*number)) : std::nullopt;
}

Warning SwapGate(GateEditor& editor) {
    if (!editor.Gate()) return kNoGateHere;
    const auto number = AskNumber(editor, kGateTypeCount, " Choose gate to swap to:", kGateChoices);
    if (!number) return std::nullopt;
    const auto type = static_cast<GateType>(*number);
    // With equal input counts the connections still fit: AND may become NOR, but not NOT, which
    // has no place for a second input.
    if (GateInputCount(type) != GateInputCount(editor.Gate()->type)) {
        return "These two gates are incompatible";
    }
    editor.Gate()->type = type;
    // The new picture covers the stub of a wired single input, which DrawGate paints again.
    RedrawGate(editor);
    return std::nullopt;
}

Warning ConnectInput(GateEditor& editor) {
    if (!editor.Gate()) return kNoGateHere;
    const auto number = AskNumber(editor, 2, "1 - Input1     2 - Input2");
    if (!number) return std::nullopt;
    if (*number > GateInputCount(editor.Gate()->type)) return "This gate only has 1 input.";
    const int input = *number - 1;
    // Writing over a connection would leave the old wire or label in the picture and could leave
    // an unused signal in the table.
    if (editor.Gate()->inputs[input].IsConnected()) return "This input is already connected.";

    const auto choice = AskNumber(editor, 4, "Input: 1 - Signal    2 - Output of gate",
                                  "       3 - High      4 - Low");
    if (!choice) return std::nullopt;
    if (choice == 1) return ConnectToSignal(editor, input);
    if (choice == 2) return ConnectToGate(editor, input);
    return Connect(editor, input, {choice == 3 ? InputKind::kHigh : InputKind::kLow});
}

Warning NameOutput(GateEditor& editor) {
    if (!editor.Gate()) return kNoGateHere;
    if (const auto name = AskName(editor, "Output: Name of output signal?")) {
        editor.Gate()->output_name = *name;
        StampOutputName(editor.View(), editor.slot, *name);
    }
    return std::nullopt;
}

Warning EraseMenu(GateEditor& editor) {
    if (!editor.Gate()) return kNoGateHere;
    const auto choice = AskNumber(editor, 4, "1 - Input1    2 - Input2    3 - Output    4 - Gate");
    if (!choice) return std::nullopt;
    if (choice == 4) {
        EraseGate(editor);
    } else if (choice == 3) {
        if (editor.Gate()->output_name == kNoName) return "There is no output here";
        RemoveOutputName(editor);
    } else {
        const int input = *choice - 1;
        // For a one-input gate, choice 2 ends here too, since its second input stays unconnected.
        if (!editor.Gate()->inputs[input].IsConnected()) return "This input is not connected";
        DisconnectInput(editor, {editor.slot, input});
    }
    return std::nullopt;
}

}  // namespace ohmwork::zephran
