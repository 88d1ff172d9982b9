#pragma once

#include "zephran/command_menu.h"

namespace ohmwork::zephran {

// Shows the outputs for one set of input values or for all, and offers to print or file them.
Warning AnalyzeMenu(GateEditor& editor);

}  // namespace ohmwork::zephran
