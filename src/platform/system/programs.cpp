/*
 * Looks for an executable under a given name and has the host run it as a child. RunShell only
 * picks a name and hands it to RunProgram, which finds the file first, then builds the command and
 * brings the transcript up to date before the child starts.
 */
#include "platform/system/programs.h"

#include <unistd.h>

#include "platform/system/environment.h"
#include "platform/system/files.h"

namespace ohmwork {
namespace {

std::optional<std::string> FindProgram(std::string_view name) {
    constexpr std::string_view kExtension = ".exe";
    // The name as given goes first: for "edit.exe", "./edit.exe" is tried before "./edit", and
    // both before the next directory.
    std::vector<std::string_view> spellings{name};
    if (LowerCase(name).ends_with(kExtension)) {
        spellings.push_back(name.substr(0, name.size() - kExtension.size()));
    }
    // A name with a slash or backslash is a path already, so it is tried only as it stands.
    std::vector<std::string> prefixes{""};
    if (name.find_first_of("/\\") == std::string_view::npos) {
        prefixes = {"./", ExecutableDirectory() + '/'};
        for (const std::string& directory : SearchPath()) prefixes.push_back(directory + '/');
    }
    for (const std::string& prefix : prefixes) {
        for (const std::string_view spelling : spellings) {
            const std::string path = NativePath(Concat(prefix, spelling));
            if (FileExists(path) && access(path.c_str(), X_OK) == 0) return path;
        }
    }
    return std::nullopt;
}

}  // namespace

ChildResult RunProgram(Pc& pc, std::string_view name, const std::vector<std::string>& arguments) {
    const auto path = FindProgram(name);
    if (!path) return Failure{ErrorCode::kFileNotFound};
    Command command{*path};
    for (const std::string& argument : arguments) command.push_back(ToNativeName(argument));
    pc.transcript.WriteChangedRows();
    return pc.host.RunChild(command, pc.screen);
}

ChildResult RunShell(Pc& pc) {
    const std::string comspec = EnvironmentVariable("COMSPEC");
    return RunProgram(pc, comspec.empty() ? EnvironmentVariable("SHELL") : comspec, {});
}

}  // namespace ohmwork
