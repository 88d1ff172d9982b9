// The commands that build a circuit. Each works on the slot under the cursor.
#pragma once

#include "zephran/command_menu.h"

namespace ohmwork::zephran {

Warning PlaceGate(GateEditor& editor, GateType type);
Warning GatesMenu(GateEditor& editor);
Warning SwapGate(GateEditor& editor);
Warning ConnectInput(GateEditor& editor);
Warning NameOutput(GateEditor& editor);
Warning EraseMenu(GateEditor& editor);

}  // namespace ohmwork::zephran
