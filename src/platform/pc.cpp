#include "platform/pc.h"

#include <new>

namespace ohmwork {
namespace {

// A line of its own on the text screen, wherever the program had got to.
void Report(Pc& pc, std::string_view message) {
    if (pc.screen.in_graphics) pc.console.EnterTextMode();
    const Point cursor = pc.screen.cursor;
    pc.console.Restore({pc.screen.cells.Bounds(), cursor, kNormalText});
    pc.console.WriteLine();
    pc.console.ClearToEndOfLine();
    pc.console.WriteLine(message);
}

int RunUntilError(Pc& pc, const Program& program) {
    try {
        return program(pc);
    } catch (const ProgramEnd& end) {
        return end.exit_code;
    } catch (const std::bad_alloc&) {
        throw RunError{ErrorCode::kHeapOverflow};
    }
}

}  // namespace

void Beep(Pc& pc, int hertz, Milliseconds length) {
    pc.host.Sound(hertz, length);
    pc.keyboard.Pause(length);
}

int ExitCodeOf(Pc& pc, const Program& program) {
    try {
        return RunUntilError(pc, program);
    } catch (const RunError& error) {
        return Number(error.code);
    } catch (const UserBreak&) {
        return kInterruptedExitCode;
    }
}

int RunToEnd(Pc& pc, const Program& program) {
    int exit_code = kInterruptedExitCode;
    try {
        exit_code = RunUntilError(pc, program);
    } catch (const RunError& error) {
        exit_code = Number(error.code);
        Report(pc, Concat("Run-time error ", exit_code, ": ", Describe(error.code), '.'));
    } catch (const UserBreak&) {
        Report(pc, "^C");
    } catch (const UserGone&) {
        // There is nobody left to tell.
    }
    pc.transcript.WriteChangedRows();
    pc.host.Finish(pc.screen);
    return exit_code;
}

}  // namespace ohmwork
