// Starting another program and waiting for it. The result is its exit code, or why it did not
// start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/pc.h"

namespace ohmwork {

// "name.exe" also finds "name": in the current directory, beside this program, then along PATH.
ChildResult RunProgram(Pc& pc, std::string_view name, const std::vector<std::string>& arguments);

// The shell that COMSPEC names, or else SHELL.
ChildResult RunShell(Pc& pc);

}  // namespace ohmwork
