// The small PC that a program has to itself.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/console/console.h"
#include "platform/console/keyboard.h"
#include "platform/console/transcript.h"
#include "platform/hosts/host.h"
#include "platform/screen/screen.h"

namespace ohmwork {

struct Pc {
    Pc(Host& its_host, std::vector<std::string> command_line)
        : host(its_host), arguments(std::move(command_line)) {}
    Pc(const Pc&) = delete;
    Pc& operator=(const Pc&) = delete;

    Host& host;
    std::vector<std::string> arguments;  // without the program's own name
    Screen screen;
    Transcript transcript{host, screen};
    Keyboard keyboard{host, screen, transcript};
    Console console{host, screen, transcript};
};

// Sounds the speaker and waits for the tone to end.
void Beep(Pc& pc, int hertz, Milliseconds length);

// A whole program; it returns its exit code.
using Program = std::function<int(Pc&)>;

// Thrown to end the program from any depth.
struct ProgramEnd {
    int exit_code;
};

inline constexpr int kInterruptedExitCode = 255;

// Runs a program, or a stretch of one, and gives the exit code with which it ends, whether by a
// return, ProgramEnd, a run-time error or Ctrl-Break. For a program that reports these itself.
int ExitCodeOf(Pc& pc, const Program& program);

// Runs a program from start to end, with the platform's report of an error that it does not catch.
int RunToEnd(Pc& pc, const Program& program);

}  // namespace ohmwork
