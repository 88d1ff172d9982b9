/*
 * Chooses between the menu and a single run from the command line, and turns the exceptions that
 * end either one into a restart or an exit code. For a command line run the circuit file is read
 * first, then the report name is checked and asked for again until one is accepted, and only then
 * does the simulation start. A user break ends a command line run with an error code, while the
 * menu is started afresh.
 */
#include "quorvel/start_screen.h"

#include "platform/console/line_input.h"
#include "platform/system/files.h"
#include "quorvel/exit_screen.h"
#include "quorvel/main_menu.h"
#include "quorvel/prompt_screen.h"
#include "quorvel/run_screen.h"

namespace ohmwork::quorvel {
namespace {

constexpr int kLongestReportName = 10;
// The blank is one of these, and so are the colon and both slashes, so a name with a drive or a
// directory is refused. The dot is allowed.
constexpr std::string_view kIllegalCharacters = R"(!#%^*()-+={}[];,:'"`~|\<>?/ )";
constexpr PopupWindow kCtrlCWindow{
    kDoubleFrame, kNormalText, kNormalText | kBlink, {20, 7, 60, 11}};

// Why the name is refused, if it is.
std::optional<std::string> CheckDosFileName(std::string_view name) {
    const std::string illegal =
        Concat("Output file name '", name, "' is an illegal DOS file name;\n\t");
    // The length is tested first, so a name that is both too long and has an illegal character is
    // reported as too long.
    if (Length(name) > kLongestReportName) return illegal + "it contains more than ten characters.";
    if (name.find_first_of(kIllegalCharacters) == std::string_view::npos) return std::nullopt;
    return illegal + "it contains an illegal character.";
}

// A wrong key is shown between the pointers until the next one replaces it.
char AskFileNameChoice(Pc& pc, std::string_view problem, std::string_view choices,
                       std::string_view letters) {
    ClearScreenBios(pc);
    // The three backspaces put the cursor on the middle one of the three blanks between the
    // pointers.
    pc.console.WriteError(Concat("\a\n\t\t\t\tFile name Error\n\t\t\t\t---------------\n\n\t",
                                 problem, "\n\n\tEnter in the letter of your choice:\n\n", choices,
                                 "\n\t\t\t    ►   ◄\b\b\b"_cp));
    for (;;) {
        const Key key = pc.keyboard.ReadKey();
        if (!IsPrintable(key)) continue;
        const auto typed = static_cast<char>(key);
        pc.console.Write(typed);
        if (letters.find(LowerCase(typed)) != std::string_view::npos) return LowerCase(typed);
        // Steps back onto the wrong character, so that the next key overwrites it.
        pc.console.Write('\b');
    }
}

char ShowFileNameError(Pc& pc, std::string_view problem) {
    return AskFileNameChoice(pc, problem,
                             "\t\t'N' : Enter in a new file name\n"
                             "\t\t'Q' : Exit program\n",
                             "nq");
}

char AskExistingFileChoice(Pc& pc, std::string_view name) {
    return AskFileNameChoice(pc, Concat("File '", name, "' all ready exists!"),
                             "\t\t'N' : Enter in a New file name\n"
                             "\t\t'O' : Overwrite existing file\n"
                             "\t\t'A' : Append to existing file\n",
                             "noa");
}

// Nothing when the user wants to give another name.
std::optional<ReportFile> AcceptReportName(Pc& pc, const std::string& name,
                                           std::string_view circuit_name) {
    auto problem = CheckDosFileName(name);
    // The circuit file is compared only when the name itself is legal, so the first problem found
    // is the one shown.
    if (!problem && IsSameFile(name, circuit_name)) {
        problem = Concat("Output file '", name, "' is the input file itself;\n\t",
                         "the results must go to another file.");
    }
    if (problem) {
        if (ShowFileNameError(pc, *problem) == 'q') QuickExitScreen(pc);
        return std::nullopt;
    }
    // A file that does not exist yet needs no question and counts as 'o'. Only 'a' sets the append
    // flag of the report.
    const char choice = IsFileFound(name) ? AskExistingFileChoice(pc, name) : 'o';
    if (choice == 'n') return std::nullopt;
    if (CheckCanSave(name)) EndWithError(pc, Concat("Quorvel: Could not open file '", name, "'."));
    return ReportFile{name, choice == 'a'};
}

std::string AskNewOutputFile(Pc& pc) {
    pc.console.Write("\n\nEnter new output file name: ");
    return ReadLine(pc);
}

Run OpenCommandLineFiles(Pc& pc) {
    const std::string& name = pc.arguments[0];
    const auto bytes = ReadFile(name);
    // This call must not return, since the bytes are used below without another check.
    if (!bytes) EndWithError(pc, Concat("Quorvel: Could not find file '", name, "'."));
    if (pc.arguments.size() == 1) return {RunMode::kCommandLine, {name, *bytes}};

    // The name from the command line gets the first try; after a refusal the user types the next
    // one. The circuit's own name goes along each time for the comparison.
    auto report = AcceptReportName(pc, pc.arguments[1], name);
    while (!report) report = AcceptReportName(pc, AskNewOutputFile(pc), name);
    ClearScreenBios(pc);
    return {RunMode::kCommandLine, {name, *bytes}, *report};
}

void OnUserInterrupt(Desktop& desktop) {
    Pc& pc = desktop.pc;
    // Break keys are turned off first, so that another one does not cut the closing message short.
    pc.keyboard.SetBreakKeys(BreakKeys::kNone);
    ClearScreenBios(pc);
    OpenPopupExploding(desktop, kCtrlCWindow, 750);
    PopupPuts(desktop, "\n   USER INTERRUPT - PROGRAM ABORTING");
    ParkCursor(pc);
    pc.keyboard.Pause(Milliseconds(2000));
    ClosePopup(desktop, kCtrlCWindow);
}

int RunCommandLine(Pc& pc) {
    // Declared outside the try block, so that the desktop still exists when the handler opens its
    // window.
    Desktop desktop{pc};
    try {
        RunSimulation(desktop, OpenCommandLineFiles(pc));
        return 0;
    } catch (const UserBreak&) {
        OnUserInterrupt(desktop);
        return kErrorExitCode;
    }
}

int RunMenuUntilExit(Pc& pc) {
    for (;;) {
        try {
            RunSimulatorMenu(pc);
            // A normal return from the menu is the one way out of this loop; both handlers lead to
            // a new start.
            return 0;
        } catch (const Restart&) {
            // Unwinding has taken every window and table away.
        } catch (const UserBreak&) {
            ShowReloading(pc, "\t    User Interrupt - Reloading program, please wait . . .");
        }
    }
}

}  // namespace

int QuorvelMain(Pc& pc) {
    ClearScreenBios(pc);
    return pc.arguments.empty() ? RunMenuUntilExit(pc) : RunCommandLine(pc);
}

}  // namespace ohmwork::quorvel
