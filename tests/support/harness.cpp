/*
 * Gives the tests a temporary directory, a host that takes its keys from a string, and ways to run
 * a program with them. Play connects a ScriptedHost to a Pc in this process and returns the
 * Outcome that the host's callbacks filled in. PlayExecutable instead starts the built program
 * through a shell and gathers its streams from files in the parent directory, so it counts on a
 * live Workspace.
 */
#include "support/harness.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/hosts/process.h"
#include "platform/system/environment.h"
#include "platform/system/files.h"

namespace ohmwork::test {

namespace fs = std::filesystem;

// The directory lies deep enough that a stray "../name" is removed with it.
Workspace::Workspace()
    : outer_(fs::temp_directory_path() / "ohmwork-XXXXXX"), previous_(fs::current_path()) {
    if (mkdtemp(outer_.data()) == nullptr) throw std::runtime_error("no temporary directory");
    // mkdtemp lets in the owner alone; a test that changes its user must still be able to pass
    // through.
    fs::permissions(outer_, fs::perms::others_exec, fs::perm_options::add);
    fs::create_directories(outer_ + "/a/b");
    fs::current_path(outer_ + "/a/b");
}

// The other constructor has finished by now, so "." is the new directory, and the destructor runs
// even if the copy throws.
Workspace::Workspace(std::string_view program) : Workspace() {
    fs::copy(ExamplesOf(program), ".", fs::copy_options::recursive);
}

Workspace::~Workspace() {
    fs::current_path(previous_);
    fs::remove_all(outer_);
}

std::string Times(int count, std::string_view text) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

std::string ExamplesOf(std::string_view program) { return Concat(EXAMPLES_DIR "/", program); }

std::string Contents(const std::string& name) {
    std::ostringstream bytes;
    bytes << std::ifstream(name, std::ios::binary).rdbuf();
    return bytes.str();
}

void PutFile(const std::string& name, std::string_view bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

Variable::Variable(const char* name, const std::string& value) : name_(name) {
    // Copied before setenv, which may invalidate the pointer. A variable that was not set leaves
    // previous_ empty and is removed again.
    if (const char* previous = std::getenv(name)) previous_ = previous;
    setenv(name, value.c_str(), 1);
}

Variable::~Variable() {
    if (previous_) {
        setenv(name_, previous_->c_str(), 1);
    } else {
        unsetenv(name_);
    }
}

std::string Outcome::Text() const { return ToUtf8(ScreenText(screen)); }

std::string Outcome::Row(int row) const {
    const auto rows = SplitLines(Text());
    return row <= std::ssize(rows) ? rows.at(row - 1) : "";
}

std::optional<Event> ScriptedHost::NextEvent(const Screen& screen, Deadline deadline) {
    // A wait with a deadline times out at once and uses up no key.
    if (deadline != kNever) return std::nullopt;
    const Event event = script_.Next();
    if (event.kind == Event::Kind::kUserGone) {
        // Comes before the flag, since Finish keeps no screen once keys_ran_out is set. A later
        // Finish thus cannot replace the screen the program was waiting on.
        Finish(screen);
        outcome.keys_ran_out = true;
    } else {
        ++outcome.keys_taken;
    }
    return event;
}

ChildResult ScriptedHost::RunChild(const Command& command, const Screen& /*screen*/) {
    outcome.children.push_back(command);
    return 0;
}

void ScriptedHost::Finish(const Screen& screen) {
    if (!outcome.keys_ran_out) outcome.screen = screen;
}

void ScriptedHost::Transcribe(Channel channel, std::string_view text) {
    (channel == Channel::kOutput ? outcome.transcript : outcome.errors) += text;
}

Outcome Play(const Program& program, std::string_view keys, std::vector<std::string> arguments) {
    ScriptedHost host{std::string(keys)};
    Pc pc(host, std::move(arguments));
    host.outcome.exit_code = RunToEnd(pc, program);
    return std::move(host.outcome);
}

Outcome PlayOnFullDisk(const Program& program, std::string_view keys,
                       std::vector<std::string> arguments) {
    // By default SIGXFSZ would end the process at the limit; ignored, it lets the write fail with
    // an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it was, so the soft one can be raised again below.
    const rlimit few_bytes{8, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &few_bytes);
    Outcome outcome = Play(program, keys, std::move(arguments));
    setrlimit(RLIMIT_FSIZE, &usual);
    return outcome;
}

std::string ExecutablePath(std::string_view program) {
    return NativePath(Concat(ExecutableDirectory(), "/../bin/", program));
}

Outcome PlayExecutable(std::string_view program, std::string_view keys,
                       const std::vector<std::string>& arguments) {
    const Variable host("OHMWORK_HOST", "stream");
    PutFile("../keys", keys);
    // The path becomes $0 and the arguments $@, so blanks in them need no quoting, and exec makes
    // the exit code the program's own.
    Command command{"/bin/sh", "-c", R"(exec "$0" "$@" <../keys >../output 2>../errors)",
                    ExecutablePath(program)};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Outcome outcome;
    outcome.exit_code = *SpawnAndWait(command);
    outcome.transcript = Contents("../output");
    outcome.errors = Contents("../errors");
    return outcome;
}

std::vector<std::string> WalkthroughArguments(const std::string& name) {
    const std::string line = Contents(name + ".args");
    std::vector<std::string> arguments;
    // A missing .args file reads as empty and gives no arguments.
    for (TextScanner words(line); !words.AtEnd();) arguments.emplace_back(words.Word());
    return arguments;
}

Outcome PlayWalkthrough(std::string_view program, const std::string& name) {
    return PlayExecutable(program, Contents(name + ".keys"), WalkthroughArguments(name));
}

}  // namespace ohmwork::test
