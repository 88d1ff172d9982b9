// Plays keys into a program and shows what came of it. Keys are written as for the stream host.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/key_script.h"
#include "platform/pc.h"

namespace ohmwork::test {

// An empty temporary directory that is the current one for as long as this lives.
class Workspace {
public:
    Workspace();
    explicit Workspace(std::string_view program);  // holding a copy of examples/<program>
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    ~Workspace();

private:
    std::string outer_;
    std::string previous_;
};

std::string Times(int count, std::string_view text);

std::string ExamplesOf(std::string_view program);  // the folder's path

// The bytes of a file in the current directory; the printer's is LPT1.PRN. Empty when it is
// missing.
std::string Contents(const std::string& name);
void PutFile(const std::string& name, std::string_view bytes);

// Sets an environment variable for as long as this lives.
class Variable {
public:
    Variable(const char* name, const std::string& value);
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable();

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// All texts are UTF-8.
struct Outcome {
    int exit_code = 0;
    bool keys_ran_out = false;  // the program was still waiting for a key
    int keys_taken = 0;
    Screen screen;  // when the keys ran out, or else at the end
    std::string transcript;
    std::string errors;
    std::vector<int> tones;         // in hertz
    std::vector<Command> children;  // noted, and never really started

    std::string Text() const;        // of the screen
    std::string Row(int row) const;  // of the screen's text, from 1
    Colour Pixel(int x, int y) const { return screen.surface.pixels.At({x, y}); }
};

// A stream host inside the test's own process.
class ScriptedHost : public Host {
public:
    explicit ScriptedHost(std::string keys = "") : keys_(std::move(keys)) {}

    std::optional<Event> NextEvent(const Screen& screen, Deadline deadline) override;
    void Sound(int hertz, Milliseconds /*length*/) override { outcome.tones.push_back(hertz); }
    ChildResult RunChild(const Command& command, const Screen& screen) override;
    void Finish(const Screen& screen) override;
    void Transcribe(Channel channel, std::string_view text) override;
    bool OutputIsRedirected() const override { return redirected; }

    bool redirected = false;
    Outcome outcome;

private:
    std::string keys_;
    std::size_t taken_ = 0;
    KeyScript script_{
        [this] { return taken_ < keys_.size() ? std::optional(keys_[taken_++]) : std::nullopt; }};
};

// Runs a whole program, or any function of a Pc, in this process and the current directory.
Outcome Play(const Program& program, std::string_view keys,
             std::vector<std::string> arguments = {});

// The same while no file can grow beyond a few bytes, so that every save fails partway.
Outcome PlayOnFullDisk(const Program& program, std::string_view keys,
                       std::vector<std::string> arguments = {});

// Runs the real executable on the stream host; fills in the exit code, transcript and errors.
Outcome PlayExecutable(std::string_view program, std::string_view keys,
                       const std::vector<std::string>& arguments = {});

// The same with NAME.keys of the current directory, and the arguments in NAME.args if there is one.
Outcome PlayWalkthrough(std::string_view program, const std::string& name);
std::vector<std::string> WalkthroughArguments(const std::string& name);

std::string ExecutablePath(std::string_view program);

}  // namespace ohmwork::test
