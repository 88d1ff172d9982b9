// The three hosts, and the start of a program on the one that suits.
#pragma once

#include <memory>
#include <string>

#include "platform/hosts/host.h"
#include "platform/pc.h"

namespace ohmwork {

std::unique_ptr<Host> OpenStream();

// These two give nothing when there is no usable terminal or display.
std::unique_ptr<Host> OpenTerminal();
std::unique_ptr<Host> OpenWindow(const std::string& title);

using HostOpener = std::function<std::unique_ptr<Host>()>;

// The whole of main(). A program without `open_window` never draws, and needs no window library.
int Launch(const Program& program, int argc, char** argv, const HostOpener& open_window = {});

inline int LaunchWithWindow(const std::string& title, const Program& program, int argc,
                            char** argv) {
    return Launch(program, argc, argv, [&title] { return OpenWindow(title); });
}

}  // namespace ohmwork
