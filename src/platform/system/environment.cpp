/*
 * Asks the system afresh at each call and keeps no state; the strings it fetches pass through
 * FromNativeName, so programs get them in their own spelling.
 */
#include "platform/system/environment.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/system/files.h"
#include "platform/text.h"

namespace ohmwork {

std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? "" : FromNativeName(value);
}

std::vector<std::string> SearchPath() {
    std::string path = EnvironmentVariable("PATH");
    std::ranges::replace(path, ':', '\n');
    std::vector<std::string> directories = SplitLines(path);
    // Drops empty entries, as in "/bin::/usr/bin", rather than taking them for the current
    // directory.
    std::erase(directories, "");
    return directories;
}

std::string ExecutableDirectory() {
    std::error_code ignored;
    // On failure the path is empty, and so is the directory returned; nothing is thrown.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return FromNativeName(executable.parent_path().native());
}

Result<std::string, ErrorCode> ReadHelpFile(std::string_view program, std::string_view name) {
    if (FileExists(name)) return ReadTextFile(name);
    return ReadTextFile(Concat(ExecutableDirectory(), "/../share/ohmwork/", program, '/', name));
}

DateTime LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    // tm counts years from 1900 and months from 0, so 95 and 0 become 1995 and 1.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace ohmwork
