// The three hosts, and the start of a program on the one that suits.
#pragma once

#include <memory>

#include "platform/hosts/host.h"
#include "platform/pc.h"

namespace ohmwork {

std::unique_ptr<Host> OpenStream();

// Nothing when there is no usable terminal.
std::unique_ptr<Host> OpenTerminal();

// The window host is a module of its own, loaded only when a window is wanted, because the
// desktop's libraries take longer to load than most runs from a pipe take in all. Null when no
// display opens.
extern "C" Host* OhmworkOpenWindow(const char* title);

// The whole of main(). A program that draws has a window title; the others never open a window.
int Launch(const Program& program, int argc, char** argv, const char* window_title = nullptr);

inline int LaunchWithWindow(const char* title, const Program& program, int argc, char** argv) {
    return Launch(program, argc, argv, title);
}

}  // namespace ohmwork
