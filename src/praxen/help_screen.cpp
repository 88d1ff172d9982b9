/*
 * Writes the editor's two fixed texts, a banner and a table of the key commands, to the console in
 * coloured characters. Both go through a ColourTextDevice made for the one call, where square
 * brackets in the text mark what gets another colour. ShowBanner switches to text mode first,
 * while ShowHelp writes wherever the console stands, so a text screen has to be up before it.
 */
#include "praxen/help_screen.h"

#include "console_dialog/console_dialog.h"

namespace ohmwork::praxen {
namespace {

// Each row shows 80 characters, so it needs no line end.
// clang-format off
constexpr std::string_view kEditorHelpText =
    "[▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒"
    "▒ esc] -Save/Execute/Interrupt/End      [▒ ^P]  -Show nodes [^W]  -Show connections [▒"
    "▒ ^L ] -Erase everything                [▒] Connections are made with [=],[-],[\\],[+],    [▒"
    "▒ ^K ] -Redraw screen                   [▒] and [1]..[9]. These ([labels]) are for long [▒"
    "▒ del] -Erase element under cursor      [▒] connections. For more labels, change  [▒"
    "▒ tab] -Invert element under cursor     [▒] the second letter of the label names. [▒"
    "▒ ^R ] -Center cursor/Repeat last text  [▒] The [parameters] are a text that is in- [▒"
    "▒ bs ] -Reflect element under cursor    [▒] terpreted in the net-list generation. [▒"
    "▒ ^X ] -Assign parameters or new name   [▒] [Formulae] can be used, between [()], u-  [▒"
    "▒ cr ] -Idem, to element under cursor   [▒] sing constants and values of the [va-]  [▒"
    "▒ ^B ] -Start/End/Remove [block]          [▒] [lue list]. Valid operators:[(],[)],[+],[-].[*],[/],[▒"
    "▒ ^C ^V ^Y ] -Copy/Move/Erase block     [▒] [^],[|](//),[sin],[cos],[tan]. [Assignments] can  [▒"
    "▒ ^Z ] -List component list             [▒] be used to [create or change values] in [▒"
    "▒ ^O ] -Sort component list             [▒] the value list, as terms in the form  [▒"
    "▒ ^Q ] -Generate [net-list]               [▒] name[=]value. Spaces must not be used   [▒"
    "▒ ^U ] -Read value list                 [▒] within formulae. Invalid formulae are [▒"
    "▒ ^T ] -List value list                 [▒] listed with a [?] at the end. Example:  [▒"
    "▒ ^S ] -Change separator character      [▒] (1/X=2+3) returns 3.5 and creates X=2 [▒"
    "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒]"_cp;
// clang-format on

}  // namespace

// The line end after the version matters: it puts the cursor in the first column, where the
// 80-character rows of the help must start, or they would break across two lines.
void ShowBanner(Pc& pc) {
    pc.console.EnterTextMode();
    dialog::ColourTextDevice(pc).Write(
        "[Praxen] grid editor\n"
        "[══════════════════]\n"
        "Version 3.3a of 19/10/93\n"_cp);
}

// The 19 rows fit under the 3 lines of the banner, 22 in all.
void ShowHelp(Pc& pc) { dialog::ColourTextDevice(pc).Write(kEditorHelpText); }

}  // namespace ohmwork::praxen
