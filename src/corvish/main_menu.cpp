/*
 * Runs the main menu: one key picks an option, the option runs, and a further key brings the menu
 * back. CorvishMain owns the equation store for the whole run and lends it to the options, so
 * equations last until the user quits. Solving and help are handled here, and the rest is passed
 * to the entry, report and plot screens.
 */
#include "corvish/main_menu.h"

#include <optional>

#include "corvish/dialog_screen.h"
#include "corvish/entry_screen.h"
#include "corvish/report_screen.h"
#include "corvish/report_text.h"
#include "corvish/runge_kutta.h"
#include "corvish/solution_plot.h"

namespace ohmwork::corvish {
namespace {

constexpr std::string_view kOdeMainMenuText =
    "                 ╔═══════════════════════════════════════╗\n"
    "                 ║                CORVISH                ║\n"
    "                 ╠═══════════════════════════════════════╣\n"
    "                 ║                                       ║\n"
    "                 ║    1 - Enter Equation Specifications  ║\n"
    "                 ║    2 - Display data of an equation    ║\n"
    "                 ║    3 - Change data of an equation     ║\n"
    "                 ║    4 - Solve an equation              ║\n"
    "                 ║    5 - Plot graph of eqation(s)       ║\n"
    "                 ║    6 - View Solution of an equation   ║\n"
    "                 ║    7 - Output data to a file          ║\n"
    "                 ║    8 - Help                           ║\n"
    "                 ║    9 - Quit                           ║\n"
    "                 ║                                       ║\n"
    "                 ╚═══════════════════════════════════════╝\n"_cp;

enum class Option { kEnter = 1, kDisplay, kChange, kSolve, kPlot, kView, kOutput, kHelp, kQuit };
// The position of a letter gives its option number, so the order must match Option: P is fifth and
// kPlot is 5. The letters must be different, as the first match wins, and in upper case, as the
// key is converted before the comparison.
constexpr std::string_view kOptionLetters = "EDCSPVOHQ";

// One key: an option's number or its first letter.
std::optional<Option> ReadOption(Pc& pc) {
    const Key key = UpperCase(pc.keyboard.ReadKey());
    for (int number = 1; number <= Length(kOptionLetters); ++number) {
        // Both '7' and 'o' lead to kOutput.
        if (key == '0' + number || key == kOptionLetters[number - 1]) {
            return static_cast<Option>(number);
        }
    }
    return std::nullopt;
}

std::optional<Option> OdeMainMenu(Pc& pc) {
    pc.console.Clear();
    pc.console.Write("\n\n\n\n", kOdeMainMenuText,
                     "\n               Select your choice (number or first letter) ->  ");
    const auto option = ReadOption(pc);
    pc.console.WriteLine();
    return option;
}

// The menu clears the screen, so without this wait the output of an option would vanish before it
// could be read. The key itself is dropped and does not choose an option.
void OdePressAnyKey(Pc& pc) {
    pc.console.Write(
        "\n"
        "                 PRESS ANY KEY TO CONTINUE\n"
        "                 ═════════════════════════\n"_cp);
    pc.keyboard.ReadKey();
}

void OdeHelpMenu(Pc& pc) {
    pc.console.Clear();
    pc.console.Write(
        "  Help on each of the options in the  main  menu is \n"
        "  provided, enter the number or the first letter of\n"
        "  the option that you need help with, [1..9] -> ");
    if (const auto option = ReadOption(pc)) {
        // The help files are numbered like the options, so 4 or S lists help4.dat. Quit is a topic
        // here as well, and does not end the program.
        OdeListTextFile(pc, Concat("help", static_cast<int>(*option), ".dat"));
    } else {
        pc.console.WriteLine("      Not a valid choice...");
    }
}

// The solver works on a const record and returns a new solution, so the stored one changes only
// after success.
void SolveEquation(Pc& pc, EquationStore& store) {
    pc.console.Clear();
    EquationRecord* equation = AskEquation(pc, store, "  Enter Equation label -> ", "   ");
    if (!equation) return;
    pc.console.Write(
        "\n\n"
        "                              Please wait... \n"
        "                              ══════════════ \n"_cp);
    // The solver calls this now and then during a long run. It passes nothing back, so a waiting
    // key does not stop the solve.
    const auto solution = SolveByRungeKutta(*equation, [&pc] { pc.keyboard.KeyWaiting(); });
    pc.console.Write("\n\n  Equation ", Quoted(equation->label));
    if (solution) {
        equation->solution = *solution;
        pc.console.WriteLine(" has been solved.");
        return;
    }
    pc.console.WriteLine(" could not be solved. ", Describe(solution.error()), '.');
    pc.console.WriteLine("  Try a smaller step size, more iterations or fewer points.");
    // A failed solve has not touched the record, so Solved() still tells whether an older solution
    // is there.
    if (equation->Solved()) pc.console.WriteLine("  Its earlier solution has been kept.");
}

void DispatchOdeMenu(Pc& pc, EquationStore& store, Option option) {
    switch (option) {
        case Option::kEnter: EnterEquationSpecifications(pc, store); break;
        case Option::kDisplay: ReportEquationData(pc, store); break;
        case Option::kChange: ChangeEquationData(pc, store); break;
        case Option::kSolve: SolveEquation(pc, store); break;
        case Option::kPlot: AskPlotCurves(pc, store); break;
        case Option::kView: ReportEquationSolution(pc, store); break;
        case Option::kOutput: WriteReportFile(pc, store); break;
        case Option::kHelp: OdeHelpMenu(pc); break;
        // CorvishMain returns before dispatching this one; the case keeps the switch complete.
        case Option::kQuit: break;
    }
}

}  // namespace

int CorvishMain(Pc& pc) {
    EquationStore store;
    for (;;) {
        const auto option = OdeMainMenu(pc);
        // An invalid key gives an empty option, which is not equal to kQuit and so falls through
        // to the message below. Quitting returns here, before the wait for a key.
        if (option == Option::kQuit) return 0;
        if (option) {
            DispatchOdeMenu(pc, store, *option);
        } else {
            pc.console.WriteLine("                           NOT A VALID RESPONSE...");
        }
        OdePressAnyKey(pc);
    }
}

}  // namespace ohmwork::corvish
