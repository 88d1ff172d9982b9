/*
 * Picks the host that a program runs on, runs the program there and turns its end into the exit
 * code of the process. Launch repairs the standard streams, catches signals and asks OpenHost for
 * a host, which obeys OHMWORK_HOST or else judges by the standard input and output. After the run,
 * the signal and the state of the standard output may override the program's own exit code.
 */
#include "platform/hosts/hosts.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/hosts/process.h"
#include "platform/system/environment.h"
#include "platform/system/files.h"
#include "platform/system/signals.h"

namespace ohmwork {
namespace {

using OpenedHost = Result<std::unique_ptr<Host>>;

// The next file to be opened would take the place of a closed standard stream. Its stand-in has
// no input and takes no output.
void FillClosedStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // open takes the lowest free descriptor, so going upwards from 0 gives each closed stream
        // its own number back.
        if (fcntl(stream, F_GETFD) < 0) open("/dev/null", O_RDONLY);
    }
}

std::unique_ptr<Host> OpenWindow(const char* title) {
    if (title == nullptr) return nullptr;
    // The module is found from the program's own directory, so the two must be installed side by
    // side under one root.
    const std::string path = NativePath(ExecutableDirectory() + "/../lib/ohmwork/window.so");
    // RTLD_NOW resolves the functions at once, so an absent library shows up here as null and the
    // terminal can still be tried. The module is never unloaded, as the host's code lives in it.
    void* module = dlopen(path.c_str(), RTLD_NOW);
    if (module == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return nullptr;
    }
    const auto open =
        reinterpret_cast<decltype(&OhmworkOpenWindow)>(dlsym(module, "OhmworkOpenWindow"));
    return std::unique_ptr<Host>(open == nullptr ? nullptr : open(title));
}

OpenedHost OpenHost(const char* window_title) {
    const std::string wanted = EnvironmentVariable("OHMWORK_HOST");
    if (wanted == "stream") return OpenStream();
    if (wanted == "terminal") {
        if (auto terminal = OpenTerminal()) return terminal;
        return Failure{"OHMWORK_HOST asks for a terminal, but there is no usable one."};
    }
    if (wanted == "window" && window_title != nullptr) {
        if (auto window = OpenWindow(window_title)) return window;
        return Failure{"OHMWORK_HOST asks for a window, but no display opens."};
    }
    // Past this test, "window" is left only for a program without a title, which then gets a host
    // as if nothing had been asked.
    if (!wanted.empty() && wanted != "window") {
        return Failure{"OHMWORK_HOST must be window, terminal or stream."};
    }
    // A pipe at either end means a script, which gets the stream host without waiting for a window
    // to load.
    if (isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0) {
        if (auto window = OpenWindow(window_title)) return window;
        if (auto terminal = OpenTerminal()) return terminal;
    }
    return OpenStream();
}

}  // namespace

int Launch(const Program& program, int argc, char** argv, const char* window_title) {
    FillClosedStreams();
    CatchSignals();
    const OpenedHost host = OpenHost(window_title);
    if (!host) {
        std::fprintf(stderr, "%s\n", host.error().c_str());
        return 1;
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(FromNativeName(argv[i]));
    Pc pc(**host, std::move(arguments));
    int exit_code = RunToEnd(pc, program);
    // A program that ends by itself once the user has gone, as after a save that the hang-up
    // broke off, ends as it would have on seeing it.
    const auto signal = TakeSignal();
    if (signal == Signal::kUserGone) exit_code = kInterruptedExitCode;
    // The flush reports a failure of the text still buffered, and ferror one of an earlier write.
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return exit_code;
    if (signal) return kInterruptedExitCode;
    std::fputs("The standard output could not be written in full.\n", stderr);
    // A program that failed keeps its own code; only a success is turned into a write error.
    return exit_code == 0 ? Number(ErrorCode::kDiskWrite) : exit_code;
}

}  // namespace ohmwork
