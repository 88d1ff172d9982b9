/*
 * Offers a last menu after a failure, working on the same Calculator, so the ordinary show and
 * print commands see the registers as the failure left them. CrashMenu draws the menu, clears the
 * window and runs the chosen command, over and over until exit is chosen. Restart runs the whole
 * command loop inside this one, so quitting there comes back to this menu and not to the end of
 * the program.
 */
#include "kelbrin/crash_menu.h"

#include "kelbrin/command_menu.h"
#include "kelbrin/dialog_screen.h"
#include "kelbrin/mimic_screen.h"
#include "kelbrin/printer_screen.h"
#include "kelbrin/register_screen.h"
#include "kelbrin/store_screen.h"

namespace ohmwork::kelbrin {
namespace {

// The values are the numbers printed in the menu text, and the prompt's range has to cover the
// same ones. Zero is left unused, so a value-initialised option is none of these.
enum class CrashMenuOption { kShow = 1, kShowR, kShowQ, kPrint, kExplain, kRestart, kExit };

struct CrashCause {
    int exit_code;
    std::string_view text;
};

constexpr std::array kCrashCauseTable{
    CrashCause{100, "  . . . probably 'POLSZTOR.DAT' corrupted: try erasing it!"},
    CrashCause{101, "  . . . disk full problem ???        "},
    CrashCause{150, "  . . . default-drive write-protected ???        "},
    CrashCause{152, "  . . . default-drive not ready       ???        "},
    CrashCause{200, "  . . . probably division by zero"},
    CrashCause{205, "  . . . probably floating-point overflow"},
};

CrashMenuOption CrashMenuOptions(Pc& pc) {
    ClearWindow(pc, kCommandWindow, kBlack);
    WriteIn(pc, ColourScheme::kWarning,
            "                           Program crashed \n"
            "        Sorry!  only limited recovery possible by option 6 ! ! ! ! \n"
            "  You may safely display or print polynomials before program termination\n"
            "          1.  show A or B or R \n"
            "          2.  show R       \n"
            "          3.  show Q       \n"
            "          4.  print A or B or R\n"
            "          5.  try to find cause of crash\n"
            "          6.  try restart (do not expect normal operation !)\n"
            "          7.  exit from Polynomial Calculator\n");
    // The prompt asks again until the number is from 1 to 7, so the cast gives one of the
    // enumerators.
    return CrashMenuOption{PromptIntegerInRange(pc, "  Enter Choice  >> ", 1, 7)};
}

// A name in set_aside_as decides the text first; unread matters only when there is no such name.
std::string WhatBecameOf(const StoreDamage& damage) {
    if (!damage.set_aside_as.empty()) {
        return Concat("  It has been set aside as ", damage.set_aside_as,
                      ", and the store is empty.");
    }
    return damage.unread ? "  It has been left as it is, and nothing will be saved over it."
                         : "  It could not be set aside, so nothing will be saved over it.";
}

void ExplainCrashCause(Pc& pc, const Calculator& calculator, int exit_code) {
    pc.console.WriteLine("\n  Attempt to find cause of crash");
    // Code 200 finds the row about division by zero. A code outside the table gives end(), which
    // must not be dereferenced, so the general text is used.
    const auto* cause = std::ranges::find(kCrashCauseTable, exit_code, &CrashCause::exit_code);
    pc.console.WriteLine(cause != kCrashCauseTable.end() ? cause->text
                                                         : " . . . cause cannot be determined");
    // Damage to the store is reported whatever the exit code was, as it may be there without being
    // the cause.
    if (const auto& damage = calculator.store_damage) {
        pc.console.WriteLine("\n  ", damage->reason, '.');
        pc.console.WriteLine(WhatBecameOf(*damage));
    }
    PressAnyKeyPause(pc);
}

void RestartAfterCrash(Pc& pc, Calculator& calculator) {
    ShowTitleHeader(pc, ColourScheme::kWarning);
    pc.console.SetTextColour(kWhite + kBlinking);
    pc.console.WriteAt(5, kTextRows,
                       "      Warning:  next crash may be fatal !!               ♀  ♀"_cp);
    RunCommands(pc, calculator);
}

}  // namespace

void CrashMenu(Pc& pc, Calculator& calculator, int exit_code) {
    using enum CrashMenuOption;
    // The option starts as zero, which is not kExit, so the menu is shown at least once.
    for (CrashMenuOption option{}; option != kExit;) {
        option = CrashMenuOptions(pc);
        pc.console.Clear();
        switch (option) {
            case kShow: ShowPolynomialCommand(pc, calculator); break;
            case kShowR: ShowResultR(pc, calculator); break;
            case kShowQ: ShowQuotientQ(pc, calculator); break;
            case kPrint: PrintPolynomialCommand(pc, calculator); break;
            case kExplain: ExplainCrashCause(pc, calculator, exit_code); break;
            case kRestart: RestartAfterCrash(pc, calculator); break;
            // The break leaves only the switch. The loop condition then sees kExit and ends the
            // loop, after the store has been written back.
            case kExit: WriteBackStore(calculator); break;
        }
    }
    // The command window is still selected here, so the whole screen is selected again before the
    // last clearing.
    pc.console.SetTextColour(ColourScheme::kR);
    ClearWindow(pc, kWholeScreen, kBlack);
}

}  // namespace ohmwork::kelbrin
