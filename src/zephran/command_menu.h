// What the commands work on, and how they offer a choice. After each of them the key loop shows its
// warning, if it has one, and brings back the command lines and the cursor.
#pragma once

#include "zephran/circuit.h"
#include "zephran/picture_tools/editor_screen.h"

namespace ohmwork::zephran {

using picture::Warning;

struct GateEditor {
    picture::EditorScreen screen;
    Circuit circuit;
    Slot slot{1, 1};  // under the cursor

    std::optional<GateRecord>& Gate() { return circuit.gates[slot]; }
    Canvas View() const { return screen.graphics.View(); }
};

// Passes over keys until one of the digits from 1 to `last` comes; nothing for Esc.
inline std::optional<int> AskNumber(GateEditor& editor, int last, std::string_view row_24,
                                    std::string_view row_25 = {}) {
    editor.screen.ShowStatusLines(row_24, row_25);
    for (;;) {
        const Key key = editor.screen.pc.keyboard.ReadKey();
        if (key == key::kEsc) return std::nullopt;
        if (key >= '1' && key <= '0' + last) return key - '0';
    }
}

}  // namespace ohmwork::zephran
