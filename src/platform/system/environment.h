// What surrounds a running program: variables, the clock, and the files that came with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/numbers/run_error.h"
#include "platform/result.h"

namespace ohmwork {

// Empty when it is not set.
std::string EnvironmentVariable(const char* name);

// The directories that PATH lists.
std::vector<std::string> SearchPath();

std::string ExecutableDirectory();

// The text of a help file: from the current directory, else the one shipped with the program.
Result<std::string, ErrorCode> ReadHelpFile(std::string_view program, std::string_view name);

struct DateTime {
    int year, month, day, hour, minute, second;
};
DateTime LocalTime();

}  // namespace ohmwork
