/*
 * Runs the calculator: it opens the store, shows the title, then asks for command numbers and
 * calls the matching table entry until quit is set. The commands share one Calculator, which
 * KelbrinMain keeps outside the guarded run. Registers and store therefore outlive a crash and can
 * be handed to CrashMenu or written back.
 */
#include "kelbrin/command_menu.h"

#include "kelbrin/algebra_screen.h"
#include "kelbrin/crash_menu.h"
#include "kelbrin/dialog_screen.h"
#include "kelbrin/hurwitz_screen.h"
#include "kelbrin/information_screen.h"
#include "kelbrin/listing_text.h"
#include "kelbrin/mimic_screen.h"
#include "kelbrin/printer_screen.h"
#include "kelbrin/register_screen.h"
#include "kelbrin/root_operations_menu.h"
#include "kelbrin/roots_screen.h"
#include "kelbrin/store_file.h"
#include "kelbrin/store_screen.h"
#include "platform/numbers/number_text.h"

namespace ohmwork::kelbrin {
namespace {

constexpr int kPromptsWithNotice = 4;

// A command's number is its position counted from 1, so inserting or moving an entry renumbers
// those after it. The prompt takes its upper limit from the size of the table, so an entry added
// at the end can be chosen at once.
constexpr std::array kCalculatorCommandTable{
    GetPolynomialCommand,       // 1
    ShowPolynomialCommand,      // 2
    PrintPolynomialCommand,     // 3
    EvaluatePolynomialCommand,  // 4
    ModifyCoefficientCommand,   // 5
    ClearPolynomialCommand,     // 6
    SaveRCommand,               // 7
    SaveQCommand,               // 8
    AddABCommand,               // 9
    SubtractABCommand,          // 10
    MultiplyABCommand,          // 11
    DivideABCommand,            // 12
    ScaleACommand,              // 13
    EvenOddCommand,             // 14
    RootsOfACommand,            // 15
    RootOperationsCommand,      // 16
    HurwitzTest,                // 17
    BilinearCommand,            // 18
    ReverseACommand,            // 19
    BesselCommand,              // 20
    ChebychevCommand,           // 21
    StorePolynomialCommand,     // 22
    RetrievePolynomialCommand,  // 23
    StoreStatusCommand,         // 24
    ScreenFormatCommand,        // 25
    InformationCommand,         // 26
    QuitCalculatorCommand,      // 27
};

void ShowStatusLine(Pc& pc, const Calculator& calculator) {
    WriteIn(pc, ColourScheme::kHighlight, "O.K. at ", ClockText(LocalTime()), ";   ");
    WriteIn(pc, ColourScheme::kA, " A-degree ", FormatInteger(Degree(calculator.a), 2), ';');
    WriteIn(pc, ColourScheme::kB, " B-degree ", FormatInteger(Degree(calculator.b), 2), ';');
    WriteIn(pc, ColourScheme::kR, " R-degree ", FormatInteger(Degree(calculator.r), 2), ';');
    WriteIn(pc, ColourScheme::kQ, " Q-degree ", FormatInteger(Degree(calculator.q), 2), '\n');
}

void ReadAndRunCommand(Pc& pc, Calculator& calculator) {
    ClearWindow(pc, kCommandWindow, kBlack);
    // The count is raised only after the prompt, so the notice appears while it is 0, 1, 2 or 3,
    // which means at the first four prompts.
    if (calculator.command_count < kPromptsWithNotice) {
        WriteIn(pc, ColourScheme::kHighlight + kBlinking,
                "                numeric coprocessor not being used\n");
    }
    ShowStatusLine(pc, calculator);
    pc.console.SetTextColour(ColourScheme::kHighlight);
    const int number =
        PromptIntegerInRange(pc, " Enter command ", 1, kCalculatorCommandTable.size());
    // Counted before the command runs, so a command that ends in an exception counts too.
    ++calculator.command_count;
    pc.console.SetTextColour(ColourScheme::kA);
    kCalculatorCommandTable[number - 1](pc, calculator);
}

int RunCalculator(Pc& pc, Calculator& calculator) {
    OpenStore(calculator);
    ShowTitleHeader(pc, ColourScheme::kA);
    ShowBanner(pc);
    RunCommands(pc, calculator);
    pc.console.SetTextColour(ColourScheme::kR);
    // Stops one row short, so the bottom row of the screen is not cleared.
    ClearWindow(pc, {1, 1, kTextColumns, kTextRows - 1}, kBlack);
    return 0;
}

// The program is already on its way out, so a failure here is only reported.
void RescueStore(Pc& pc, const Calculator& calculator) {
    // A RunError must not leave this function, or it would take the place of the exception that
    // KelbrinMain is handling and is about to pass on.
    try {
        WriteBackStore(calculator);
    } catch (const RunError& error) {
        ClearWindow(pc, kWholeScreen, kBlack);
        pc.console.SetTextColour(ColourScheme::kWarning);
        pc.console.WriteError(
            Concat(kPolynomialStoreFile, " was not saved. ", Describe(error.code), ".\n"));
    }
}

}  // namespace

void RunCommands(Pc& pc, Calculator& calculator) {
    DrawMimicMenu(pc);
    // A run that ended by quitting leaves this true, and without the reset a second call would
    // return before its first prompt.
    calculator.quit = false;
    while (!calculator.quit) ReadAndRunCommand(pc, calculator);
}

int KelbrinMain(Pc& pc) {
    Calculator calculator;
    try {
        const int exit_code =
            ExitCodeOf(pc, [&](Pc& /*pc*/) { return RunCalculator(pc, calculator); });
        // RunCalculator itself returns only 0, so any other code means that the run was broken
        // off. CrashMenu then gets the calculator as the failed command left it, and the code is
        // still returned afterwards.
        if (exit_code != 0) CrashMenu(pc, calculator, exit_code);
        return exit_code;
    } catch (...) {  // The user has gone, or there was a second crash.
        // Reached when an exception gets out of ExitCodeOf or CrashMenu. The store is written back
        // first, because the rethrow ends this function and the calculator with it.
        RescueStore(pc, calculator);
        throw;
    }
}

}  // namespace ohmwork::kelbrin
