/*
 * Runs the program from the title screen through a main menu loop that ends on Q. One LtiWorkspace
 * lives as long as the loop, so the equation and the signal that one choice stores are there for
 * the next. Entering an equation leads on to the responses and, while no signal is present, to the
 * signal menu. The file choice shows or writes what the workspace holds, without changing it.
 */
#include "dalvern/main_menu.h"

#include "dalvern/box_menu.h"
#include "dalvern/equation_screen.h"
#include "dalvern/file_screen.h"
#include "dalvern/help_menu.h"
#include "dalvern/listing_screen.h"
#include "dalvern/signal_menu.h"
#include "dalvern/stem_plot.h"

namespace ohmwork::dalvern {
namespace {

// The letters in lines are only text. A new choice also needs its key in keys and a case in the
// switch of DalvernMain.
constexpr Menu kLtiMainMenu{
    .title = "LINEAR TIME INVARIANT SYSTEMS",
    .lines =
        "(H)  HELP\n\n"
        "(E)  ENTER LTI EQUATION\n\n"
        "(G)  GENERATE A SIGNAL\n\n"
        "(W)  WRITE TO FILE\n\n"
        "(Q)  QUIT\n\n",
    .keys = "HEGWQ",
    .window = {1, 1, 80, 25},
};

constexpr Menu kLtiDataInputMenu{
    .title = "LTI DATA INPUT OPTIONS",
    .lines =
        "(K)     KEYBOARD INPUT\n\n"
        "(F)     FILE INPUT\n\n"
        "(E)     EXIT\n\n",
    .width = 47,
    .indent = 5,
    .key_column = 26,
    .keys = "KFE",
    .rule = KeyRule::kSecondChance,
};

constexpr Menu kLtiCreateFileMenu{
    .title = "CREATE A FILE OF:",
    .lines =
        "(C)  CURRENT INPUT SIGNAL\n"
        "(S)  INPUT SIGNAL\n"
        "(V)  VIEW CURRENT SIGNAL  (no write)\n"
        "(O)  CURRENT LTI CONST. COEFFICIENTS\n"
        "(L)  LTI CONSTANT COEFFICIENTS\n"
        "(M)  VIEW CURRENT COEFFICIENTS\n"
        "     (no write)\n"
        "(E)  EXIT\n\n",
    .keys = "CELMOSV",
};

void LtiTitleScreen(Pc& pc) {
    constexpr Box kBox{1, 47};
    NewPage(pc, {20, 1, 70, 23});
    pc.console.Write(kBox.Top(), kBox.Line());
    for (const char* line : {"MANIPULATION OF LINEAR TIME INVARIANT",
                             "SYSTEMS BY LINEAR CONSTANT COEFFICIENT", "DIFFERENCE EQUATIONS."}) {
        pc.console.Write(kBox.Line(Centred(line, kBox.width)));
    }
    pc.console.Write(kBox.Line(), kBox.Bottom(), "\n\n\n\n");
    Beep(pc, 100, Milliseconds{250});
    pc.console.Write("     HIT ANY KEY TO CONTINUE ");
    pc.keyboard.ReadKey();
}

void ShowSignalIsMissing(Pc& pc) {
    constexpr Box kBox{0, 37};
    pc.console.SetWindow(25, 12, 65, 23);
    pc.console.Write(kBox.Top());
    for (const char* line : {"", "SYSTEM RESPONSE CAN NOT BE", "PERFORMED WITHOUT AN INPUT",
                             "SIGNAL!!", "", "PRESS ANY KEY TO INPUT SIGNAL", ""}) {
        pc.console.Write(kBox.Line(line, 6));
    }
    pc.console.Write(kBox.Bottom());
    pc.keyboard.ReadKey();
}

void EnterEquation(Dialog& dialog, LtiWorkspace& workspace) {
    Pc& pc = dialog.pc;
    const Key source = Choose(pc, kLtiDataInputMenu);
    // Stays empty when the user chooses E or when the entry yields nothing, and the workspace is
    // then left as it was.
    std::optional<LtiEquation> equation;
    if (source == 'K') equation = EnterLtiCoefficients(dialog);
    if (source == 'F') equation = ReadLtiCoefficients(dialog);
    if (!equation) return;

    workspace.equation = *equation;
    // ImpulseResponse is handed the workspace, so the new equation has to be stored there first.
    ImpulseResponse(dialog, workspace);
    if (workspace.signal_present) SystemResponse(pc, workspace);
    if (source == 'F') pc.console.WriteLine(kPressEnter);
    // A signal from an earlier choice has already been used for the system response above, so the
    // user is not sent for another.
    if (workspace.signal_present) return;

    ShowSignalIsMissing(pc);
    // Drops input that is still waiting, so that it does not answer the questions of the signal
    // menu.
    dialog.line.DiscardPending();
    GetLtiInputSignal(dialog, workspace);
    // Tested once more, because the user can leave the signal menu without a signal.
    if (workspace.signal_present) SystemResponse(pc, workspace);
}

void ViewSignal(Pc& pc, const LtiSequence& x) {
    Show(pc, {10, 18, "(G) GRAPHICAL         (N) NUMERICAL"});
    // Only G and N are on offer, so any answer but G means the numerical listing.
    if (ReadMenuKey(pc, "GN", KeyRule::kInsist) == 'G') {
        PlotInputSignal(pc, x);
    } else {
        ListSignal(pc, x);
    }
}

// Viewing returns to this menu on a fresh page, while writing a file or choosing E goes back to
// the main menu.
void ViewAndWrite(Dialog& dialog, const LtiWorkspace& workspace) {
    for (;;) {
        switch (const Key choice = Choose(dialog.pc, kLtiCreateFileMenu)) {
            case 'V': ViewSignal(dialog.pc, workspace.x); break;
            case 'M': ListCoefficients(dialog.pc, workspace.equation); break;
            case 'C': return WriteLtiSignal(dialog, workspace.x);
            case 'O': return WriteLtiCoefficients(dialog, workspace.equation);
            case 'S':
            // Both keys share one function, so the key goes along to tell it which kind of file
            // was chosen.
            case 'L': return CreateLtiDataFile(dialog, choice);
            default: return;
        }
        NewPage(dialog.pc);
    }
}

}  // namespace

int DalvernMain(Pc& pc) {
    Dialog dialog{pc};
    LtiWorkspace workspace;
    LtiTitleScreen(pc);
    for (;;) {
        NewPage(pc);
        switch (Choose(pc, kLtiMainMenu)) {
            case 'H': LtiHelpMenu(pc); break;
            case 'E': EnterEquation(dialog, workspace); break;
            case 'G': GetLtiInputSignal(dialog, workspace); break;
            case 'W': ViewAndWrite(dialog, workspace); break;
            // Q is the one key of the menu without a case of its own, so it ends the program here.
            default: pc.console.Clear(); return 0;
        }
    }
}

}  // namespace ohmwork::dalvern
