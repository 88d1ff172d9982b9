// The commands for the disk and the printer.
#pragma once

#include "zephran/command_menu.h"

namespace ohmwork::zephran {

Warning SaveCircuit(GateEditor& editor);
Warning LoadCircuit(GateEditor& editor);
void ShowDirectory(GateEditor& editor);
Warning PrintScreenImage(GateEditor& editor);

}  // namespace ohmwork::zephran
